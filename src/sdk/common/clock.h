#pragma once
// The stand-ins' clock: the time their delays count in, and the frame and times their
// records carry.
//
// Contract
// - Callable from any thread.
// - Until the app drives it, now() is the wall clock (seconds since the first use) and the
//   frame and game time read 0. Once driven, now() is the engine's real time as the main
//   thread last published it, so a headless run's SDK delays count in its frames.
// - publish() is the main thread's, once per frame; it wakes every waiting worker.
#include <cstdint>

namespace lq::sdk {

struct ClockReading {
    int64_t frame = 0;
    double time = 0;      // game time, seconds
    double realTime = 0;  // real (unscaled) time, seconds
};

class SdkClock {
public:
    static void publish(const ClockReading& reading);
    // Back to the wall clock (tests).
    static void undrive();
    static bool driven();
    static double now();
    static ClockReading read();
};

}  // namespace lq::sdk
