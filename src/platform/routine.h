#pragma once
// Routines: C++20 coroutines that a component runs across frames.
//
//     lq::Routine Lacquer_Foo::flash() {
//         co_await lq::WaitSeconds{1.5f};
//         ...
//     }
//     startRoutine(flash());
//
// Contract
// - A routine runs at once up to its first co_await, then resumes from the engine's frame:
//   WaitSeconds after that many game seconds (scaled; time scale 0 holds it), WaitRealSeconds
//   after real seconds, NextFrame on the next frame, EndOfFrame after the frame is drawn,
//   WaitUntil when its condition holds (tested once per frame).
// - A routine ends when its body returns, when stopped, or when its component's object is
//   deactivated or destroyed; a stopped routine is destroyed without resuming, so locals
//   referring to the component never see a dead one.
// - An exception escaping a routine is logged and ends that routine only.
// - Main thread only.
#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>
#include <variant>

namespace lq {

struct WaitSeconds { float seconds = 0; };
struct WaitRealSeconds { float seconds = 0; };
struct NextFrame {};
struct EndOfFrame {};
struct WaitUntil { std::function<bool()> condition; };

using RoutineWait = std::variant<NextFrame, WaitSeconds, WaitRealSeconds, EndOfFrame, WaitUntil>;

class Routine {
public:
    struct promise_type {
        RoutineWait wait;
        bool failed = false;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        template <class W> std::suspend_always await_transform(W w) {
            wait = RoutineWait(std::move(w));
            return {};
        }
    };

    Routine() = default;
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            reset();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    ~Routine() { reset(); }

    // For the engine's scheduler: takes ownership of the coroutine frame.
    std::coroutine_handle<promise_type> release() { return std::exchange(handle_, {}); }

private:
    explicit Routine(std::coroutine_handle<promise_type> h) : handle_(h) {}
    void reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    std::coroutine_handle<promise_type> handle_;
};

struct RoutineHandle {
    uint64_t id = 0;  // 0: no routine
    explicit operator bool() const { return id != 0; }
};

}  // namespace lq
