/*
 * Ties pointer events to the calls a scene lists for them. Reading turns an event name into its
 * enum value through one table and leaves the calls to the PersistentCall codec; run() then
 * invokes the calls of the entries whose event matches. Several entries may name the same event,
 * and they run in stored order.
 */
#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "platform/button.h"

namespace lq {

namespace {

constexpr std::array<std::pair<std::string_view, EventTriggerType>, 8> kEventNames = {{
    {"pointerEnter", EventTriggerType::PointerEnter},
    {"pointerExit", EventTriggerType::PointerExit},
    {"pointerDown", EventTriggerType::PointerDown},
    {"pointerUp", EventTriggerType::PointerUp},
    {"pointerClick", EventTriggerType::PointerClick},
    {"beginDrag", EventTriggerType::BeginDrag},
    {"drag", EventTriggerType::Drag},
    {"endDrag", EventTriggerType::EndDrag},
}};

}  // namespace

void EventTrigger::describe(TypeBuilder<EventTrigger>& t) { t.field("triggers", &EventTrigger::triggers); }

void EventTrigger::run(EventTriggerType event) {
    const std::string owner = "EventTrigger '" + std::string(gameObject().name()) + "'";
    const std::vector<Entry> entries = triggers;  // a call may change them
    for (const Entry& entry : entries)
        if (entry.event == event)
            for (const PersistentCall& call : entry.calls) call.invoke(owner);
}

void FieldCodec<EventTrigger::Entry>::read(const nlohmann::json& j, EventTrigger::Entry& v, FieldContext& c) {
    v = {};
    // Both keys must be present before the lookups below, because operator[] on a const json does
    // not handle a missing key.
    if (!j.is_object() || !j.contains("event") || !j.contains("calls")) {
        c.fail("expected a trigger {\"event\": NAME, \"calls\": [...]}");
        return;
    }
    for (const auto& [key, value] : j.items())
        if (key != "event" && key != "calls") return c.fail("unknown key '" + key + "' in a trigger");
    std::string name;
    codec_detail::readString(j["event"], name, c);
    const auto* known = std::find_if(kEventNames.begin(), kEventNames.end(),
                                     [&name](const auto& entry) { return entry.first == name; });
    // The match is exact, case included: "drag" is found, "Drag" is not and leaves the calls
    // unread.
    if (known == kEventNames.end()) return c.fail("unknown pointer event '" + name + "'");
    v.event = known->second;
    FieldCodec<std::vector<PersistentCall>>::read(j["calls"], v.calls, c);
}

}  // namespace lq
