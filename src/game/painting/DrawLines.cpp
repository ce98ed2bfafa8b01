/*
 * Lets a single touch erase a sprite. start() cuts an erasable copy from the object's own picture
 * and that of car, and shows it in place of the own sprite. update() turns a touch on the object's
 * collider into hit, and UpdateTexture() converts hit to texture pixels, erases there and uploads
 * the result. Drawing reaches erase() as false on the first contact of a stroke and as true while
 * it goes on.
 */
#include "game/painting/DrawLines.h"

#include <algorithm>
#include <cmath>

#include "game/state/Lacquer_AppController.h"
#include "game/state/Lacquer_Utility.h"
#include "platform/input.h"

namespace {

// Texture pixels far outside any texture: the eraser clamps its box, so a hit at the edge of
// a huge collider still converts to an int.
constexpr float kFar = 1 << 20;

const lq::Texture2D* pictureOf(const lq::SpriteRenderer* drawer) {
    return drawer && drawer->sprite ? drawer->sprite->texture().get() : nullptr;
}

}  // namespace

void DrawLines::describe(lq::TypeBuilder<DrawLines>& t) {
    t.field("car", &DrawLines::car)
        .field("erSize", &DrawLines::erSize)
        .handler("UpdateTexture", &DrawLines::UpdateTexture);
}

void DrawLines::start() {
    auto* own = gameObject().getComponent<lq::SpriteRenderer>();
    const lq::Texture2D* picture = pictureOf(own);
    if (!picture) return log_.missing("picture", gameObject());
    const lq::Texture2D* reference = pictureOf(car.get());
    if (!reference) return log_.missing("reference picture", gameObject());
    auto eraser = std::make_shared<painting::Eraser>(erSize);
    if (!eraser->cut(*picture, *reference))
        return log_.once("the picture and the reference picture differ in size", gameObject());
    // The drawn texture lives inside the eraser; the sprite keeps both alive.
    auto texture = std::shared_ptr<lq::Texture2D>(eraser, &eraser->texture());
    texture->apply();
    auto sprite = lq::Sprite::create(texture, car->sprite->rect(), {0.5f, 0.5f}, 100);
    if (!sprite) return log_.missing("erasable copy", gameObject());
    own->sprite = std::move(sprite);
    // Set only after each step above has succeeded; UpdateTexture() takes a null eraser_ to mean
    // there is no copy to erase.
    eraser_ = std::move(eraser);
    m_Texture = std::move(texture);
}

void DrawLines::UpdateTexture() {
    if (!eraser_) return log_.missing("erasable copy", gameObject());
    const lq::Collider2D* collider = hit.collider.get();
    if (!collider) return log_.missing("hit collider", gameObject());
    const lq::Bounds box = collider->bounds();
    const lq::Vec3 m = box.min(), e = box.extents;
    // extents are half sizes, hence the 2. With the box's left edge at 2, extents.x = 1 and a
    // width of 100, a hit at x = 2.5 gives pixel 25.
    const float fx = (hit.point.x - m.x) * static_cast<float>(m_Texture->width()) / (2 * e.x);
    const float fy = (hit.point.y - m.y) * static_cast<float>(m_Texture->height()) / (2 * e.y);
    // A box of zero width or height divides by zero, and converting an infinity or NaN to int is
    // undefined.
    if (!std::isfinite(fx) || !std::isfinite(fy))
        return log_.once("a hit collider without area", gameObject());
    const int x = static_cast<int>(std::clamp(fx, -kFar, kFar));
    const int y = static_cast<int>(std::clamp(fy, -kFar, kFar));
    eraser_->erase(x, y, Drawing);
    m_Texture->apply();
}

void DrawLines::update() {
    if (lq::Input::touchCount() != 1 || Lacquer_AppController::IsDialog) {
        Drawing = false;
        return;
    }
    const lq::TouchPhase phase = lq::Input::getTouch(0).phase;
    if (phase == lq::TouchPhase::Ended || phase == lq::TouchPhase::Canceled) {
        Drawing = false;
        return;
    }
    // A resting finger erases nothing but leaves Drawing as it is, so the stroke carries on when
    // it moves again.
    if (phase != lq::TouchPhase::Began && phase != lq::TouchPhase::Moved) return;
    lq::Collider2D* own = gameObject().getComponent<lq::Collider2D>();
    if (!own) return log_.missing("collider", gameObject());
    const lq::Vec2 world = Lacquer_Utility::getPositionVector2();
    if (!painting::colliderUnder(*own, world)) {
        Drawing = false;
        return;
    }
    hit = {world, own};
    // Has to run before Drawing turns true, so that the first contact is passed on as the start of
    // a stroke.
    UpdateTexture();
    Drawing = true;
}
