/*
 * Lays one fixed colour over a picture that stays visible, wherever a dragged brush passes. At
 * start the drawn sprite is replaced by a working copy and the copy's lower-left screen corner is
 * stored; both must exist before a touch can paint. Each frame a single touch is turned into brush
 * moves and paint steps, and each step stamps the brush footprint into the copy and uploads it.
 * The held flag links the phases of a touch: set by a press on the brush, read while moving,
 * cleared on release.
 */
#include "game/painting/Lacquer_AliColor.h"

#include "game/painting/WorkingCopy.h"
#include "game/state/Lacquer_AppController.h"
#include "game/state/Lacquer_Utility.h"
#include "platform/input.h"
#include "platform/physics2d.h"

namespace {
constexpr lq::Vec3 kBrushRest{-2.6f, -1.3f, 0};
constexpr lq::Vec2 kHeldOffset{-0.7f, 0.7f};  // the held brush sits left of and above the finger
}  // namespace

void Lacquer_AliColor::describe(lq::TypeBuilder<Lacquer_AliColor>& t) {
    t.field("burshDrag", &Lacquer_AliColor::burshDrag)
        .field("dummyTexture", &Lacquer_AliColor::dummyTexture)
        .handler("CreateDummySprite", &Lacquer_AliColor::CreateDummySprite)
        .handler("BurshDelay", &Lacquer_AliColor::BurshDelay);
}

void Lacquer_AliColor::onEnable() {
    ca = this;
    burshDrag.transform().setPosition(kBrushRest);
}

void Lacquer_AliColor::start() { CreateDummySprite(); }

void Lacquer_AliColor::BurshDelay() { burshDrag.setActive(true); }

void Lacquer_AliColor::CreateDummySprite() {
    auto* drawer = gameObject().getComponent<lq::SpriteRenderer>();
    if (!drawer || !drawer->sprite || !drawer->sprite->texture())
        return log_.missing("picture", gameObject());
    // The original sprite is kept before showCopy gets the sprite slot, because its texture and
    // rectangle are still needed to build and show the copy.
    originalSprite = drawer->sprite;
    originalSpriteTexture = originalSprite->texture();
    maskedSpriteTexture = painting::showCopy(drawer->sprite, painting::visibleCopy(*originalSpriteTexture),
                                             originalSprite->rect());
    if (!maskedSpriteTexture) return log_.missing("working copy", gameObject());
    // The corner is worked out only here, so the surface has to stay where it is on screen; after
    // a move, strokes would land beside the finger until this runs again.
    const auto centre = painting::screenOf(transform().position());
    if (!centre) return log_.missing("main camera", gameObject());
    rectPositionMin = painting::copyOrigin(
        *centre, maskedSpriteTexture->width(), maskedSpriteTexture->height(), painting::screenPixelsPerCopyPixel());
}

void Lacquer_AliColor::EatIt(lq::Vec2 screen) {
    Lacquer_AppController::soundCheck(gameObject());
    if (!maskedSpriteTexture) return log_.missing("working copy", gameObject());
    painting::BrushFootprint* footprint = footprint_.of(dummyTexture);
    if (!footprint) return log_.missing("brush footprint", gameObject());
    const lq::Vec2 at =
        painting::toCopyPixels(screen, rectPositionMin, painting::screenPixelsPerCopyPixel());
    // Colour mode reads no source, so an empty texture is enough.
    footprint->paint(*maskedSpriteTexture, {}, at, painting::BrushMode::Colour, C);
    maskedSpriteTexture->apply();
}

void Lacquer_AliColor::update() {
    // With a second finger down or a dialog open, the held flag and the brush position simply keep
    // their values.
    if (lq::Input::touchCount() != 1 || Lacquer_AppController::IsDialog) return;
    const lq::Touch touch = lq::Input::getTouch(0);
    const lq::Vec2 world = Lacquer_Utility::getPositionVector2();
    const float z = transform().position().z;
    switch (touch.phase) {
        case lq::TouchPhase::Began: {
            if (!burshDrag.activeSelf()) return;
            if (Lacquer_Utility::isClicked_2D(burshDrag)) {
                Lacquer_AppController::soundCheck(burshDrag);
                detected = true;
                painting::placeBrushUnder(burshDrag, world, {0, 0}, z);
            }
            const lq::Collider2D* own = gameObject().getComponent<lq::Collider2D>();
            if (!own) return log_.missing("collider", gameObject());
            // A press paints at the finger itself, even when the brush was not the thing clicked.
            if (painting::colliderUnder(*own, world) && painting::brushOver(gameObject(), burshDrag, log_)) EatIt(touch.position);
            return;
        }
        case lq::TouchPhase::Moved:
            if (burshDrag.activeSelf() && detected)
                painting::placeBrushUnder(burshDrag, world, kHeldOffset, z);
            if (!painting::brushOver(gameObject(), burshDrag, log_)) return;
            // Moving paints at the brush, not the finger: a finger at world (1, 2) holds the brush
            // at (0.3, 2.7), and that point is mapped back to the screen. Without a screen
            // position the step is skipped.
            if (const auto brush = painting::screenOf(burshDrag.transform().position())) EatIt(*brush);
            return;
        case lq::TouchPhase::Ended:
        case lq::TouchPhase::Canceled:
            if (!detected) return;
            detected = false;
            painting::restBrush(burshDrag, kBrushRest);
            return;
        case lq::TouchPhase::Stationary:
            return;
    }
}
