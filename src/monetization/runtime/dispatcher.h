#pragma once
// The main-thread dispatcher: any thread queues an action, the main thread runs it during
// the next tick. Its queue's mutex is the runtime's one lock.
//
// Contract
// - enqueue() from any thread. An action queued by another thread, or by the main thread
//   outside a tick, runs in the next tick after every action queued before it (FIFO). An
//   action queued by a running action on the main thread joins the current drain, at its
//   end.
// - tick() on the main thread only. With nothing queued it costs one atomic load: no lock,
//   no allocation. Actions run outside the lock, so an action may wait for a thread that
//   is itself enqueuing, and SDK threads never wait for the main thread's actions.
// - A null action is skipped. An exception thrown by an action never leaves tick(): it
//   goes to the dispatcher's failure handler and the drain goes on with the next action.
// - tick() called from inside an action of the same dispatcher does nothing.
#include <atomic>
#include <exception>
#include <functional>
#include <mutex>
#include <vector>

#include "monetization/runtime/tickable.h"

namespace monetization {

using Action = std::function<void()>;
// Receives an exception that a dispatched or delayed action threw; main thread.
using FailureHandler = void (*)(std::exception_ptr);

class IDispatcherService : public ITickable {
public:
    virtual void enqueue(Action action) = 0;
};

class CustomDispatcher : public IDispatcherService {
public:
    explicit CustomDispatcher(FailureHandler onFailure);
    void enqueue(Action action) override;
    void tick(const FrameTime& frame) override;

private:
    FailureHandler onFailure_;
    std::mutex adEventsQueueLock_;
    std::vector<Action> adEventsQueue_;  // guarded by adEventsQueueLock_
    // False from every enqueue until a tick takes the queue; written under the lock, read
    // without it.
    std::atomic<bool> adEventsQueueEmpty_{true};
    std::vector<Action> draining_;  // main thread only; keeps its capacity across ticks
};

// The process's one dispatcher; failures go to reportUncaught. The program owns it for its
// run (Owner). Outside a program (tests of parts of the runtime) a dispatcher made on first
// use serves, never destroyed, as threads of those tests may outlive the statics.
class ThreadDispatcher {
public:
    static void enqueue(Action action) { dispatcher().enqueue(std::move(action)); }
    static ITickable& getTickable() { return dispatcher(); }

    // While an Owner lives, its dispatcher is the one (main thread: create and destroy it
    // with no tick running). Every thread that may enqueue must have ended before it is
    // destroyed; actions still queued are dropped with it.
    class Owner {
    public:
        Owner();
        ~Owner();
        Owner(const Owner&) = delete;
        Owner& operator=(const Owner&) = delete;

    private:
        CustomDispatcher dispatcher_;
        CustomDispatcher* previous_;
    };

private:
    static CustomDispatcher& dispatcher();
};

// Runs `action` (a null one is skipped); an exception goes to `onFailure`, and one thrown
// by `onFailure` itself is dropped, so nothing leaves this call.
void runGuarded(const Action& action, FailureHandler onFailure);

// The runtime's handling of an action's exception: with UseLogs on, logged under tag
// Dispatcher; otherwise reported to AppMetrica as an unhandled exception.
void reportUncaught(std::exception_ptr error);

}  // namespace monetization
