/*
 * Counts pending actions down once per tick and runs those that have expired. addAction() appends
 * an entry and lowers eventsListEmpty_, which lets an idle tick return at once.
 */
#include "monetization/runtime/delayed_actions.h"

namespace monetization {

// With 0.05 s left and steps of 0.016 s, the delay goes 0.034, 0.018, 0.002, -0.014, so the action
// runs on the fourth tick.
bool ConcurrentActions::ActionData::executeTimer(const FrameTime& frame) {
    delay -= ignoreTimeScale ? frame.unscaledDeltaTime : frame.deltaTime;
    return delay <= 0.0f;
}

ConcurrentActions::ConcurrentActions(FailureHandler onFailure) : onFailure_(onFailure) {
    delayedActions_.reserve(8);
}

void ConcurrentActions::addAction(Action action, float delay, bool ignoreTimeScale) {
    delayedActions_.push_back({std::move(action), delay, ignoreTimeScale});
    eventsListEmpty_ = false;
}

void ConcurrentActions::clear() {
    delayedActions_.clear();
    eventsListEmpty_ = true;
}

void ConcurrentActions::tick(const FrameTime& frame) {
    if (eventsListEmpty_) return;
    // The flag is raised again here, one tick after the last entry ran.
    if (delayedActions_.empty()) {
        eventsListEmpty_ = true;
        return;
    }
    // By index against the current size: a running action may append entries.
    size_t i = 0;
    while (i < delayedActions_.size()) {
        if (!delayedActions_[i].executeTimer(frame)) {
            ++i;
            continue;
        }
        // Moved out before the call, since an action that adds another may reallocate the vector.
        const Action action = std::move(delayedActions_[i].action);
        // `i` stays put: erasing shifts the next entry into this slot.
        delayedActions_.erase(delayedActions_.begin() + static_cast<std::ptrdiff_t>(i));
        runGuarded(action, onFailure_);
    }
}

}  // namespace monetization
