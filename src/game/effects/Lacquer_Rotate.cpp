/*
 * Turns an object with the pointer while it is held, then tweens it back to rest. A press on the
 * object sets _isRotating, which gates the turning in update() until swingBack clears it on
 * release or disable.
 */
#include "game/effects/Lacquer_Rotate.h"

#include "game/manicure/PointerWorld.h"
#include "platform/input.h"
#include "platform/physics2d.h"
#include "platform/tween.h"

namespace {
constexpr float kRestDegrees = -23, kDegreesPerUnit = 10, kOffsetScale = 10, kSwingBackSeconds = 0.1f;
}

void Lacquer_Rotate::describe(lq::TypeBuilder<Lacquer_Rotate>&) {}

void Lacquer_Rotate::start() {
    _rotation = {0, 0, kRestDegrees};
    transform().setRotation(kRestDegrees);
}

bool Lacquer_Rotate::pressedOnMe() const {
    const auto at = manicure::pointerWorld(lq::Input::mousePosition());
    if (!at) return false;
    // Looks through the colliders under the point, so another object overlapping this one does not
    // block the press.
    for (lq::Collider2D* hit : lq::Physics2D::overlapPointAll(*at))
        if (hit->gameObject() == gameObject()) return true;
    return false;
}

void Lacquer_Rotate::update() {
    if (lq::Input::getMouseButtonDown(0) && pressedOnMe()) _isRotating = true;
    if (!_isRotating) return;
    if (lq::Input::getMouseButtonUp(0)) {
        swingBack();
        return;
    }
    if (const auto at = manicure::pointerWorld(lq::Input::mousePosition())) {
        _mouseOffset = {at->x * kOffsetScale, at->y * kOffsetScale, 0};
        // The angle follows the pointer's world x itself, not its distance from the press: x 1.5
        // gives 15 degrees.
        transform().setRotation(kDegreesPerUnit * at->x);
    }
}

void Lacquer_Rotate::onDisable() { swingBack(); }

void Lacquer_Rotate::swingBack() {
    lq::Tween::rotate(gameObject(), kRestDegrees, kSwingBackSeconds);
    _isRotating = false;
}
