#pragma once
// Buttons and event triggers: UI elements that run calls bound in the scene file (persistent
// calls) and, for buttons, listeners added in code.
//
// Contract
// - Main thread only. They take their pointer events as platform/event_system.h routes them,
//   so they need a UI element that takes touches (an Image with raycastTarget) on their object
//   or below it.
// - A persistent call runs the handler `method` (the registration tables of
//   platform/component_type.h) on every component of `target` whose type declares it, in
//   component order, disabled components and inactive objects included: the file names the
//   method, so it is called as a direct call would be (unlike sendMessage, which skips
//   inactive objects). An argument of the wrong kind logs one line and runs nothing; a gone
//   target or a method no component declares logs one warning.
// - In a scene file a persistent call is
//       {"target": {"ref": "ID"}, "method": "NAME"}               no argument
//   plus at most one argument key: "string": "text", "int": 3, "float": 0.5, "bool": true,
//   "object": {"ref": "ID"} (or null), "audio": "resource/path" (an AudioClip, or null).
//   Another key, two argument keys or a missing method fail the load.
// - Copies (instantiate) keep the persistent calls, their references remapped into the copy;
//   listeners added in code are not copied.
#include <cstdint>
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "platform/component_type.h"
#include "platform/event_system.h"
#include "platform/scene.h"

namespace lq {

struct PersistentCall {
    GameObject target;
    std::string method;
    Arg argument;  // std::monostate: none

    // Runs the call (see the contract); `owner` names the caller in log lines ("Button 'Play'").
    // Returns how many handlers ran.
    int invoke(std::string_view owner) const;
};

template <>
struct FieldCodec<PersistentCall> {
    static void read(const nlohmann::json& j, PersistentCall& v, FieldContext& c);
    static void remap(PersistentCall& v, const ObjectRemap& m);
};

// Runs its calls when tapped: a pointer click on it (pressed and released over it without a
// drag taking the pointer, platform/event_system.h) while it is interactable, enabled and its
// object active. An uninteractable button still takes the tap, so nothing under it gets it.
// It takes the press and release too, so a parent that handles presses (a dragged sticker)
// does not take the press away from a button inside it.
class Button : public Component, public PointerDownHandler, public PointerUpHandler, public PointerClickHandler {
public:
    static void describe(TypeBuilder<Button>& t);

    bool interactable = true;
    std::vector<PersistentCall> onClick;  // the scene field "onClick"

    using ListenerId = std::uint64_t;
    // Adds a listener run after the persistent calls, in the order added; returns its id
    // for removeListener. Ids are never reused by a button.
    ListenerId addListener(std::function<void()> listener);
    // Removes one listener added in code; an unknown id does nothing.
    void removeListener(ListenerId id);
    void removeAllListeners();  // the listeners added in code; the persistent calls stay

    // Runs the persistent calls, then the listeners, as a tap does — whether or not the
    // button is interactable or enabled (programmatic clicks decide that themselves).
    // Listeners added or removed meanwhile take effect from the next click.
    void click();

    void onPointerClick(const PointerEventData& event) override;
    void onPointerDown(const PointerEventData&) override {}
    void onPointerUp(const PointerEventData&) override {}

private:
    struct Listener {
        ListenerId id;
        std::function<void()> call;
    };
    std::vector<Listener> listeners_;
    ListenerId nextId_ = 1;
};

// Which pointer event of platform/event_system.h an EventTrigger entry answers.
enum class EventTriggerType {
    PointerEnter,
    PointerExit,
    PointerDown,
    PointerUp,
    PointerClick,
    BeginDrag,
    Drag,
    EndDrag
};

// Runs persistent calls on pointer events of its object, bound by event name in the file:
//     "triggers": [{"event": "beginDrag", "calls": [PERSISTENT CALL, ...]}, ...]
// with the names "pointerEnter", "pointerExit", "pointerDown", "pointerUp", "pointerClick",
// "beginDrag", "drag", "endDrag" (another name fails the load). Entries run in file order,
// every entry of the event's kind. The handlers get only their bound argument; one that needs
// the pointer reads lq::Input. An EventTrigger takes every kind of pointer event for its
// object, bound or not, so a drag pressed on it does not reach a scroll view above it.
class EventTrigger : public Component,
                     public PointerEnterHandler,
                     public PointerExitHandler,
                     public PointerDownHandler,
                     public PointerUpHandler,
                     public PointerClickHandler,
                     public BeginDragHandler,
                     public DragHandler,
                     public EndDragHandler {
public:
    static void describe(TypeBuilder<EventTrigger>& t);

    struct Entry {
        EventTriggerType event = EventTriggerType::PointerClick;
        std::vector<PersistentCall> calls;
    };
    std::vector<Entry> triggers;

    // Runs the entries of `event` as if it happened.
    void run(EventTriggerType event);

    void onPointerEnter(const PointerEventData&) override { run(EventTriggerType::PointerEnter); }
    void onPointerExit(const PointerEventData&) override { run(EventTriggerType::PointerExit); }
    void onPointerDown(const PointerEventData&) override { run(EventTriggerType::PointerDown); }
    void onPointerUp(const PointerEventData&) override { run(EventTriggerType::PointerUp); }
    void onPointerClick(const PointerEventData&) override { run(EventTriggerType::PointerClick); }
    void onBeginDrag(const PointerEventData&) override { run(EventTriggerType::BeginDrag); }
    void onDrag(const PointerEventData&) override { run(EventTriggerType::Drag); }
    void onEndDrag(const PointerEventData&) override { run(EventTriggerType::EndDrag); }
};

template <>
struct FieldCodec<EventTrigger::Entry> {
    static void read(const nlohmann::json& j, EventTrigger::Entry& v, FieldContext& c);
    static void remap(EventTrigger::Entry& v, const ObjectRemap& m) {
        FieldCodec<std::vector<PersistentCall>>::remap(v.calls, m);
    }
};

}  // namespace lq
