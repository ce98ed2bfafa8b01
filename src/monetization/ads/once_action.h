#pragma once
// The caller's callback of one shown full-screen ad (an interstitial's completion, a
// rewarded ad's reward): whatever the SDK repeats, it runs at most once, on the main
// thread.
//
// Contract: fire() from any thread; the first fire queues the callback on the main-thread
// dispatcher, later ones do nothing. An empty callback is never queued.
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>

#include "monetization/runtime/dispatcher.h"

namespace monetization {

class OnceAction {
public:
    explicit OnceAction(std::function<void()> action) : action_(std::move(action)) {}
    static std::shared_ptr<OnceAction> make(std::function<void()> action) {
        return std::make_shared<OnceAction>(std::move(action));
    }
    void fire() {
        if (!action_ || fired_.exchange(true)) return;
        ThreadDispatcher::enqueue(action_);
    }
    bool fired() const { return fired_; }

private:
    const std::function<void()> action_;
    std::atomic<bool> fired_{false};
};

}  // namespace monetization

namespace monetization {

// The callback of the ad shown last, set on the main thread and taken on the SDK's.
class OnceSlot {
public:
    void set(std::function<void()> action) {
        auto once = OnceAction::make(std::move(action));
        std::lock_guard lock(mutex_);
        current_ = std::move(once);
    }
    std::shared_ptr<OnceAction> get() const {
        std::lock_guard lock(mutex_);
        return current_;
    }
    // Fires the current callback, if any (once, whatever happens after).
    void fire() const {
        if (auto once = get()) once->fire();
    }

private:
    mutable std::mutex mutex_;
    std::shared_ptr<OnceAction> current_;
};

}  // namespace monetization
