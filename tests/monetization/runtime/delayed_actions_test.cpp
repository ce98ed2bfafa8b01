/*
 * Checks the countdown of delayed actions by feeding made-up frame times, so no real time passes.
 * An action is added with a delay and a flag that picks the scaled or the real part of each frame;
 * tick() subtracts that part and runs what has come due. Exceptions from actions go to the handler
 * given to the constructor, which here only counts them.
 */
#include "monetization/runtime/delayed_actions.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using monetization::ConcurrentActions;
using monetization::FrameTime;

namespace {

// The handler has no captured state, so the count is static. It carries over between tests, and a
// test that checks it must set it to 0 first.
int& failureCount() {
    static int n = 0;
    return n;
}

void countFailure(std::exception_ptr) { ++failureCount(); }

// Ticks until `fired` is set or `maxTicks` ran; returns the ticks taken (0: never fired).
int ticksUntilFired(float delay, bool ignoreTimeScale, FrameTime frame, int maxTicks) {
    ConcurrentActions actions(countFailure);
    bool fired = false;
    actions.addAction([&] { fired = true; }, delay, ignoreTimeScale);
    for (int tick = 1; tick <= maxTicks; ++tick) {
        actions.tick(frame);
        if (fired) return tick;
    }
    return 0;
}

}  // namespace

TEST(DelayedActions, DelaysCountInScaledOrRealTime) {
    // The first number is scaled game time and the second is real time. A delay of 1.0 takes 4
    // ticks at 0.25 and 8 at 0.125; these fractions are exact in binary, so no rounding shifts the
    // tick.
    const FrameTime paused{0.0f, 0.25f};
    const FrameTime normal{0.25f, 0.25f};
    const FrameTime slow{0.125f, 0.25f};
    struct Case {
        const char* name;
        float delay;
        bool ignoreTimeScale;
        FrameTime frame;
        int firesAtTick;  // 0: never within 1000 ticks
    } cases[] = {
        {"real time runs while paused", 1.0f, true, paused, 4},
        {"game time stops while paused", 1.0f, false, paused, 0},
        {"game time at half speed", 1.0f, false, slow, 8},
        {"real time ignores the scale", 1.0f, true, slow, 4},
        {"zero delay", 0.0f, false, normal, 1},
        {"zero delay while paused", 0.0f, false, paused, 1},
        {"negative delay", -3.0f, false, paused, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ticksUntilFired(c.delay, c.ignoreTimeScale, c.frame, 1000), c.firesAtTick) << c.name;
}

TEST(DelayedActions, SameFrameExpiriesRunInAddOrder) {
    ConcurrentActions actions(countFailure);
    std::vector<std::string> ran;
    actions.addAction([&] { ran.push_back("long"); }, 0.9f, false);
    // Both delays end within the same 1.0 frame. The shorter one would have expired earlier, but
    // the order of adding decides.
    actions.addAction([&] { ran.push_back("short"); }, 0.1f, false);
    actions.addAction([&] { ran.push_back("later"); }, 5.0f, false);
    actions.tick({1.0f, 1.0f});
    EXPECT_EQ(ran, (std::vector<std::string>{"long", "short"}));
}

TEST(DelayedActions, ActionAddedWhileTickingIsCountedDownInTheSameTick) {
    ConcurrentActions actions(countFailure);
    std::vector<std::string> ran;
    actions.addAction(
        [&] {
            ran.push_back("outer");
            actions.addAction([&] { ran.push_back("now"); }, 0.5f, false);
            // The running tick of 1.0 already counts for both new actions: 0.5 is used up at once,
            // while 1.5 leaves 0.5 for the second tick.
            actions.addAction([&] { ran.push_back("next"); }, 1.5f, false);
        },
        0.0f, false);
    actions.tick({1.0f, 1.0f});
    EXPECT_EQ(ran, (std::vector<std::string>{"outer", "now"}));
    actions.tick({1.0f, 1.0f});
    EXPECT_EQ(ran, (std::vector<std::string>{"outer", "now", "next"}));
}

TEST(DelayedActions, ThrowingOrNullActionIsRemovedAndOthersRun) {
    failureCount() = 0;
    ConcurrentActions actions(countFailure);
    int ran = 0;
    actions.addAction([] { throw std::runtime_error("boom"); }, 0.0f, false);
    actions.addAction(nullptr, 0.0f, false);
    actions.addAction([&] { ++ran; }, 0.0f, false);
    actions.tick({});
    // The second tick shows that finished actions are gone: the counter stays at 1, and the
    // throwing action isn't reported again. The null action adds no failure of its own.
    actions.tick({});
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(failureCount(), 1);
}
