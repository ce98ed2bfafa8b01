#pragma once
// Delayed actions: each runs once, on the main thread, after a delay in seconds counted in
// the frame's scaled time or, with ignoreTimeScale, in real time.
//
// Contract
// - addAction() and tick() on the main thread only; nothing is locked.
// - Each tick counts every entry down by the frame's step and runs those at or below 0, in
//   the order they were added. A delay of 0 or less runs at the first tick after it was
//   added. An entry added by a running action is appended and counted down in the same
//   tick.
// - An entry is removed before its action runs. A null action is skipped. An exception
//   thrown by an action goes to the failure handler; the tick goes on with the next entry.
// - With nothing scheduled a tick costs one flag test; the list starts with room for 8.
#include <vector>

#include "monetization/runtime/dispatcher.h"

namespace monetization {

class IDelayedActionService : public ITickable {
public:
    virtual void addAction(Action action, float delay, bool ignoreTimeScale) = 0;
};

class ConcurrentActions : public IDelayedActionService {
public:
    struct ActionData {
        Action action;
        float delay = 0.0f;  // seconds left
        bool ignoreTimeScale = false;
        // Counts down by the frame's step; true when the delay has run out.
        bool executeTimer(const FrameTime& frame);
    };

    explicit ConcurrentActions(FailureHandler onFailure);
    void addAction(Action action, float delay, bool ignoreTimeScale) override;
    void tick(const FrameTime& frame) override;
    // Drops every pending action; not from inside one.
    void clear();

private:
    FailureHandler onFailure_;
    std::vector<ActionData> delayedActions_;
    bool eventsListEmpty_ = true;
};

// The process's one delayed-action service, created on first use; failures go to
// reportUncaught.
class DelayedActionManager {
public:
    static void add(Action action, float delay, bool ignoreTimeScale) {
        actionService().addAction(std::move(action), delay, ignoreTimeScale);
    }
    static ITickable& getTickable() { return actionService(); }
    // The run is over: what it left waiting must not run in the next one (an in-process
    // run again, as tests do, starts as a fresh process would).
    static void clear() { actionService().clear(); }

private:
    static ConcurrentActions& actionService();
};

}  // namespace monetization
