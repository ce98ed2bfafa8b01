/*
 * Runs tweens on a real engine and checks where objects are after a given time. The fixture
 * installs the tween system and creates one object; a test starts a tween, advances the engine in
 * fixed frames and then compares a position, scale, rotation or alpha. Most cases use linear
 * easing so that expected values follow by simple proportion, while the curves themselves are
 * tested separately without an engine. Later tests cover handles, callbacks and what happens when
 * a tween or its target goes away midway.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "../core/Probe.h"
#include "engine/tween/Tweens.h"
#include "platform/time.h"
#include "platform/tween.h"

namespace lq::test {
namespace {

// Leaves room for the rounding that builds up over many 1/60 s frames.
constexpr float kTol = 1e-3f;

// The defaults play once; a loop count of -1 repeats without end.
TweenSettings tween(Ease ease, int loops = 1, LoopKind kind = LoopKind::Restart) {
    TweenSettings s;
    s.ease = ease;
    s.loops = loops;
    s.loopKind = kind;
    return s;
}

// A stand-in for the drawing components that will implement Fadeable.
class Fader : public Component, public Fadeable {
public:
    static void describe(TypeBuilder<Fader>&) {}
    float alpha() const override { return alpha_; }
    void setAlpha(float a) override { alpha_ = a; }
    float alpha_ = 1;
};

struct Tweens : ::testing::Test {
    Tweens() {
        f.engine.registry().add<Fader>("Fader");
        // Must come before any tween is started: without it the starters only log and return an
        // empty handle, as the last test shows.
        engine::installTweens(f.engine);
        obj = GameObject::create("moved");
    }
    // Frames of 1/60 s covering `seconds`.
    void run(double seconds) { f.engine.run(seconds); }
    float x() const { return obj.transform().position().x; }

    // Declared before obj so that the engine is built first and destroyed last.
    EngineFixture f;
    GameObject obj;
    const TweenSettings linear = tween(Ease::Linear);
};

struct EaseCase {
    Ease ease;
    float t;
    float expected;
};

TEST(Ease, ValuesAtKnownPoints) {
    // Some values worked by hand: InOutQuad at 0.25 is 2 * 0.25 * 0.25 = 0.125, and OutBounce at
    // 0.2 is 7.5625 * 0.04 = 0.3025. Back and elastic curves leave the 0..1 range on purpose. Out
    // curves mirror their In partners, so OutBack at 0.5 is 1 + 0.0876975.
    const EaseCase cases[] = {
        {Ease::Linear, 0.25f, 0.25f},      {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},      {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.75f, 0.875f},  {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},    {Ease::InOutCubic, 0.25f, 0.0625f},
        {Ease::InSine, 0.5f, 0.292893f},   {Ease::OutSine, 0.5f, 0.707107f},
        {Ease::InOutSine, 0.25f, 0.146447f}, {Ease::InBack, 0.5f, -0.0876975f},
        {Ease::OutBack, 0.5f, 1.0876975f}, {Ease::InOutBack, 0.25f, -0.0996818f},
        {Ease::OutBounce, 0.2f, 0.3025f},  {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::InBounce, 0.5f, 0.234375f}, {Ease::InOutBounce, 0.25f, 0.1171875f},
        {Ease::OutElastic, 0.1f, 1.25f},   {Ease::OutElastic, 0.5f, 1.015625f},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(ease(c.ease, c.t), c.expected, 1e-5f) << "ease " << static_cast<int>(c.ease) << " t " << c.t;
}

TEST(Ease, EveryEaseStartsAtZeroEndsAtOneAndClamps) {
    // Walks the enum by number up to OutElastic, so an ease added after it would not be reached
    // unless this bound moves too.
    for (int e = 0; e <= static_cast<int>(Ease::OutElastic); ++e) {
        const auto kind = static_cast<Ease>(e);
        EXPECT_NEAR(ease(kind, 0), 0, 1e-6f) << e;
        EXPECT_NEAR(ease(kind, 1), 1, 1e-6f) << e;
        EXPECT_NEAR(ease(kind, -1), 0, 1e-6f) << e;
        EXPECT_NEAR(ease(kind, 2), 1, 1e-6f) << e;
    }
}

TEST_F(Tweens, DefaultEaseIsOutQuad) {
    Tween::move(obj, {10, 0, 0}, 1);
    run(0.5);
    // Out-quad at half time is 1 - 0.5 * 0.5 = 0.75, hence 7.5 of 10.
    EXPECT_NEAR(x(), 7.5f, kTol);
    run(0.5);
    EXPECT_NEAR(x(), 10, kTol);
}

// Each case has its own starter and reader, so one loop can test properties of different types.
// The reader picks the axis that the expected number belongs to.
struct PropertyCase {
    const char* name;
    std::function<void(GameObject)> start;  // linear, 1 s
    std::function<float(GameObject)> read;
    float expectedHalfway;
};

TEST_F(Tweens, EachPropertyReachesHalfwayAtHalfTime) {
    const TweenSettings lin = linear;
    // Objects start at local zero under a parent at (100, 100). World moves therefore begin at
    // 100: y goes from 100 to 20 and is at 60 halfway, and x from 100 to 10 is at 55. Local moves
    // begin at 0, so 8 gives 4. Scales begin at 1, which puts a tween to 3 at 2.
    const PropertyCase cases[] = {
        {"move", [&](GameObject o) { Tween::move(o, {10, 20, 0}, 1, lin); },
         [](GameObject o) { return o.transform().position().y; }, 60},
        {"moveX", [&](GameObject o) { Tween::moveX(o, 10, 1, lin); },
         [](GameObject o) { return o.transform().position().x; }, 55},
        {"localMove", [&](GameObject o) { Tween::localMove(o, {0, 8, 0}, 1, lin); },
         [](GameObject o) { return o.transform().localPosition().y; }, 4},
        {"localMoveX", [&](GameObject o) { Tween::localMoveX(o, 37, 1, lin); },
         [](GameObject o) { return o.transform().localPosition().x; }, 18.5f},
        {"localMoveY", [&](GameObject o) { Tween::localMoveY(o, -34, 1, lin); },
         [](GameObject o) { return o.transform().localPosition().y; }, -17},
        {"anchoredMove", [&](GameObject o) { Tween::anchoredMove(o, {0, 300}, 1, lin); },
         [](GameObject o) { return o.transform().anchoredPosition().y; }, 150},
        {"scale", [&](GameObject o) { Tween::scale(o, {3, 1, 1}, 1, lin); },
         [](GameObject o) { return o.transform().localScale().x; }, 2},
        {"scale uniform", [&](GameObject o) { Tween::scale(o, 0.0f, 1, lin); },
         [](GameObject o) { return o.transform().localScale().y; }, 0.5f},
        {"rotate", [&](GameObject o) { Tween::rotate(o, -23, 1, lin); },
         [](GameObject o) { return o.transform().rotation(); }, -11.5f},
        {"fade", [&](GameObject o) { Tween::fade(o.addComponent<Fader>(), 0, 1, lin); },
         [](GameObject o) { return o.getComponent<Fader>()->alpha(); }, 0.5f},
    };
    for (const auto& c : cases) {
        // Under a moved parent, so world and local moves differ.
        GameObject parent = GameObject::create("parent");
        parent.transform().setPosition({100, 100, 0});
        GameObject o = GameObject::create(c.name);
        // Passing false keeps the local position at zero instead of the world position, so the
        // object jumps to the parent's place.
        o.transform().setParent(parent.transform(), false);
        c.start(o);
        run(0.5);
        EXPECT_NEAR(c.read(o), c.expectedHalfway, kTol) << c.name;
    }
}

TEST_F(Tweens, SingleAxisTweensLeaveTheOtherAxes) {
    obj.transform().setLocalPosition({0, 0, 5});
    // Both tweens run together on one object, so each may write only its own axis; writing a whole
    // stored vector would undo the other's progress.
    Tween::localMoveX(obj, 10, 1, linear);
    Tween::localMoveY(obj, -10, 1, linear);
    run(1);
    const Vec3 p = obj.transform().localPosition();
    EXPECT_NEAR(p.x, 10, kTol);
    EXPECT_NEAR(p.y, -10, kTol);
    EXPECT_NEAR(p.z, 5, kTol);
}

TEST_F(Tweens, RotateTakesTheShorterWay) {
    obj.transform().setRotation(170);
    Tween::rotate(obj, -170, 1, linear);
    run(0.5);
    // From 170 to -170 the short way is 20 degrees through 180, not 340 through 0. Halfway may
    // read as 180 or -180, and the cosine is -1 for both.
    EXPECT_NEAR(std::cos(obj.transform().rotation() * 3.14159265f / 180), -1, kTol);
}

struct LoopCase {
    LoopKind kind;
    int loops;
    double at;
    float expectedX;
    bool stillActive;
};

TEST_F(Tweens, LoopKindsAndCounts) {
    // Restart at 1.5 is halfway through its second loop, so 5. Yoyo runs odd loops backwards: at
    // 10.25 it is in loop 10, counted from 0, going forward at 2.5, and at 11.25 it is coming back
    // at 7.5. Two yoyo loops end at the start value. Incremental adds the full distance per loop,
    // so 1.5 gives 10 + 5.
    const LoopCase cases[] = {
        {LoopKind::Restart, 2, 1.5, 5, true},      {LoopKind::Restart, 2, 2.0, 10, false},
        {LoopKind::Yoyo, 2, 1.25, 7.5, true},      {LoopKind::Yoyo, 2, 2.0, 0, false},
        {LoopKind::Yoyo, -1, 10.25, 2.5, true},    {LoopKind::Yoyo, -1, 11.25, 7.5, true},
        {LoopKind::Incremental, 3, 1.5, 15, true}, {LoopKind::Incremental, 3, 3.0, 30, false},
        {LoopKind::Incremental, -1, 5.5, 55, true},
    };
    for (const auto& c : cases) {
        GameObject o = GameObject::create("looped");
        const TweenHandle h = Tween::move(o, {10, 0, 0}, 1, tween(Ease::Linear, c.loops, c.kind));
        run(c.at);
        EXPECT_NEAR(o.transform().position().x, c.expectedX, kTol) << static_cast<int>(c.kind) << " x" << c.loops << " @" << c.at;
        EXPECT_EQ(h.isActive(), c.stillActive) << static_cast<int>(c.kind) << " x" << c.loops << " @" << c.at;
        // Stops the endless cases before the next one runs. For a tween that has already finished
        // this does nothing.
        h.kill();
    }
}

TEST_F(Tweens, YoyoMirrorsTheEaseOnTheWayBack) {
    Tween::move(obj, {10, 0, 0}, 1).loops(2, LoopKind::Yoyo);
    run(1.5);
    EXPECT_NEAR(x(), 7.5f, kTol);  // out-quad at 0.5, played backwards
}

TEST_F(Tweens, DelayWaitsAndTheStartIsReadAfterIt) {
    Tween::move(obj, {10, 0, 0}, 1, linear).delay(0.5f);
    run(0.25);
    EXPECT_NEAR(x(), 0, kTol);
    obj.transform().setPosition({2, 0, 0});  // moved while the tween waits
    // Uses up the last 0.25 s of delay and then 0.5 s of the tween. The start value was read when
    // the delay ended, so x is halfway from 2 to 10, which is 6.
    run(0.75);
    EXPECT_NEAR(x(), 6, kTol);
    run(0.5);
    EXPECT_NEAR(x(), 10, kTol);
}

TEST_F(Tweens, RealTimeIgnoresTheTimeScale) {
    GameObject real = GameObject::create("real");
    Tween::move(obj, {10, 0, 0}, 1, linear);
    Tween::move(real, {10, 0, 0}, 1, linear).realTime();
    Time::setTimeScale(0);
    run(0.5);
    EXPECT_NEAR(x(), 0, kTol);
    EXPECT_NEAR(real.transform().position().x, 5, kTol);
    // The scale is set through a static call, so it is put back rather than left at zero.
    Time::setTimeScale(1);
}

TEST_F(Tweens, OnCompleteRunsOnceAfterTheLastLoop) {
    int calls = 0;
    const TweenHandle h = Tween::move(obj, {10, 0, 0}, 1).loops(2).onComplete([&] {
        ++calls;
        EXPECT_NEAR(x(), 10, kTol);  // the final value is written first
    });
    // At 1.5 s the first loop is over and the second is under way, so the callback must not have
    // run yet.
    run(1.5);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(Tween::isTweening(obj));
    run(1.5);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(h.isActive());
    EXPECT_FALSE(Tween::isTweening(obj));
}

TEST_F(Tweens, KillStopsWithoutCallbackAndLeavesTheValue) {
    bool called = false;
    const TweenHandle h = Tween::move(obj, {10, 0, 0}, 1, linear).onComplete([&] { called = true; });
    run(0.5);
    Tween::kill(h);
    run(1);
    EXPECT_NEAR(x(), 5, kTol);
    EXPECT_FALSE(called);
    EXPECT_FALSE(h.isActive());
    Tween::kill(h);  // twice: harmless
}

TEST_F(Tweens, KillAllStopsEveryTweenOfTheObjectFadesIncluded) {
    GameObject other = GameObject::create("other");
    Tween::move(obj, {10, 0, 0}, 1);
    Tween::scale(obj, 2.0f, 1);
    Tween::fade(obj.addComponent<Fader>(), 0, 1);
    const TweenHandle kept = Tween::move(other, {10, 0, 0}, 1);
    // Counts the move, the scale and the fade. The fade's target is a component, yet it belongs to
    // the object that owns that component.
    EXPECT_EQ(Tween::killAll(obj), 3);
    EXPECT_FALSE(Tween::isTweening(obj));
    EXPECT_TRUE(kept.isActive());
    // Nothing advances after the kill, so position and alpha keep their starting values.
    run(0.5);
    EXPECT_NEAR(x(), 0, kTol);
    EXPECT_NEAR(obj.getComponent<Fader>()->alpha(), 1, kTol);
}

TEST_F(Tweens, ACallbackKillingALaterTweenStopsItInTheSameFrame) {
    GameObject other = GameObject::create("other");
    TweenHandle later;
    // The handle is captured by reference because it is assigned only on the next line. A tween of
    // zero length completes in the first step, not on creation, so the callback sees the assigned
    // handle.
    Tween::move(obj, {1, 0, 0}, 0).onComplete([&] { later.kill(); });
    later = Tween::move(other, {10, 0, 0}, 10, linear);
    f.engine.step();
    EXPECT_FALSE(later.isActive());
    // Still exactly at the start: the killed tween did not get even the frame in which the
    // callback ran.
    EXPECT_NEAR(other.transform().position().x, 0, kTol);
}

TEST_F(Tweens, ATweenEndsSilentlyWithItsTarget) {
    bool called = false;
    const TweenHandle h = Tween::move(obj, {10, 0, 0}, 1).onComplete([&] { called = true; });
    GameObject faded = GameObject::create("faded");
    auto* fader = faded.addComponent<Fader>();
    const TweenHandle fade = Tween::fade(fader, 0, 1);
    run(0.25);
    GameObject::destroy(obj);
    // Destroying just the component is enough to end its fade, while its object lives on.
    GameObject::destroy(fader);
    // Runs well past both durations, so a late completion would show.
    run(2);
    EXPECT_FALSE(h.isActive());
    EXPECT_FALSE(fade.isActive());
    EXPECT_FALSE(called);
}

TEST_F(Tweens, ACallbackStartsTheNextTweenFromWhereTheFirstEnded) {
    TweenHandle back;
    // Starts a tween while the system is advancing tweens, so adding one from a callback has to
    // work. Its start value is read after the first tween has written its final 10.
    Tween::move(obj, {10, 0, 0}, 1, linear).onComplete([&] { back = Tween::move(obj, {0, 0, 0}, 1, linear); });
    run(1);
    EXPECT_NEAR(x(), 10, kTol);
    EXPECT_TRUE(back.isActive());
    run(0.5);
    EXPECT_NEAR(x(), 5, kTol);  // the new tween first advanced in the frame after
    run(0.5);
    EXPECT_NEAR(x(), 0, kTol);
}

TEST_F(Tweens, ZeroSecondsJumpsAndCompletes) {
    int calls = 0;
    // With no duration, an endless loop count could never be used up, so the tween must jump to
    // its end value and complete once.
    Tween::scale(obj, 2.0f, 0, tween(Ease::OutQuad, -1)).onComplete([&] { ++calls; });
    f.engine.step();
    EXPECT_NEAR(obj.transform().localScale().x, 2, kTol);
    EXPECT_EQ(calls, 1);
}

// Uses the bare engine fixture, since Tweens would install the system. Calling a starter too early
// must not crash, and the handle it returns can still be queried.
TEST(TweensNotInstalled, StartersLogAndReturnAnEmptyHandle) {
    EngineFixture f;
    log::Capture capture;
    const TweenHandle h = Tween::move(GameObject::create("x"), {1, 0, 0}, 1);
    EXPECT_FALSE(h.isActive());
    EXPECT_TRUE(capture.contains("tweens are not installed"));
}

}  // namespace
}  // namespace lq::test
