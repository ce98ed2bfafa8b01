/*
 * Turns a controller document into states, curves, events and transitions that refer to each other
 * by index, and evaluates curves at a given time. parse reads the state names before any state's
 * body, since bodies and transitions look states up by name. The helpers throw on a bad value, and
 * parse turns that into an error text and a null result, so a caller gets a whole controller or
 * none. Playback and sample rely on the key and event order kept here.
 */
#include "engine/animation/AnimatorController.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace lq {

namespace {

using json = nlohmann::json;
using Kind = AnimatorController::Kind;

// A problem in the document; the message says where.
struct Bad : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// An unknown name is not an error here: it becomes a Float, and a misspelt one shows up only when
// an animator finds no component that has it.
Kind kindOf(const std::string& property) {
    if (property == "localPosition") return Kind::LocalPosition;
    if (property == "localRotation") return Kind::LocalRotation;
    if (property == "localScale") return Kind::LocalScale;
    if (property == "active") return Kind::Active;
    return Kind::Float;
}

int width(Kind kind) { return kind == Kind::LocalPosition || kind == Kind::LocalScale ? 3 : 1; }

Arg argOf(const json& j, const std::string& where) {
    if (j.is_null()) return {};
    if (j.is_string()) return j.get<std::string>();
    if (j.is_boolean()) return j.get<bool>();
    // Tested before is_number, which is also true for integers: 2 arrives as an int, 2.0 as a
    // float.
    if (j.is_number_integer()) return j.get<int>();
    if (j.is_number()) return j.get<float>();
    throw Bad(where + ": \"arg\" must be a string, number or boolean");
}

int stateIndex(const AnimatorController& c, const json& j, const std::string& where) {
    const int i = c.findState(j.get<std::string>());
    if (i < 0) throw Bad(where + ": no state '" + j.get<std::string>() + "'");
    return i;
}

// Indices stay good because bindings are only appended. Curves of different states that key the
// same property share one index, so its starting value is recorded once.
int bindingIndex(AnimatorController& c, AnimatorController::Binding b) {
    auto it = std::find(c.bindings.begin(), c.bindings.end(), b);
    if (it != c.bindings.end()) return static_cast<int>(it - c.bindings.begin());
    c.bindings.push_back(std::move(b));
    return static_cast<int>(c.bindings.size()) - 1;
}

AnimatorController::Curve readCurve(AnimatorController& c, const json& j, const std::string& where) {
    AnimatorController::Binding b;
    b.path = j.value("path", "");
    b.property = j.at("property").get<std::string>();
    b.kind = kindOf(b.property);
    AnimatorController::Curve curve;
    curve.binding = bindingIndex(c, b);
    const int n = width(b.kind);
    for (const json& k : j.at("keys")) {
        if (!k.is_array() || static_cast<int>(k.size()) != n + 1)
            throw Bad(where + ": each key of '" + b.property + "' is [time" + (n == 3 ? ", x, y, z]" : ", value]"));
        AnimatorController::Key key;
        key.time = k[0].get<float>();
        for (int i = 0; i < n; ++i) key.value[i] = k[i + 1].get<float>();
        // Equal times are allowed and make a jump: from that time on, sample starts from the later
        // of the two keys.
        if (!curve.keys.empty() && key.time < curve.keys.back().time) throw Bad(where + ": keys out of time order");
        curve.keys.push_back(key);
    }
    if (curve.keys.empty()) throw Bad(where + ": no keys");
    return curve;
}

void readState(AnimatorController& c, AnimatorController::State& s, const json& j, const std::string& where) {
    float end = 0;
    int i = 0;
    for (const json& cj : j.value("curves", json::array())) {
        s.curves.push_back(readCurve(c, cj, where + ", curve " + std::to_string(i++)));
        end = std::max(end, s.curves.back().keys.back().time);
    }
    for (const json& ej : j.value("events", json::array())) {
        AnimatorController::Event e;
        e.time = ej.at("time").get<float>();
        e.handler = ej.at("handler").get<std::string>();
        e.arg = argOf(ej.value("arg", json()), where + ", event '" + e.handler + "'");
        end = std::max(end, e.time);
        s.events.push_back(std::move(e));
    }
    // fireEvents stops at the first event that lies ahead, so the list must be sorted; the stable
    // sort keeps document order for events at the same time.
    std::stable_sort(s.events.begin(), s.events.end(), [](auto& a, auto& b) { return a.time < b.time; });
    // Without a given length the state ends at its last key or event: keys up to 0.4 and an event
    // at 0.5 give 0.5. With neither, the length is 0 and the pass ends as soon as it is played.
    s.length = j.value("length", end);
    s.loop = j.value("loop", false);
    s.speed = j.value("speed", 1.0f);
    if (s.length < 0 || s.speed < 0) throw Bad(where + ": length and speed must not be negative");
    // Playback caps its time at length, so a later event could not fire.
    for (const auto& e : s.events)
        if (e.time < 0 || e.time > s.length) throw Bad(where + ", event '" + e.handler + "': time outside the state");
}

}  // namespace

