#pragma once
// UI pointer events: the mix-in interfaces a component inherits to be told about the
// pointers over its UI element, and the event system's few statics.
//
// Contract
// - Main thread only. Events are delivered in the frame's input phase, after that frame's
//   touches are applied, to every active and enabled component of the receiving object
//   that has the interface.
// - Each touch is a pointer (pointerId = its finger id). The element under a pointer is the
//   top-most one the UI hit test reports there; an event goes to the first object from that
//   element up through its parents that has a component taking it.
// - Press: down goes to the pressed object (the first up the chain with a down handler, or
//   else with a click handler). Release: up goes to the pressed object; click follows when
//   the first object with a click handler under the release point is the pressed object.
// - Drag: once the pointer has moved kDragThreshold pixels or more from where it pressed,
//   begin-drag goes to the first object up the chain from the pressed element with a drag
//   or begin-drag handler, then drag on every frame the pointer moves, and end-drag on
//   release (after up and click). When the dragged object is not the pressed one, the
//   pressed one gets its up at once and no click.
// - Enter and exit follow the first object up the chain with an enter or exit handler under
//   each pointer while it is down; the pointer exits when it is lifted.
// - A press selects the pressed object (none when nothing took it). The selection reads
//   empty once that object is destroyed.
#include "platform/math.h"
#include "platform/scene.h"

namespace lq {

struct PointerEventData {
    int pointerId = -1;
    Vec2 position;       // screen pixels from the lower-left corner
    Vec2 delta;          // pixels moved since the last frame
    Vec2 pressPosition;  // where the pointer went down
};

class PointerDownHandler {
public:
    virtual ~PointerDownHandler() = default;
    virtual void onPointerDown(const PointerEventData& event) = 0;
};
class PointerUpHandler {
public:
    virtual ~PointerUpHandler() = default;
    virtual void onPointerUp(const PointerEventData& event) = 0;
};
class PointerClickHandler {
public:
    virtual ~PointerClickHandler() = default;
    virtual void onPointerClick(const PointerEventData& event) = 0;
};
class PointerEnterHandler {
public:
    virtual ~PointerEnterHandler() = default;
    virtual void onPointerEnter(const PointerEventData& event) = 0;
};
class PointerExitHandler {
public:
    virtual ~PointerExitHandler() = default;
    virtual void onPointerExit(const PointerEventData& event) = 0;
};
class BeginDragHandler {
public:
    virtual ~BeginDragHandler() = default;
    virtual void onBeginDrag(const PointerEventData& event) = 0;
};
class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void onDrag(const PointerEventData& event) = 0;
};
class EndDragHandler {
public:
    virtual ~EndDragHandler() = default;
    virtual void onEndDrag(const PointerEventData& event) = 0;
};

class EventSystem {
public:
    static constexpr float kDragThreshold = 10;  // pixels

    // Whether a UI event dispatcher is running: the engine's input has been installed.
    static bool active();
    // Whether the UI hit test finds any element at the mouse position, now.
    static bool isPointerOverGameObject();
    static GameObject currentSelectedGameObject();
    static void setSelectedGameObject(GameObject object);
};

}  // namespace lq
