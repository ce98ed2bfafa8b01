/*
 * Drives delayed calls and routines through an engine stepped one frame at a time and compares
 * what ran, and on which frame, with an exact list. A Timed component writes each call or routine
 * step with the current frame count to the shared event record, and the fixture starts every test
 * with that record empty. Delays are chosen as multiples of 1/60 s, the length of one step, so a
 * delay converts directly to a frame number. The tests also set the two mechanisms apart:
 * deactivating an object leaves its delayed calls pending but ends its routines.
 */
#include <gtest/gtest.h>

#include "Probe.h"
#include "platform/time.h"

namespace lq::test {
namespace {

using Events = std::vector<std::string>;

// A component whose routines and delayed calls write to the event record.
class Timed : public Component {
public:
    static void describe(TypeBuilder<Timed>& t) {
        // Calls are scheduled by these strings, so a method must be registered here before invoke
        // can find it. Arg is registered although it takes an int, so that the refusal of handlers
        // with arguments can be told from that of an unknown name.
        t.handler("A", &Timed::A).handler("B", &Timed::B).handler("Tick", &Timed::Tick).handler("Arg", &Timed::Arg);
    }
    void A() { events().push_back("A@" + std::to_string(Time::frameCount())); }
    void B() { events().push_back("B@" + std::to_string(Time::frameCount())); }
    void Tick() {
        events().push_back("Tick@" + std::to_string(Time::frameCount()));
        // Cancels from inside the call itself, so the scheduler must cope with an entry removed
        // while it is running.
        if (++ticks == 3) cancelInvoke("Tick");
    }
    void Arg(int) {}

