/*
 * Turns single-finger touches into world positions and collider hits. Position reads and click
 * tests both go through screenToWorld, which needs a main camera. The click tests first require a
 * lone new touch, then ask physics what lies under the point, and leave their verdict in the
 * shared status. The box query at the end uses no touch input.
 */
#include "game/state/Lacquer_Utility.h"

#include <optional>

#include "platform/drawing.h"
#include "platform/log.h"
#include "platform/physics2d.h"

namespace {

std::optional<lq::Vec2> screenToWorld(lq::Vec2 screen) {
    const lq::Camera* camera = lq::Camera::main();
    if (!camera) {
        // Once: these run every frame while a finger is down.
        static bool warned = false;
        if (!warned) lq::log::warning("Lacquer_Utility: no main camera, touches cannot be placed");
        warned = true;
        return std::nullopt;
    }
    const lq::Vec3 world = camera->screenToWorldPoint({screen.x, screen.y, 0});
    return lq::Vec2{world.x, world.y};
}

bool beganAlone() {
    return lq::Input::touchCount() == 1 && lq::Input::getTouch(0).phase == lq::TouchPhase::Began;
}

bool clickedOn(lq::Collider2D* collider, int layerMask) {
    // Cleared before the early returns, so a frame without a click cannot leave an earlier true
    // behind.
    Lacquer_Utility::status = false;
    if (!beganAlone()) return false;
    const std::optional<lq::Vec2> at = screenToWorld(lq::Input::mousePosition());
    if (!at) return false;
    // The null test matters: without it, a point query that finds nothing would equal a null
    // collider and count as a hit.
    Lacquer_Utility::status = collider && lq::Physics2D::overlapPoint(*at, layerMask) == collider;
    return Lacquer_Utility::status;
}

}  // namespace

bool Lacquer_Utility::isTouched() { return lq::Input::touchCount() == 1; }

lq::TouchPhase Lacquer_Utility::getTouched_Phase2D(int touchedIndex) {
    touchPhase = lq::Input::getTouch(touchedIndex).phase;
    return touchPhase;
}

lq::Vec2 Lacquer_Utility::getPositionVector2() {
    if (isTouched()) {
        if (const auto at = screenToWorld(lq::Input::getTouch(0).position)) vector2D_getPositonVector2 = *at;
    }
    return vector2D_getPositonVector2;
}

bool Lacquer_Utility::isClicked_2D(lq::GameObject g) {
    return clickedOn(g.getComponent<lq::Collider2D>(), lq::Physics2D::kAllLayers);
}

bool Lacquer_Utility::isClicked_2Dlayer(lq::Collider2D* collider2D, int layer) {
    return clickedOn(collider2D, layer);
}

lq::Collider2D* Lacquer_Utility::getCollider2DFromOverlapArea(lq::Collider2D* pCollider2D,
                                                              int layerToDetect) {
    if (!pCollider2D) return nullptr;
    // The box is built around the object's position, with only its size taken from the bounds:
    // position (2, 3) with extents (0.5, 1) gives corners (1.5, 2) and (2.5, 4).
    const lq::Vec3 centre = pCollider2D->transform().position();
    const lq::Vec3 half = pCollider2D->bounds().extents;
    return lq::Physics2D::overlapArea({centre.x - half.x, centre.y - half.y},
                                      {centre.x + half.x, centre.y + half.y}, layerToDetect);
}
