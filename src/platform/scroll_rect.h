#pragma once
// Scroll views: a UI element whose own rectangle is the viewport and whose `content` (a rect
// transform, usually below it) the player drags around inside it.
//
// Contract
// - Main thread only. Distances and velocities are in the viewport's local units (canvas
//   units when nothing between is scaled); velocity per real second.
// - The drag begins, moves and ends with the pointer events of platform/event_system.h, so a
//   button in the content that the pointer drags off is not clicked. While dragged, the
//   content follows the pointer exactly along the enabled axes (horizontal, vertical).
// - After release with `inertia`, the content goes on at the release velocity, which drops by
//   the factor `decelerationRate` every real second; below 1 unit a second it stops.
// - Clamped movement (the default) keeps the content covering the viewport: it never moves so
//   that a gap opens at an edge, and the velocity along an axis drops to 0 when an edge stops
//   it. Content smaller than the viewport along an axis stays where its pivot puts it against
//   the viewport's size. Unrestricted movement has no edges. There is no elastic overshoot.
// - normalizedPosition: x 0 = the content's left edge at the viewport's left, 1 = its right
//   edge at the viewport's right; y 0 = bottom edges together, 1 = top edges together. It
//   reads 0 along an axis where the content is not larger than the viewport, and setting it
//   (clamped to [0, 1]) moves nothing there. Setting it keeps the velocity.
// - Without content, or outside an enabled canvas, it does nothing and reads zeros.
#include <optional>

#include "platform/component_type.h"
#include "platform/event_system.h"
#include "platform/math.h"
#include "platform/scene.h"

namespace lq {

enum class MovementType { Unrestricted = 0, Clamped = 2 };  // any other value clamps

class ScrollRect : public Component, public BeginDragHandler, public DragHandler, public EndDragHandler {
public:
    static void describe(TypeBuilder<ScrollRect>& t);

    Transform content;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Clamped;
    bool inertia = true;
    float decelerationRate = 0.135f;  // the share of the velocity left after one second, [0, 1]

    Vec2 normalizedPosition() const;
    void setNormalizedPosition(Vec2 position);
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    void setHorizontalNormalizedPosition(float x);
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void setVerticalNormalizedPosition(float y);

    Vec2 velocity() const { return velocity_; }
    void setVelocity(Vec2 velocity) { velocity_ = velocity; }
    void stopMovement() { velocity_ = {}; }  // the velocity reset: inertia ends at once
    bool dragging() const { return dragging_; }

    void onBeginDrag(const PointerEventData& event) override;
    void onDrag(const PointerEventData& event) override;
    void onEndDrag(const PointerEventData& event) override;
    void lateUpdate() override;
    void onDisable() override;

private:
    struct Bounds {
        Vec2 min, max;
    };
    // The content's bounds in the viewport's local units (at least the viewport's size); false
    // without content.
    bool contentBounds(Bounds& out) const;
    // Moves the content by `delta` viewport units as it is, or along the enabled axes within
    // the edges (returning what it moved).
    void shiftContent(Vec2 delta);
    Vec2 moveContent(Vec2 delta);
    void setAxis(int axis, float normalized);
    std::optional<Vec2> pointerInViewport(Vec2 screen) const;
    // The shift that brings the content back against the edges it left (zero when it covers).
    Vec2 clampOffset(const Bounds& content) const;

    Vec2 velocity_;
    Vec2 lastPointer_;  // viewport units
    Vec2 movedThisFrame_;
    bool dragging_ = false;
};

}  // namespace lq
