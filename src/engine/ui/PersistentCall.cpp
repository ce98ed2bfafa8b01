// Persistent calls: read from scene files, run through the registration tables.
#include <climits>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/World.h"
#include "platform/audio.h"
#include "platform/button.h"
#include "platform/log.h"

namespace lq {

// Returns how many handlers callHandler reported as run. The target is looked up by id on each
// invoke, so an object that has gone gives a warning and 0, not a stale pointer.
int PersistentCall::invoke(std::string_view owner) const {
    engine::World& world = engine::world();
    const engine::ObjectData* o = world.object(target.id());
    if (!o) {
        log::warning(std::string(owner) + ": the target of '" + method + "' is gone");
        return 0;
    }
    const std::string targetName = o->name;
    // A copy: a handler may add or remove components of the target.
    const std::vector<ComponentId> components = o->components;
    int ran = 0;
    bool declared = false;
    for (ComponentId id : components) {
        // Looked up afresh on each pass: an earlier handler may have removed this component, and
        // its id in the copied list then finds nothing and is skipped.
        engine::ComponentData* d = world.component(id);
        if (!d || !d->type) continue;
        const HandlerInfo* handler = d->type->findHandler(method);
        if (!handler) continue;
        // Kept apart from ran, so a handler that was found but for which callHandler returned
        // false does not cause the "no component has a handler" warning.
        declared = true;
        if (callHandler(*d->component, *handler, argument)) ++ran;
    }
    if (!declared)
        log::warning(std::string(owner) + ": no component of '" + targetName + "' has a handler '" + method +
                     "'");
    return ran;
}

void FieldCodec<PersistentCall>::read(const nlohmann::json& j, PersistentCall& v, FieldContext& c) {
    v = {};
    if (!j.is_object()) {
        c.fail("expected a call {\"target\": {\"ref\": ID}, \"method\": NAME, ...}");
        return;
    }
    int arguments = 0;
    for (const auto& [key, value] : j.items()) {
        if (key == "target") {
            v.target = c.object(value);
            continue;
        }
        if (key == "method") {
            codec_detail::readString(value, v.method, c);
            continue;
        }
        // Any key other than target and method counts as an argument, so {"int": 1, "bool": true}
        // counts 2 and fails after the loop.
        ++arguments;
        if (key == "string") {
            std::string s;
            codec_detail::readString(value, s, c);
            v.argument = std::move(s);
        } else if (key == "int") {
            long long x = 0;
            codec_detail::readInt(value, x, c);
            // The value is read as long long so that this test sees it before the cast narrows it:
            // with a 32-bit int, 3000000000 is reported here.
            if (x < INT_MIN || x > INT_MAX) c.fail("the int argument is out of range");
            v.argument = static_cast<int>(x);
        } else if (key == "float") {
            double x = 0;
            codec_detail::readFloat(value, x, c);
            v.argument = static_cast<float>(x);
        } else if (key == "bool") {
            bool x = false;
            codec_detail::readBool(value, x, c);
            v.argument = x;
        } else if (key == "object") {
            v.argument = c.object(value);
        } else if (key == "audio") {
            std::shared_ptr<AudioClip> clip;
            FieldCodec<std::shared_ptr<AudioClip>>::read(value, clip, c);
            v.argument = std::move(clip);
        } else {
            c.fail("unknown key '" + key + "' in a call");
            return;
        }
    }
    if (arguments > 1) c.fail("a call takes at most one argument");
    // Catches both a missing "method" key and an empty name.
    if (v.method.empty()) c.fail("a call needs a \"method\"");
}

// A call can hold an object in two places, the target and the argument. get_if yields null when
// the argument holds another type, which then stays as it is.
void FieldCodec<PersistentCall>::remap(PersistentCall& v, const ObjectRemap& m) {
    FieldCodec<GameObject>::remap(v.target, m);
    if (auto* object = std::get_if<GameObject>(&v.argument)) FieldCodec<GameObject>::remap(*object, m);
}

}  // namespace lq
