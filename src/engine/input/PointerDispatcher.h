#pragma once
// Routes each frame's touches to UI elements as the events of platform/event_system.h.
//
// Contract
// - Main thread only; dispatch runs once a frame, after the frame's touches are applied.
// - What is under a point comes from the raycastTargets hook: the UI elements there,
//   top-most first. It finds nothing unless the drawing is installed (engine/draw/Drawing.h).
#include <functional>
#include <vector>

#include "engine/input/InputQueue.h"
#include "platform/event_system.h"

namespace lq::engine {

using RaycastFn = std::function<std::vector<GameObject>(Vec2 screenPoint)>;
extern RaycastFn raycastTargets;
std::vector<GameObject> noRaycastTargets(Vec2 screenPoint);  // the default: nothing

class PointerDispatcher {
public:
    void dispatch(const InputFrame& frame);

    GameObject selected() const { return selected_; }
    void select(GameObject object) { selected_ = object; }

private:
    struct Pointer {
        int id = -1;
        Vec2 pressPosition;
        GameObject pressed;   // takes up and click
        GameObject pressHit;  // the element pressed, where a drag looks for its handler
        GameObject dragged;
        GameObject hovered;
        bool dragging = false;
        bool clickable = true;
    };

    void press(Pointer& p, const PointerEventData& event, GameObject hit);
    void move(Pointer& p, const PointerEventData& event);
    void release(Pointer& p, const PointerEventData& event, GameObject hit);
    void hover(Pointer& p, const PointerEventData& event, GameObject hit);

    std::vector<Pointer> pointers_;
    GameObject selected_;
};

}  // namespace lq::engine
