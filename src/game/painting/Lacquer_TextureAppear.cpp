/*
 * Brings out a picture, or a glitter texture put in its place, under a dragged brush. At start the
 * drawn picture is swapped for a hidden working copy; touches then copy source pixels into it
 * through the brush footprint. The strokes and the handlers that rewrite the whole copy share that
 * copy and the current source texture, so the setup must have succeeded before they can do
 * anything. Each change to the copy ends with one upload.
 */
#include "game/painting/Lacquer_TextureAppear.h"

#include "game/painting/WorkingCopy.h"
#include "game/state/Lacquer_AppController.h"
#include "game/state/Lacquer_Utility.h"
#include "platform/input.h"
#include "platform/physics2d.h"

namespace {
constexpr lq::Vec3 kBrushRest{-2.6f, -0.3f, 0};
}

void Lacquer_TextureAppear::describe(lq::TypeBuilder<Lacquer_TextureAppear>& t) {
    t.field("burshDrag", &Lacquer_TextureAppear::burshDrag)
        .field("blush", &Lacquer_TextureAppear::blush)
        .field("dummyTexture", &Lacquer_TextureAppear::dummyTexture)
        .field("glitter", &Lacquer_TextureAppear::glitter)
        .handler("CreateDummySprite", &Lacquer_TextureAppear::CreateDummySprite)
        .handler("changeTexture", &Lacquer_TextureAppear::changeTexture)
        .handler("NullWork", &Lacquer_TextureAppear::NullWork)
        .handler("BrushFalse", &Lacquer_TextureAppear::BrushFalse)
        .handler("doneWork", &Lacquer_TextureAppear::doneWork);
}

void Lacquer_TextureAppear::start() { CreateDummySprite(); }

void Lacquer_TextureAppear::CreateDummySprite() {
    // The slot points at the sprite holder itself, so the original has to be taken from it before
    // showCopy is handed the same slot.
    std::shared_ptr<lq::Sprite>* slot = painting::pictureSlot(gameObject(), blush);
    if (!slot || !*slot || !(*slot)->texture()) return log_.missing("picture", gameObject());
    originalSprite = *slot;
    originalSpriteTexture = originalSprite->texture();
    maskedSpriteTexture = painting::showCopy(
        *slot, painting::makeHiddenCopy(*originalSpriteTexture, false).copy, originalSprite->rect());
    if (!maskedSpriteTexture) return log_.missing("working copy", gameObject());
    const auto centre = painting::screenOf(transform().position());
    if (!centre) return log_.missing("main camera", gameObject());
    rectPositionMin = painting::copyOrigin(
        *centre, maskedSpriteTexture->width(), maskedSpriteTexture->height(), painting::screenPixelsPerCopyPixel());
}

// Only the source changes: pixels already painted stay, while later strokes, NullWork and doneWork
// read the glitter texture. Running CreateDummySprite again sets the source back to the sprite's
// own texture.
void Lacquer_TextureAppear::changeTexture() {
    if (!glitter) return log_.missing("glitter texture", gameObject());
    originalSpriteTexture = glitter;
}

void Lacquer_TextureAppear::NullWork() {
    if (lq::Texture2D* copy = workingCopy()) {
        painting::clearToTransparent(*copy, *originalSpriteTexture);
        copy->apply();
    }
}

void Lacquer_TextureAppear::BrushFalse() { burshDrag.setActive(false); }

// Works on the whole copy from the current source, with no brush or footprint involved.
void Lacquer_TextureAppear::doneWork() {
    if (lq::Texture2D* copy = workingCopy()) {
        painting::opaqueOverGaps(*copy, *originalSpriteTexture);
        copy->apply();
    }
}

void Lacquer_TextureAppear::EatIt(lq::Vec2 screen) {
    Lacquer_AppController::soundCheck(gameObject());
    lq::Texture2D* copy = workingCopy();
    if (!copy) return;
    painting::BrushFootprint* footprint = footprint_.of(dummyTexture);
    if (!footprint) return log_.missing("brush footprint", gameObject());
    const lq::Vec2 at =
        painting::toCopyPixels(screen, rectPositionMin, painting::screenPixelsPerCopyPixel());
    // Source pixels of alpha 0 are skipped, so earlier paint shows through there. For a footprint
    // 11 pixels wide centred at u = 100.5, the first column is ceil(100.5 - 5) = 96, and the
    // source is read at column 96 too.
    footprint->paint(*copy, *originalSpriteTexture, at, painting::BrushMode::Pattern);
    copy->apply();
}

void Lacquer_TextureAppear::update() {
    if (lq::Input::touchCount() != 1 || Lacquer_AppController::IsDialog) return;
    const lq::Touch touch = lq::Input::getTouch(0);
    const lq::Vec2 world = Lacquer_Utility::getPositionVector2();
    switch (touch.phase) {
        case lq::TouchPhase::Began:
            if (!burshDrag.activeSelf()) return;
            if (Lacquer_Utility::isClicked_2D(burshDrag)) {
                Lacquer_AppController::soundCheck(burshDrag);
                detected = true;
            }
            paintTest(world, touch.position);
            return;
        case lq::TouchPhase::Moved:
            // The brush moves first, so that the overlap test in paintTest comes after its new
            // placement.
            if (burshDrag.activeSelf() && detected)
                painting::placeBrushUnder(burshDrag, world, {0, 0}, transform().position().z);
            paintTest(world, touch.position);
            return;
        case lq::TouchPhase::Ended:
        case lq::TouchPhase::Canceled:
            // A touch that never held the brush leaves it where it is.
            if (!detected) return;
            detected = false;
            painting::restBrush(burshDrag, kBrushRest);
            return;
        case lq::TouchPhase::Stationary:
            return;
    }
}

// Both arguments are the same finger: the world point decides whether it is on the surface, the
// screen point is where the paint goes. The brush only has to overlap the surface; its own
// position does not shift the paint.
void Lacquer_TextureAppear::paintTest(lq::Vec2 world, lq::Vec2 screen) {
    const lq::Collider2D* own = gameObject().getComponent<lq::Collider2D>();
    if (!own) return log_.missing("collider", gameObject());
    if (painting::colliderUnder(*own, world) && painting::brushOver(gameObject(), burshDrag, log_)) EatIt(screen);
}

// Checks the source as well as the copy, so callers may dereference originalSpriteTexture once
// they get a non-null result. The pointer is borrowed from maskedSpriteTexture; on null the
// warning is already logged and callers just stop.
lq::Texture2D* Lacquer_TextureAppear::workingCopy() {
    if (!maskedSpriteTexture || !originalSpriteTexture) {
        log_.missing("working copy", gameObject());
        return nullptr;
    }
    return maskedSpriteTexture.get();
}
