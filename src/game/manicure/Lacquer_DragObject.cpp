/*
 * Puts the object under touch 0 and returns it to its starting place on release. The touch's phase
 * alone decides, with no test of whether the touch hit the object.
 */
#include "game/manicure/Lacquer_DragObject.h"

#include "game/manicure/PointerWorld.h"
#include "platform/input.h"

void Lacquer_DragObject::describe(lq::TypeBuilder<Lacquer_DragObject>&) {}

void Lacquer_DragObject::awake() { iniPos = transform().position(); }

void Lacquer_DragObject::update() {
    if (lq::Input::touchCount() == 0) return;
    const lq::Touch touch = lq::Input::getTouch(0);
    if (touch.phase == lq::TouchPhase::Began || touch.phase == lq::TouchPhase::Moved) {
        // Without a world point for the touch the object stays where it is.
        if (const auto at = manicure::pointerWorld(touch.position))
            transform().setPosition({at->x, at->y, 0});
    } else if (touch.phase == lq::TouchPhase::Ended) {
        // iniPos is a full world position, so the original z comes back as well.
        transform().setPosition(iniPos);
    }
}
