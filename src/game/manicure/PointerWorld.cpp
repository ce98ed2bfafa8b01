/*
 * Converts a screen point through the main camera and drops the resulting z; the static flag keeps
 * repeated calls without a camera from flooding the log.
 */
#include "game/manicure/PointerWorld.h"

#include "platform/drawing.h"
#include "platform/log.h"

namespace manicure {

std::optional<lq::Vec2> pointerWorld(lq::Vec2 screen) {
    const lq::Camera* camera = lq::Camera::main();
    if (!camera) {
        static bool warned = false;
        if (!warned) lq::log::warning("pointerWorld: no main camera, the pointer is not followed");
        warned = true;
        return std::nullopt;
    }
    const lq::Vec3 world = camera->screenToWorldPoint({screen.x, screen.y, 0});
    return lq::Vec2{world.x, world.y};
}

}  // namespace manicure
