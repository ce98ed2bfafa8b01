/*
 * Supports painting with a brush by showing an editable texture in an object's drawer, projecting
 * world points to the screen, and moving the brush and testing it against the surface. Both
 * functions that move the brush sync physics themselves, so a later brushOver in the same frame
 * compares up-to-date boxes. Failures come back as null, nullopt or false, and brushOver also
 * reports a missing collider through the caller's log.
 */
#include "game/painting/SurfaceParts.h"

#include <algorithm>

#include "platform/log.h"
#include "platform/ui.h"

namespace painting {

// Matches on the problem text alone, so the same problem on a second object stays silent when both
// share one log.
void SurfaceLog::once(std::string_view problem, lq::GameObject on) {
    if (std::find(written_.begin(), written_.end(), problem) != written_.end()) return;
    written_.emplace_back(problem);
    lq::log::warning(component_ + ": " + std::string(problem) + " on \"" + std::string(on.name()) + "\"");
}

std::shared_ptr<lq::Sprite>* pictureSlot(lq::GameObject object, bool uiImage) {
    if (uiImage) {
        auto* image = object.getComponent<lq::Image>();
        return image ? &image->sprite : nullptr;
    }
    auto* drawer = object.getComponent<lq::SpriteRenderer>();
    return drawer ? &drawer->sprite : nullptr;
}

std::shared_ptr<lq::Texture2D> showCopy(std::shared_ptr<lq::Sprite>& slot, lq::Texture2D copy,
                                        lq::RectI rect) {
    auto texture = std::make_shared<lq::Texture2D>(std::move(copy));
    texture->apply();
    auto sprite = lq::Sprite::create(texture, rect, {0.5f, 0.5f}, 100);
    if (!sprite) return nullptr;
    slot = std::move(sprite);
    return texture;
}

std::optional<lq::Vec2> screenOf(lq::Vec3 world) {
    const lq::Camera* camera = lq::Camera::main();
    if (!camera) return std::nullopt;
    const lq::Vec3 s = camera->worldToScreenPoint(world);
    return lq::Vec2{s.x, s.y};
}

bool colliderUnder(const lq::Collider2D& collider, lq::Vec2 world) {
    const std::vector<lq::Collider2D*> under = lq::Physics2D::overlapPointAll(world);
    // Compares addresses in the full hit list, so another collider lying on top does not hide this
    // one.
    return std::find(under.begin(), under.end(), &collider) != under.end();
}

bool brushOver(lq::GameObject surface, lq::GameObject brush, SurfaceLog& log) {
    const lq::Collider2D* own = surface.getComponent<lq::Collider2D>();
    if (!own) {
        log.missing("collider", surface);
        return false;
    }
    const lq::Collider2D* tool = brush.getComponent<lq::Collider2D>();
    if (!tool) {
        log.missing("brush collider", surface);
        return false;
    }
    // Compares boxes, not shapes: two round colliders can count as overlapping at their corners
    // without touching.
    return own->bounds().intersects(tool->bounds());
}

void placeBrushUnder(lq::GameObject brush, lq::Vec2 finger, lq::Vec2 offset, float z) {
    // The offset is added before the limit: finger y 8.5 with offset 1.5 gives 10, which is held
    // to 9.
    brush.transform().setPosition({finger.x + offset.x, std::clamp(finger.y + offset.y, -5.0f, 9.0f), z});
    lq::Physics2D::syncTransforms();
}

void restBrush(lq::GameObject brush, lq::Vec3 rest) {
    brush.transform().setPosition(rest);
    lq::Physics2D::syncTransforms();
}

}  // namespace painting
