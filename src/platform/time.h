#pragma once
// Time: the frame's durations, the game and real clocks, the time scale.
//
// Contract
// - Main thread only; values change only between frames.
// - Game time follows the time scale (0 stops game time and every scaled wait); real time
//   does not. Headless runs advance real time by the same fixed 1/60 s step, so a run is
//   the same every time.
// - deltaTime is the last frame's scaled duration in seconds (0 before the first frame).
#include <cstdint>

namespace lq {

class Time {
public:
    static float deltaTime();
    static float unscaledDeltaTime();
    static double time();                  // game seconds since start
    static double unscaledTime();          // real seconds since start, by frames
    static double realtimeSinceStartup();  // real seconds since start, read now
    static float timeScale();
    static void setTimeScale(float scale);  // negative values are taken as 0
    static int64_t frameCount();
};

}  // namespace lq
