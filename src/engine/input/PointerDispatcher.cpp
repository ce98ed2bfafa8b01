/*
 * Turns touches into press, click, drag and hover calls on the components of UI objects. For each
 * touch, dispatch finds or creates a Pointer record by finger id, asks raycastTargets for the top
 * object under it, and lets the touch's phase choose among press, move, release and hover. The
 * record carries what was pressed, dragged and hovered from one frame to the next, so later phases
 * reach the objects chosen earlier. The selected object is shared by all pointers.
 */
#include "engine/input/PointerDispatcher.h"

#include <algorithm>
#include <cmath>

namespace lq::engine {

std::vector<GameObject> noRaycastTargets(Vec2) { return {}; }

RaycastFn raycastTargets = noRaycastTargets;

namespace {

template <class H>
bool takes(GameObject object) {
    return std::ranges::any_of(object.components(), [](Component* c) {
        return c->isActiveAndEnabled() && dynamic_cast<H*>(c) != nullptr;
    });
}

// The first object from `from` up through its parents with a component taking H.
template <class H>
GameObject receiver(GameObject from) {
    for (Transform t = from.transform(); t; t = t.parent())
        if (takes<H>(t.gameObject())) return t.gameObject();
    return {};
}

template <class H, class Call>
void send(GameObject to, Call call) {
    if (!to) return;
    // The enabled check runs just before each call, so a component that an earlier handler in this
    // loop disabled is skipped.
    for (Component* c : to.components())
        if (auto* handler = dynamic_cast<H*>(c); handler && c->isActiveAndEnabled()) call(*handler);
}

GameObject topHit(Vec2 point) {
    const std::vector<GameObject> hits = raycastTargets(point);
    return hits.empty() ? GameObject{} : hits.front();
}

// An enter handler anywhere up the parents wins; an object that takes just exit is chosen when no
// enter handler is found.
GameObject hoverReceiver(GameObject hit) {
    const GameObject enter = receiver<PointerEnterHandler>(hit);
    return enter ? enter : receiver<PointerExitHandler>(hit);
}

}  // namespace

void PointerDispatcher::dispatch(const InputFrame& frame) {
    for (const Touch& touch : frame.touches()) {
        auto it = std::ranges::find(pointers_, touch.fingerId, &Pointer::id);
        // Began replaces a record left under the same finger id, so no old press or drag leaks
        // into the new touch. A touch first seen in a later phase also gets a record, with its
        // current position as the press position.
        if (touch.phase == TouchPhase::Began || it == pointers_.end()) {
            if (it != pointers_.end()) pointers_.erase(it);
            it = pointers_.emplace(pointers_.end());
            it->id = touch.fingerId;
            it->pressPosition = touch.position;
        }
        Pointer& p = *it;
        const PointerEventData event{touch.fingerId, touch.position, touch.deltaPosition, p.pressPosition};
        const GameObject hit = topHit(touch.position);
        switch (touch.phase) {
            case TouchPhase::Began:
                hover(p, event, hit);
                press(p, event, hit);
                break;
            case TouchPhase::Moved:
                hover(p, event, hit);
                move(p, event);
                break;
            // A resting touch sends nothing, even if the objects beneath it have changed; hover
            // catches up at its next move.
            case TouchPhase::Stationary:
                break;
            case TouchPhase::Ended:
            case TouchPhase::Canceled:
                release(p, event, hit);
                break;
        }
    }
    // Pointers whose touch is gone (lifted last frame) are forgotten.
    std::erase_if(pointers_, [&frame](const Pointer& p) {
        return std::ranges::none_of(frame.touches(), [&p](const Touch& t) { return t.fingerId == p.id; });
    });
}

void PointerDispatcher::press(Pointer& p, const PointerEventData& event, GameObject hit) {
    p.pressHit = hit;
    p.pressed = receiver<PointerDownHandler>(hit);
    // An object that takes clicks but not downs can still be pressed; the down sent below then
    // finds no handler on it.
    if (!p.pressed) p.pressed = receiver<PointerClickHandler>(hit);
    // Set before the handlers run, so an onPointerDown that selects another object has the last
    // word. A press on nothing clears the selection.
    selected_ = p.pressed;
    send<PointerDownHandler>(p.pressed, [&](PointerDownHandler& h) { h.onPointerDown(event); });
}

void PointerDispatcher::move(Pointer& p, const PointerEventData& event) {
    if (!p.dragging) {
        const float dx = event.position.x - p.pressPosition.x, dy = event.position.y - p.pressPosition.y;
        if (std::hypot(dx, dy) < EventSystem::kDragThreshold) return;
        p.dragged = receiver<DragHandler>(p.pressHit);
        if (!p.dragged) p.dragged = receiver<BeginDragHandler>(p.pressHit);
        // With no drag handler found, dragging stays false: the press remains clickable and the
        // search runs again on the next move beyond the threshold.
        if (!p.dragged) return;
        p.dragging = true;
        if (p.dragged != p.pressed) {
            // The drag takes the pointer over: the press ends here, without a click.
            send<PointerUpHandler>(p.pressed, [&](PointerUpHandler& h) { h.onPointerUp(event); });
            // Emptied so that release does not send a second up.
            p.pressed = {};
            p.clickable = false;
        }
        send<BeginDragHandler>(p.dragged, [&](BeginDragHandler& h) { h.onBeginDrag(event); });
    }
    send<DragHandler>(p.dragged, [&](DragHandler& h) { h.onDrag(event); });
}

void PointerDispatcher::release(Pointer& p, const PointerEventData& event, GameObject hit) {
    send<PointerUpHandler>(p.pressed, [&](PointerUpHandler& h) { h.onPointerUp(event); });
    // The lift may be over a different child, as long as its nearest click receiver is the pressed
    // object: press a button's label, lift on its icon, and it is a click.
    if (p.clickable && p.pressed && receiver<PointerClickHandler>(hit) == p.pressed)
        send<PointerClickHandler>(p.pressed, [&](PointerClickHandler& h) { h.onPointerClick(event); });
    if (p.dragging) send<EndDragHandler>(p.dragged, [&](EndDragHandler& h) { h.onEndDrag(event); });
    hover(p, event, {});
    const int id = p.id;
    // The touch is still listed in the frame in which it ends, so a blank record keeps its id
    // until dispatch drops it.
    p = Pointer{};
    p.id = id;
}

void PointerDispatcher::hover(Pointer& p, const PointerEventData& event, GameObject hit) {
    const GameObject now = hit ? hoverReceiver(hit) : GameObject{};
    if (now == p.hovered) return;
    send<PointerExitHandler>(p.hovered, [&](PointerExitHandler& h) { h.onPointerExit(event); });
    p.hovered = now;
    send<PointerEnterHandler>(now, [&](PointerEnterHandler& h) { h.onPointerEnter(event); });
}

}  // namespace lq::engine
