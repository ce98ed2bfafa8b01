/*
 * Scrolls a content object inside this component's rect by dragging, by gliding after release and
 * by normalized position. Measuring is done in the viewport's local units: contentBounds() gives
 * the content's box there, clampOffset() the correction that closes a gap at an edge, and
 * shiftContent() applies a move in the units of the content's parent. Drag events move the content
 * at once and add up the distance; lateUpdate() turns that sum into a velocity during the drag and
 * spends it once the drag has ended.
 */
#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/draw/Drawing.h"
#include "platform/scroll_rect.h"
#include "platform/time.h"

namespace lq {

namespace {

constexpr float kEdgeSlack = 1e-3f;  // viewport units: float noise, not a gap
constexpr float kStopSpeed = 1;      // units per second

float& axis(Vec2& v, int i) { return i == 0 ? v.x : v.y; }
float axis(const Vec2& v, int i) { return i == 0 ? v.x : v.y; }

}  // namespace

void ScrollRect::describe(TypeBuilder<ScrollRect>& t) {
    t.field("content", &ScrollRect::content)
        .field("horizontal", &ScrollRect::horizontal)
        .field("vertical", &ScrollRect::vertical)
        .field("movementType", &ScrollRect::movementType)
        .field("inertia", &ScrollRect::inertia)
        .field("decelerationRate", &ScrollRect::decelerationRate);
}

bool ScrollRect::contentBounds(Bounds& out) const {
    if (!content) return false;
    const Transform::Rect r = content.rect();
    const Transform view = transform();
    out = {{INFINITY, INFINITY}, {-INFINITY, -INFINITY}};
    // All four corners are needed, since rotation or negative scale can make any of them the
    // outermost.
    for (const Vec2 corner : {Vec2{r.x, r.y}, Vec2{r.x + r.width, r.y}, Vec2{r.x, r.y + r.height},
                              Vec2{r.x + r.width, r.y + r.height}}) {
        const Vec3 p = view.inverseTransformPoint(content.transformPoint({corner.x, corner.y, 0}));
        out.min = {std::min(out.min.x, p.x), std::min(out.min.y, p.y)};
        out.max = {std::max(out.max.x, p.x), std::max(out.max.y, p.y)};
    }
    // Smaller content counts as viewport-sized, placed by its pivot, so it has edges to keep.
    const Transform::Rect v = view.rect();
    const Vec2 viewSize{v.width, v.height}, pivot = content.pivot();
    for (int i = 0; i < 2; ++i) {
        // A viewport 100 high with content 60 high and pivot 1 lacks 40: min drops by 40 and max
        // stays, so the content keeps its upper edge.
        const float missing = axis(viewSize, i) - (axis(out.max, i) - axis(out.min, i));
        if (missing <= 0) continue;
        axis(out.min, i) -= missing * axis(pivot, i);
        axis(out.max, i) += missing * (1 - axis(pivot, i));
    }
    return true;
}

// Returns the shift that closes a gap, 0 on an axis without one. Bounds 10..210 over a viewport
// 0..100 give -10. It needs bounds already widened by contentBounds(); otherwise small content
// could leave a gap on both sides and only the min side would be closed.
Vec2 ScrollRect::clampOffset(const Bounds& b) const {
    const Transform::Rect v = transform().rect();
    const Vec2 viewMin{v.x, v.y}, viewMax{v.x + v.width, v.y + v.height};
    Vec2 offset;
    for (int i = 0; i < 2; ++i) {
        if (axis(b.min, i) - axis(viewMin, i) > kEdgeSlack)
            axis(offset, i) = axis(viewMin, i) - axis(b.min, i);
        else if (axis(viewMax, i) - axis(b.max, i) > kEdgeSlack)
            axis(offset, i) = axis(viewMax, i) - axis(b.max, i);
    }
    return offset;
}

void ScrollRect::shiftContent(Vec2 delta) {
    if (!content || (delta.x == 0 && delta.y == 0)) return;
    // Viewport units to the units the content's anchored position is in (its parent's).
    const Transform view = transform(), parent = content.parent();
    // Two points are converted and subtracted so that the translation of the transforms cancels
    // out and only their rotation and scale act on the move.
    const Vec3 from = view.transformPoint({0, 0, 0}), to = view.transformPoint({delta.x, delta.y, 0});
    const Vec3 a = parent ? parent.inverseTransformPoint(from) : from;
    const Vec3 b = parent ? parent.inverseTransformPoint(to) : to;
    const Vec2 at = content.anchoredPosition();
    content.setAnchoredPosition({at.x + (b.x - a.x), at.y + (b.y - a.y)});
}

// Returns the move after locks and clamping, which the callers need: onDrag() sums it for the
// velocity, and lateUpdate() compares it with what it asked for to detect a stop.
Vec2 ScrollRect::moveContent(Vec2 delta) {
    if (!horizontal) delta.x = 0;
    if (!vertical) delta.y = 0;
    Bounds b;
    if (!contentBounds(b)) return {};
    if (movementType != MovementType::Unrestricted) {
        // The bounds take the full move first, then the overshoot is given back. Bounds 0..200
        // over a viewport 0..100 moved by 30 leave a gap of 30, so the offset is -30 and the final
        // move 0.
        b.min = {b.min.x + delta.x, b.min.y + delta.y};
        b.max = {b.max.x + delta.x, b.max.y + delta.y};
        const Vec2 offset = clampOffset(b);
        if (horizontal) delta.x += offset.x;
        if (vertical) delta.y += offset.y;
    }
    shiftContent(delta);
    return delta;
}

Vec2 ScrollRect::normalizedPosition() const {
    Bounds b;
    if (!contentBounds(b)) return {};
    const Transform::Rect v = transform().rect();
    const Vec2 viewMin{v.x, v.y}, viewSize{v.width, v.height};
    Vec2 out;
    for (int i = 0; i < 2; ++i) {
        // The length that does not fit in the viewport. Bounds -50..150 over 0..100 hide 100, so
        // the position is (0 + 50) / 100 = 0.5. When nothing is hidden the result stays 0, which
        // also avoids dividing by zero.
        const float hidden = axis(b.max, i) - axis(b.min, i) - axis(viewSize, i);
        if (hidden > kEdgeSlack) axis(out, i) = (axis(viewMin, i) - axis(b.min, i)) / hidden;
    }
    return out;
}

void ScrollRect::setAxis(int i, float value) {
    Bounds b;
    if (!contentBounds(b)) return;
    const Transform::Rect v = transform().rect();
    const Vec2 viewMin{v.x, v.y}, viewSize{v.width, v.height};
    const float hidden = axis(b.max, i) - axis(b.min, i) - axis(viewSize, i);
    // Written as a negated comparison so that NaN returns here too.
    if (!(hidden > kEdgeSlack)) return;
    Vec2 delta;
    // The inverse of normalizedPosition(): with bounds -50..150 over 0..100, a value of 0.25 puts
    // min at -25, a move of 25. The axis locks and movementType are not consulted on this path.
    axis(delta, i) = axis(viewMin, i) - std::clamp(value, 0.0f, 1.0f) * hidden - axis(b.min, i);
    shiftContent(delta);
}

void ScrollRect::setNormalizedPosition(Vec2 position) {
    setAxis(0, position.x);
    setAxis(1, position.y);
}

void ScrollRect::setHorizontalNormalizedPosition(float x) { setAxis(0, x); }
void ScrollRect::setVerticalNormalizedPosition(float y) { setAxis(1, y); }

std::optional<Vec2> ScrollRect::pointerInViewport(Vec2 screen) const {
    const std::optional<Affine2D> toScreen = engine::uiToScreen(gameObject());
    if (!toScreen) return std::nullopt;
    return toScreen->inverse().apply(screen);
}

void ScrollRect::onBeginDrag(const PointerEventData& event) {
    // From where the pointer went down, so the content stays under the finger that took it.
    const std::optional<Vec2> at = pointerInViewport(event.pressPosition);
    if (!at || !content) return;
    lastPointer_ = *at;
    movedThisFrame_ = {};
    velocity_ = {};  // a finger on a gliding list stops it
    dragging_ = true;
}

void ScrollRect::onDrag(const PointerEventData& event) {
    if (!dragging_) return;
    const std::optional<Vec2> at = pointerInViewport(event.position);
    if (!at) return;
    const Vec2 moved = moveContent({at->x - lastPointer_.x, at->y - lastPointer_.y});
    // Follows the pointer even when the content was held at an edge, so dragging back moves the
    // content at once.
    lastPointer_ = *at;
    movedThisFrame_ = {movedThisFrame_.x + moved.x, movedThisFrame_.y + moved.y};
}

void ScrollRect::onEndDrag(const PointerEventData&) { dragging_ = false; }

void ScrollRect::lateUpdate() {
    const float dt = Time::unscaledDeltaTime();
    // Unscaled time keeps the glide going at time scale 0. The test also guards the division by dt
    // below.
    if (!(dt > 0)) return;
    if (dragging_) {
        // Smoothed over a few frames, so one uneven frame does not decide the throw.
        const float k = std::min(1.0f, dt * 10);
        velocity_ = {velocity_.x + (movedThisFrame_.x / dt - velocity_.x) * k,
                     velocity_.y + (movedThisFrame_.y / dt - velocity_.y) * k};
        movedThisFrame_ = {};
        return;
    }
    if (velocity_.x == 0 && velocity_.y == 0) return;
    if (!inertia) return stopMovement();
    // decelerationRate is the share of speed left after one second, whatever the frame rate: at
    // 0.25, two half-second steps keep 0.5 each, and 0.5 * 0.5 = 0.25.
    const float keep = std::pow(std::clamp(decelerationRate, 0.0f, 1.0f), dt);
    for (int i = 0; i < 2; ++i) {
        axis(velocity_, i) *= keep;
        if (std::abs(axis(velocity_, i)) < kStopSpeed) axis(velocity_, i) = 0;
    }
    const Vec2 wanted{velocity_.x * dt, velocity_.y * dt};
    const Vec2 moved = moveContent(wanted);
    for (int i = 0; i < 2; ++i)  // an edge, or a locked axis, stopped it
        if (std::abs(axis(moved, i) - axis(wanted, i)) > kEdgeSlack) axis(velocity_, i) = 0;
}

void ScrollRect::onDisable() {
    dragging_ = false;
    stopMovement();
}

}  // namespace lq
