/*
 * Stamps pixels of a source picture into a working copy while one finger drags over the object,
 * and ends the screen when enough has been stamped. Enabling builds the copy and lays the picture
 * over it. After that, update sends drags to PaintIt, which adds to pixelCount; once stampFinished
 * accepts that count, doneWork completes the copy and schedules Unlock, which loads the selection
 * screen. The copy, its source and the two screen positions all come from CreateDummySprite, so it
 * has to run first.
 */
#include "game/painting/Lacquer_newColoring.h"

#include "game/levels/SceneNames.h"
#include "game/painting/BrushFootprint.h"
#include "game/painting/WorkingCopy.h"
#include "game/state/Lacquer_AppController.h"
#include "game/state/Lacquer_Utility.h"
#include "platform/input.h"
#include "platform/physics2d.h"
#include "platform/scenes.h"

void Lacquer_newColoring::describe(lq::TypeBuilder<Lacquer_newColoring>& t) {
    t.field("sparcals", &Lacquer_newColoring::sparcals)
        .field("updateDesign", &Lacquer_newColoring::updateDesign)
        .field("brushTexture", &Lacquer_newColoring::brushTexture)
        .field("workOn", &Lacquer_newColoring::workOn)
        .field("action", &Lacquer_newColoring::action)
        .field("isColor", &Lacquer_newColoring::isColor)
        .handler("CreateDummySprite", &Lacquer_newColoring::CreateDummySprite)
        .handler("FirstTime", &Lacquer_newColoring::FirstTime)
        .handler("doneWork", &Lacquer_newColoring::doneWork)
        .handler("Unlock", &Lacquer_newColoring::Unlock);
}

void Lacquer_newColoring::onEnable() {
    CreateDummySprite();
    // Without a picture there is no copy to fill; that was logged once already.
    if (maskedSpriteTexture) FirstTime();
}

void Lacquer_newColoring::CreateDummySprite() {
    auto* drawer = gameObject().getComponent<lq::SpriteRenderer>();
    // All three are tested before any member changes, so a failed call leaves the earlier state in
    // place.
    if (!drawer || !drawer->sprite || !drawer->sprite->texture())
        return log_.missing("picture", gameObject());
    // The source is kept in members before showCopy runs, because the drawer shows the copy from
    // then on.
    originalSprite = drawer->sprite;
    originalSpriteTexture = originalSprite->texture();
    lq::Texture2D copy = updateDesign ? painting::visibleCopy(*originalSpriteTexture)
                                      : painting::makeHiddenCopy(*originalSpriteTexture, false).copy;
    maskedSpriteTexture = painting::showCopy(drawer->sprite, std::move(copy), originalSprite->rect());
    if (!maskedSpriteTexture) return log_.missing("working copy", gameObject());
    const auto centre = painting::screenOf(transform().localPosition());
    if (!centre) return log_.missing("main camera", gameObject());
    transformPixelPosition = *centre;
    // Needs transformPixelPosition from the line above. Both positions are fixed here, so PaintIt
    // is right only while the object and the camera stay where they were.
    targetRectPosition_BottomLeft = painting::copyOrigin(
        transformPixelPosition, originalSpriteTexture->width(), originalSpriteTexture->height(), painting::screenPixelsPerCopyPixel());
}

void Lacquer_newColoring::FirstTime() {
    if (!maskedSpriteTexture || !originalSpriteTexture) return log_.missing("working copy", gameObject());
    // The finish that keeps the design is exactly "the picture over the copy".
    painting::finishStamping(*maskedSpriteTexture, *originalSpriteTexture, true);
    // Pixel writes become visible on apply, so each change to the copy ends with it.
    maskedSpriteTexture->apply();
}

void Lacquer_newColoring::PaintIt(lq::Vec2 screen) {
    if (action != ACTION::APPEAR) return;
    if (!maskedSpriteTexture || !originalSpriteTexture) return log_.missing("working copy", gameObject());
    const painting::StampBrush* stamp = stamp_.of(brushTexture);
    if (!stamp) return log_.missing("stamp", gameObject());
    // The y scale serves both axes, so the object has to be scaled evenly, and never to 0 because
    // it is a divisor.
    const float s = transform().localScale().y;
    const lq::Vec2 centre = transformPixelPosition, corner = targetRectPosition_BottomLeft;
    // Undoes the object's scale about its centre, then measures from the copy's corner. With
    // centre 500, corner 300, scale 2 and a touch at 600: 100 / 2 + 500 - 300 = 250 screen pixels;
    // at k = 2 that is copy pixel 125.
    const float lx = (screen.x - centre.x) / s + centre.x - corner.x;
    const float ly = (screen.y - centre.y) / s + centre.y - corner.y;
    const float k = painting::screenPixelsPerCopyPixel();
    const lq::Vec2 at{lx / k, ly / k};
    // With isColor set nothing is stamped and pixelCount stands still, so strokes do not bring the
    // finish nearer.
    if (!isColor) pixelCount += stamp->stamp(*maskedSpriteTexture, *originalSpriteTexture, at);
    maskedSpriteTexture->apply();
}

void Lacquer_newColoring::doneWork() {
    if (!maskedSpriteTexture || !originalSpriteTexture) return log_.missing("working copy", gameObject());
    // FirstTime always passes true here, while this finish follows the scene's updateDesign flag.
    painting::finishStamping(*maskedSpriteTexture, *originalSpriteTexture, updateDesign);
    maskedSpriteTexture->apply();
    // The text must match the handler name registered in describe. The delay leaves the finished
    // picture on screen before the scene changes.
    invoke("Unlock", kUnlockDelay);
}

void Lacquer_newColoring::Unlock() { lq::SceneManager::loadScene(SceneNames::kScreenSelection); }

void Lacquer_newColoring::update() {
    // The touch count is tested first, because getTouch(0) needs a touch to exist.
    const bool moving = lq::Input::touchCount() > 0 && lq::Input::getTouch(0).phase == lq::TouchPhase::Moved;
    // Tested before the one-finger and dialog checks, so neither holds back the finish. The count
    // comes from earlier frames: the stamp that reaches the goal is acted on at the next moved
    // touch.
    if (moving && painting::stampFinished(pixelCount)) {
        doneWork();
        if (!sparcals) log_.missing("sparkle object", gameObject());
        sparcals.setActive(true);
    }
    if (lq::Input::touchCount() != 1 || Lacquer_AppController::IsDialog) return;
    if (!moving || workOn != WORK_ON::DRAG) return;
    const lq::Collider2D* own = gameObject().getComponent<lq::Collider2D>();
    if (!own) return log_.missing("collider", gameObject());
    // The hit test uses the position from Lacquer_Utility, while PaintIt needs the touch in screen
    // pixels to match the stored centre and corner.
    if (painting::colliderUnder(*own, Lacquer_Utility::getPositionVector2()))
        PaintIt(lq::Input::getTouch(0).position);
}