int AnimatorController::findState(std::string_view name) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == name) return static_cast<int>(i);
    return -1;
}

bool AnimatorController::usesTrigger(std::string_view trigger) const {
    // Counts transitions from every state, not just the current one, so a trigger can be set ahead
    // of the state that takes it.
    return std::any_of(transitions.begin(), transitions.end(), [&](auto& t) { return t.trigger == trigger; });
}

std::shared_ptr<AnimatorController> AnimatorController::parse(const json& doc, std::string& error) {
    auto c = std::make_shared<AnimatorController>();
    std::string where = "the document";
    try {
        // Names first, so "next" and transitions may name any state.
        for (const json& sj : doc.at("states")) {
            State s;
            s.name = sj.at("name").get<std::string>();
            if (c->findState(s.name) >= 0) throw Bad("state '" + s.name + "' appears twice");
            c->states.push_back(std::move(s));
        }
        if (c->states.empty()) throw Bad("no states");
        const json& states = doc.at("states");
        for (size_t i = 0; i < c->states.size(); ++i) {
            where = "state '" + c->states[i].name + "'";
            readState(*c, c->states[i], states[i], where);
            if (states[i].contains("next")) c->states[i].next = stateIndex(*c, states[i]["next"], where);
        }
        where = "the document";
        if (doc.contains("defaultState")) c->defaultState = stateIndex(*c, doc["defaultState"], where);
        for (const json& tj : doc.value("transitions", json::array())) {
            where = "a transition";
            Transition t;
            if (tj.contains("from")) t.from = stateIndex(*c, tj["from"], where);
            t.to = stateIndex(*c, tj.at("to"), where);
            t.trigger = tj.at("trigger").get<std::string>();
            c->transitions.push_back(std::move(t));
        }
    } catch (const Bad& e) {
        error = e.what();
        return nullptr;
    } catch (const json::exception& e) {
        // A Bad already names the place; a json exception knows nothing of it, so where goes in
        // front.
        error = where + ": " + e.what();
        return nullptr;
    }
    return c;
}

AnimatorController::Value sample(const AnimatorController::Curve& curve, AnimatorController::Kind kind, float time) {
    const auto& keys = curve.keys;
    // Finds the first key strictly later than time. The key before it lies at or before time, so
    // b.time - a.time below is above 0 even when keys share a time. With 10 keyed at 0 and 20 at
    // 1, time 0.25 gives f = 0.25 and the value 12.5.
    auto after = std::upper_bound(keys.begin(), keys.end(), time, [](float t, auto& k) { return t < k.time; });
    if (after == keys.begin()) return keys.front().value;
    if (after == keys.end() || kind == AnimatorController::Kind::Active) return std::prev(after)->value;
    const auto& a = *std::prev(after);
    const auto& b = *after;
    const float f = (time - a.time) / (b.time - a.time);
    AnimatorController::Value v;
    for (int i = 0; i < 3; ++i) v[i] = a.value[i] + (b.value[i] - a.value[i]) * f;
    return v;
}

}  // namespace lq
