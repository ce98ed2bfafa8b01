#pragma once
// The animator controller asset: states with keyed curves and events, and the trigger
// transitions between them, read from "<path>.controller.json" (docs/animation.md).
#include <array>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene.h"

namespace lq {

class AnimatorController {
public:
    enum class Kind { LocalPosition, LocalRotation, LocalScale, Active, Float };

    // One animated property of one object, shared by every curve that keys it.
    struct Binding {
        std::string path;      // below the animator's object; "" is the object itself
        Kind kind = Kind::Float;
        std::string property;  // the name, for Float
        bool operator==(const Binding&) const = default;
    };
    using Value = std::array<float, 3>;  // the first 1 or 3 are used, by kind
    struct Key {
        float time = 0;
        Value value{};
    };
    struct Curve {
        int binding = 0;
        std::vector<Key> keys;  // by time, at least one
    };
    struct Event {
        float time = 0;
        std::string handler;
        Arg arg;
    };
    struct State {
        std::string name;
        float length = 0;  // seconds of one pass
        bool loop = false;
        float speed = 1;
        int next = -1;     // entered at the end of a non-looping pass; -1: hold
        std::vector<Curve> curves;
        std::vector<Event> events;  // by time
    };
    struct Transition {
        int from = -1;  // -1: from any state
        int to = 0;
        std::string trigger;
    };

    std::vector<Binding> bindings;
    std::vector<State> states;
    std::vector<Transition> transitions;
    int defaultState = 0;

    // The state's index, or -1.
    int findState(std::string_view name) const;
    bool usesTrigger(std::string_view trigger) const;

    // Reads a controller document; on a problem returns null and sets `error` to where
    // and what it is.
    static std::shared_ptr<AnimatorController> parse(const nlohmann::json& doc, std::string& error);
};

// The value of `curve` at `time`: linear between keys (Active: the last key reached),
// the end keys held outside them.
AnimatorController::Value sample(const AnimatorController::Curve& curve, AnimatorController::Kind kind, float time);

}  // namespace lq
