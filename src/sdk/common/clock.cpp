/*
 * Tells the time from one of two sources, guarded by one mutex: the reading last published, or a
 * steady clock counted from the first use of the state.
 */
#include "sdk/common/clock.h"

#include <chrono>
#include <mutex>

#include "sdk/common/worker.h"

namespace lq::sdk {
namespace {

struct State {
    std::mutex mutex;
    bool driven = false;
    ClockReading reading;
    std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
};

State& state() {
    static State s;
    return s;
}

}  // namespace

void SdkClock::publish(const ClockReading& reading) {
    {
        State& s = state();
        std::lock_guard lock(s.mutex);
        s.driven = true;
        s.reading = reading;
    }
    // Called after the lock is released: waking a worker calls now(), which takes this same
    // non-recursive mutex.
    Worker::wakeAll();
}

void SdkClock::undrive() {
    State& s = state();
    std::lock_guard lock(s.mutex);
    s.driven = false;
    s.reading = {};
}

bool SdkClock::driven() {
    State& s = state();
    std::lock_guard lock(s.mutex);
    return s.driven;
}

double SdkClock::now() {
    State& s = state();
    std::lock_guard lock(s.mutex);
    if (s.driven) return s.reading.realTime;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - s.start).count();
}

ClockReading SdkClock::read() {
    State& s = state();
    std::lock_guard lock(s.mutex);
    ClockReading r = s.reading;
    // Undriven, frame and time are still 0, since undrive() resets the reading; only realTime
    // needs filling in.
    if (!s.driven) r.realTime = std::chrono::duration<double>(std::chrono::steady_clock::now() - s.start).count();
    return r;
}

}  // namespace lq::sdk
