#include "monetization/runtime/dispatcher.h"

namespace monetization {
namespace {

// The dispatcher whose drain is running on this thread, so that an action enqueued from
// inside the drain joins it instead of waiting for the next frame.
thread_local const CustomDispatcher* tDraining = nullptr;

}  // namespace

CustomDispatcher::CustomDispatcher(FailureHandler onFailure) : onFailure_(onFailure) {}

void CustomDispatcher::enqueue(Action action) {
    if (tDraining == this) {
        draining_.push_back(std::move(action));
        return;
    }
    std::lock_guard lock(adEventsQueueLock_);
    adEventsQueue_.push_back(std::move(action));
    adEventsQueueEmpty_.store(false, std::memory_order_release);
}

void CustomDispatcher::tick(const FrameTime& /*frame*/) {
    if (adEventsQueueEmpty_.load(std::memory_order_acquire) || tDraining == this) return;
    {
        std::lock_guard lock(adEventsQueueLock_);
        draining_.swap(adEventsQueue_);
        adEventsQueueEmpty_.store(true, std::memory_order_relaxed);
    }
    tDraining = this;
    // By index, moving each action out first: actions may append to draining_.
    for (size_t i = 0; i < draining_.size(); ++i) {
        const Action action = std::move(draining_[i]);
        runGuarded(action, onFailure_);
    }
    draining_.clear();
    tDraining = nullptr;
}

void runGuarded(const Action& action, FailureHandler onFailure) {
    if (!action) return;
    try {
        action();
    } catch (...) {
        try {
            onFailure(std::current_exception());
        } catch (...) {
            // The failure path itself failed; there is nowhere left to report it.
        }
    }
}

}  // namespace monetization
