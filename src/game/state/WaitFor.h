#pragma once
// Shared wait objects by duration, and a delayed one-shot action on a component.
//
// Contract
// - Main thread only; nothing is guarded.
// - WaitFor::Seconds returns the one wait object kept for that duration: the same reference
//   for keys that compare equal as 32-bit floats (0 and -0 are one key; 1.5 and 1.5000001
//   are two). Entries are never removed; references stay valid for the whole run.
// - Lacquer_HelperFunctions::Invoke's routine belongs to the component: it runs the action
//   at most once, after `time` game seconds, and never if the component's object is
//   deactivated or destroyed first (platform/routine.h). Stop it early with stopRoutine.
#include <cstddef>
#include <functional>
#include <unordered_map>

#include "platform/routine.h"
#include "platform/scene.h"

class WaitFor {
public:
    // Key equality and hash of waitForSecondsDictionary: x == y, and the standard float hash
    // (which gives 0 and -0 the same hash, as equality needs).
    struct FloatComparer {
        bool operator()(float x, float y) const { return x == y; }
        std::size_t operator()(float x) const { return std::hash<float>{}(x); }
    };
    using Dictionary = std::unordered_map<float, lq::WaitSeconds, FloatComparer, FloatComparer>;

    static const lq::WaitSeconds& Seconds(float seconds);
    static const Dictionary& waitForSecondsDictionary() { return dictionary(); }

private:
    static Dictionary& dictionary();
};

class Lacquer_HelperFunctions {
public:
    // Starts on `owner` a routine that waits `time` game seconds, then calls `action`
    // once. The wait comes from WaitFor::Seconds when useCachedYields is set.
    static lq::RoutineHandle Invoke(lq::Component& owner, std::function<void()> action, float time,
                                    bool useCachedYields);
};
