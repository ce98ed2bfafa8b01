/*
 * Lets an object be picked up, enlarged and carried by a touch. The detected flag carries the grab
 * from frame to frame: update sets it on a hit, moves the object while it is set, and clears it
 * when the touch finishes.
 */
#include "game/manicure/Lacquer_DragAnim.h"

#include "game/state/Lacquer_Utility.h"
#include "platform/input.h"

void Lacquer_DragAnim::describe(lq::TypeBuilder<Lacquer_DragAnim>& t) {
    t.field("x", &Lacquer_DragAnim::x)
        .field("y", &Lacquer_DragAnim::y)
        .field("isDone", &Lacquer_DragAnim::isDone);
}

void Lacquer_DragAnim::awake() { initialScale = transform().localScale(); }

void Lacquer_DragAnim::update() {
    if (Lacquer_Utility::isClicked_2D(gameObject()) && !isDone) {
        transform().setLocalScale({x, y, 1});
        const lq::Vec2 touch = Lacquer_Utility::getPositionVector2();
        const lq::Vec3 at = transform().position();
        // Keeps the grabbed point under the finger. An object at (2, 1) touched at (1.5, 1.2) gets
        // offset (0.5, -0.2), so a touch at (3, 2) later puts it at (3.5, 1.8).
        offset = {at.x - touch.x, at.y - touch.y};
        detected = true;
    }
    if (!detected) return;
    const lq::Vec2 touch = Lacquer_Utility::getPositionVector2();
    // Runs before the phase check, so the object also takes the touch's position on the frame of
    // release.
    transform().setPosition({touch.x + offset.x, touch.y + offset.y, transform().position().z});
    if (lq::Input::touchCount() == 0) return;
    const lq::TouchPhase phase = lq::Input::getTouch(0).phase;
    if (phase == lq::TouchPhase::Ended || phase == lq::TouchPhase::Canceled) {
        detected = false;
        transform().setLocalScale(initialScale);
    }
}