    // Both parameters are taken by value because a coroutine keeps its own copies across
    // suspension; a reference to the caller's temporary would dangle after the first wait.
    Routine waits(RoutineWait first, std::string name) {
        events().push_back(name + " begins@" + std::to_string(Time::frameCount()));
        // The variant is unpacked by hand because co_await needs the concrete wait type; get_if
        // points into the coroutine's own copy, so it stays valid while waiting.
        if (auto* s = std::get_if<WaitSeconds>(&first)) co_await *s;
        else if (auto* r = std::get_if<WaitRealSeconds>(&first)) co_await *r;
        else if (std::holds_alternative<EndOfFrame>(first)) co_await EndOfFrame{};
        else co_await NextFrame{};
        events().push_back(name + " resumed@" + std::to_string(Time::frameCount()));
    }
    Routine forever() {
        for (;;) {
            events().push_back("loop@" + std::to_string(Time::frameCount()));
            co_await NextFrame{};
        }
    }
    int ticks = 0;
};

struct Scheduling : ::testing::Test {
    Scheduling() {
        // The type is registered before addComponent asks the engine for it.
        f.engine.registry().add<Timed>("Timed");
        obj = GameObject::create("timed");
        timed = obj.addComponent<Timed>();
        events().clear();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) f.engine.step();
    }
    // Declared first so that the engine is built before the object is made and destroyed after the
    // handle to it.
    EngineFixture f;
    GameObject obj;
    Timed* timed = nullptr;
};

TEST_F(Scheduling, DelayedCallRunsAfterItsObjectWasDeactivated) {
    timed->invoke("A", 0.05f);  // 3 frames of 1/60 s
    // Deactivation comes after scheduling and must not cancel the call: 0.05 s is three steps, so
    // it still runs on frame 3.
    obj.setActive(false);
    frames(4);
    EXPECT_EQ(events(), (Events{"A@3"}));
}

TEST_F(Scheduling, CallsDueTogetherRunInSchedulingOrder) {
    timed->invoke("B", 0.1f);
    timed->invoke("A", 0.1f);
    timed->invoke("B", 0.0f);  // zero delay: the next frame, not now
    EXPECT_TRUE(events().empty());
    // 0.1 s is six steps, so the first two calls share frame 6 and keep the order B, A in which
    // they were made. The zero delay, though scheduled last, runs on frame 1.
    frames(7);
    EXPECT_EQ(events(), (Events{"B@1", "B@6", "A@6"}));
}

TEST_F(Scheduling, CancelAndPendingTest) {
    timed->invoke("A", 1.0f);
    timed->invoke("B", 1.0f);
    EXPECT_TRUE(timed->isInvoking("A"));
    timed->cancelInvoke("A");
    EXPECT_FALSE(timed->isInvoking("A"));
    EXPECT_TRUE(timed->isInvoking("B"));
    // Without a name this cancels every call left on the component, here B. The 70 frames that
    // follow go past the 60 that one second takes, so a surviving call would show.
    timed->cancelInvoke();
    frames(70);
    EXPECT_TRUE(events().empty());
}

TEST_F(Scheduling, RepeatingCallStopsWhenItCancelsItself) {
    // The first argument after the name is the delay to the first call, the second the interval:
    // frame 1, then every two frames, 3 and 5. The third call cancels the rest, so frame 7 stays
    // silent.
    timed->invokeRepeating("Tick", 1.0f / 60, 2.0f / 60);
    frames(10);
    EXPECT_EQ(events(), (Events{"Tick@1", "Tick@3", "Tick@5"}));
}

TEST_F(Scheduling, TimeScaleZeroHoldsGameTimeButNotRealTime) {
    timed->invoke("A", 0.05f);
    timed->startRoutine(timed->waits(WaitRealSeconds{0.05f}, "real"));
    Time::setTimeScale(0);
    frames(10);
    EXPECT_EQ(events(), (Events{"real begins@0", "real resumed@3"}));
    Time::setTimeScale(1);
    // Frames are still counted while game time stands still, so the ten held frames add nothing to
    // the call's delay; its three steps only begin here and it runs on 10 + 3 = 13.
    frames(3);
    EXPECT_EQ(events().back(), "A@13");
}

TEST_F(Scheduling, MissingOrArgumentHandlerIsRefused) {
    log::Capture capture;
    timed->invoke("Nope", 0);
    timed->invoke("Arg", 0);
    EXPECT_TRUE(capture.contains("Trying to Invoke method: Timed.Nope couldn't be called."));
    EXPECT_TRUE(capture.contains("Timed.Arg couldn't be called"));
    // Refusal happens when invoke is called, not when the call falls due, so nothing is ever
    // queued.
    EXPECT_EQ(f.engine.scheduler().pendingCalls(), 0u);
}

TEST_F(Scheduling, DestroyedComponentDropsItsCalls) {
    timed->invoke("A", 0.05f);
    GameObject::destroy(obj);
    frames(5);
    EXPECT_TRUE(events().empty());
    EXPECT_EQ(f.engine.scheduler().pendingCalls(), 0u);
}

struct WaitCase {
    const char* name;
    RoutineWait wait;
    int framesBefore;  // frames stepped before the routine starts
    Events expected;
};

// Reuses the fixture above for a parameterized suite; WithParamInterface adds GetParam to a class
// that is already a test fixture.
class RoutineWaits : public Scheduling, public ::testing::WithParamInterface<WaitCase> {};

TEST_P(RoutineWaits, ResumeOnTheRightFrame) {
    frames(GetParam().framesBefore);
    // The routine runs at once up to its first wait, which is why "begins" carries the number of
    // frames already stepped.
    timed->startRoutine(timed->waits(GetParam().wait, "r"));
    frames(4);
    EXPECT_EQ(events(), GetParam().expected);
}

// GoogleTest finds this by argument-dependent lookup and prints the case name in failures instead
// of raw bytes.
void PrintTo(const WaitCase& c, std::ostream* os) { *os << c.name; }

// The names become part of the test names, so they may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Engine, RoutineWaits,
    ::testing::Values(WaitCase{"NextFrame", NextFrame{}, 1, {"r begins@1", "r resumed@2"}},
                      WaitCase{"Seconds", WaitSeconds{2.0f / 60}, 0, {"r begins@0", "r resumed@2"}},
                      WaitCase{"ZeroSecondsIsNextFrame", WaitSeconds{0}, 0, {"r begins@0", "r resumed@1"}},
                      WaitCase{"EndOfFrameOutsideAFrameIsTheNextOne", EndOfFrame{}, 0, {"r begins@0", "r resumed@1"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Scheduling, RoutineWaitUntilChecksOncePerFrame) {
    bool open = false;
    int checks = 0;
    // The closure must stay alive while the routine is suspended: captures live in the lambda
    // object, not in the coroutine's frame, so it is a named local and not a temporary.
    auto routine = [&]() -> Routine {
        co_await WaitUntil{[&] {
            ++checks;
            return open;
        }};
        events().push_back("opened@" + std::to_string(Time::frameCount()));
    };
    timed->startRoutine(routine());
    frames(3);
    open = true;
    frames(2);
    // Frames 1 to 3 find the condition false and frame 4 finds it true; there is no check at the
    // start, which would make five, and none on frame 5.
    EXPECT_EQ(checks, 4);
    EXPECT_EQ(events(), (Events{"opened@4"}));
}

TEST_F(Scheduling, RoutinesEndWithDeactivationAndDestruction) {
    timed->startRoutine(timed->forever());
    frames(2);
    obj.setActive(false);
    frames(2);
    obj.setActive(true);  // a deactivated routine does not come back
    frames(2);
    EXPECT_EQ(events(), (Events{"loop@0", "loop@1", "loop@2"}));

    events().clear();
    timed->startRoutine(timed->forever());
    GameObject::destroy(obj);  // the object lives to the end of the next frame's updates
    frames(3);
    // Starting logs frame 6 at once, and the doomed object still gets one resume on frame 7 before
    // it goes.
    EXPECT_EQ(events(), (Events{"loop@6", "loop@7"}));
    EXPECT_EQ(f.engine.scheduler().runningRoutines(), 0u);
}

TEST_F(Scheduling, RoutineThatDeactivatesItsOwnObjectStopsAtItsNextWait) {
    auto routine = [this]() -> Routine {
        // Runs inside startRoutine, so the object becomes inactive while its routine is executing;
        // the code up to the next co_await still completes.
        obj.setActive(false);
        events().push_back("after deactivation");
        co_await NextFrame{};
        events().push_back("never");
    };
    timed->startRoutine(routine());
    frames(3);
    EXPECT_EQ(events(), (Events{"after deactivation"}));
    EXPECT_EQ(f.engine.scheduler().runningRoutines(), 0u);
}

TEST_F(Scheduling, RoutineOnInactiveObjectIsRefused) {
    obj.setActive(false);
    log::Capture capture;
    EXPECT_FALSE(timed->startRoutine(timed->forever()));
    EXPECT_TRUE(capture.contains("Coroutine couldn't be started"));
}

TEST_F(Scheduling, ThrowingRoutineEndsAlone) {
    auto bad = []() -> Routine {
        co_await NextFrame{};
        throw std::runtime_error("bad routine");
    };
    log::Capture capture;
    timed->startRoutine(bad());
    timed->startRoutine(timed->forever());
    frames(2);
    EXPECT_TRUE(capture.contains("routine threw: bad routine"));
    // The exception is logged and ends only its own routine on frame 1; the endless one started
    // beside it is the one still counted.
    EXPECT_EQ(f.engine.scheduler().runningRoutines(), 1u);
}

}  // namespace
}  // namespace lq::test
