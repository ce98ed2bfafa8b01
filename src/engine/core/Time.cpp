/*
 * Serves time queries from the current engine's clock, looked up afresh on each call.
 */
#include <algorithm>
#include <chrono>

#include "engine/Engine.h"
#include "platform/time.h"

namespace lq {

namespace {
engine::Clock& clock() { return engine::current().clock(); }
const auto kStart = std::chrono::steady_clock::now();
}  // namespace

float Time::deltaTime() { return clock().deltaTime; }
float Time::unscaledDeltaTime() { return clock().unscaledDeltaTime; }
double Time::time() { return clock().time; }
double Time::unscaledTime() { return clock().unscaledTime; }
// With realTime set, the value keeps moving within a frame, counted from kStart; otherwise it is
// the clock's unscaled time.
double Time::realtimeSinceStartup() {
    if (engine::current().config().realTime)
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - kStart).count();
    return clock().unscaledTime;
}
float Time::timeScale() { return clock().timeScale; }
// Negative scales are stored as 0, so -2 gives 0.
void Time::setTimeScale(float scale) { clock().timeScale = std::max(0.0f, scale); }
int64_t Time::frameCount() { return clock().frameCount; }

}  // namespace lq
