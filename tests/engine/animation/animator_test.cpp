/*
 * Plays the controllers of small test prefabs frame by frame and checks the pose, the current
 * state and the events fired. The fixture instantiates one animated object, and `frames` steps the
 * engine at 60 frames a second, so the frame counts in the tests are times. Event handlers leave
 * lines in a shared list that `count` searches, while Tint and Jumper supply a keyed colour and a
 * handler that interferes with playback. The list is cleared once the object is set up, so each
 * test counts from nothing.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "../core/Probe.h"
#include "engine/animation/Animators.h"
#include "engine/tween/Tweens.h"
#include "platform/animation.h"
#include "platform/resources.h"
#include "platform/tween.h"

namespace lq::test {
namespace {

// Allows for the rounding that builds up when time is added frame by frame.
constexpr float kTol = 1e-3f;

// Stands in for a drawing component: a colour through the float hook, alpha by fading.
class Tint : public Component, public AnimatedFloats, public Fadeable {
public:
    static void describe(TypeBuilder<Tint>&) {}
    // The comma expression assigns and then yields true. For any other property name the && stops
    // first, so `v` is untouched and the result is false.
    bool animatedFloat(std::string_view p, float& v) const override { return p == "color.r" && (v = red, true); }
    bool setAnimatedFloat(std::string_view p, float v) override { return p == "color.r" && (red = v, true); }
    float alpha() const override { return alpha_; }
    void setAlpha(float a) override { alpha_ = a; }
    // These starting values are the ones that rebind must bring back.
    float red = 0.25f, alpha_ = 1;
};

// Restarts "Forward" from an event, to check the interrupted pass fires nothing more.
class Jumper : public Component {
public:
    // Events call handlers by name, so the method has to be registered under the name the
    // animation uses.
    static void describe(TypeBuilder<Jumper>& t) { t.handler("Count", &Jumper::Count); }
    void Count(int) {
        // Restarts on the first call and lets later ones pass. Otherwise Forward would restart at
        // its end for ever and never reach Idle.
        if (jumps++ == 0) gameObject().getComponent<Animator>()->play("Forward");
    }
    int jumps = 0;
};

struct Animators : ::testing::Test {
    Animators() {
        // The component types are registered before the prefab is instantiated, because its
        // components are created from their registered names.
        f.engine.registry().add<Tint>("Tint");
        f.engine.registry().add<Jumper>("Jumper");
        f.engine.registry().add<Animator>("Animator");
        engine::installTweens(f.engine);
        engine::installAnimators(f.engine);
        hand = GameObject::instantiate(Resources::loadPrefab("Test/Animated"));
        // The recorded lines start with the object's name, so this is what makes them read
        // "hand:...".
        hand.setName("hand");
        animator = hand.getComponent<Animator>();
        thumb = hand.transform().find("thumb");
        events().clear();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) f.engine.step();
    }
    long count(const std::string& event) const { return std::count(events().begin(), events().end(), event); }

    EngineFixture f;
    GameObject hand;
    Animator* animator = nullptr;
    Transform thumb;
};

TEST_F(Animators, AnEventFiresOnceAtItsTimeByNameEveryPass) {
    ASSERT_EQ(animator->currentState(), "Idle");
    frames(29);  // the event is at 0.5 s: frame 30
    EXPECT_EQ(count("hand:Say idle"), 0);
    frames(1);
    EXPECT_EQ(count("hand:Say idle"), 1);
    // 89 frames in all, one short of the second pass's event at 1.5 s.
    frames(59);
    EXPECT_EQ(count("hand:Say idle"), 1);
    frames(1);  // 1.5 s: the second pass
    EXPECT_EQ(count("hand:Say idle"), 2);
}

TEST_F(Animators, PlayByNameKeysEveryPropertyKindThenGoesOn) {
    animator->play("Forward");
    frames(12);  // 0.2 s
    // The x position reaches 10 at 0.5 s, so a straight line from 0 gives 10 * 0.2 / 0.5 = 4 here.
    EXPECT_NEAR(thumb.localPosition().x, 4, kTol);
    EXPECT_TRUE(thumb.gameObject().activeSelf());
    EXPECT_NEAR(hand.transform().localScale().x, 1.4f, kTol);
    EXPECT_NEAR(hand.getComponent<Tint>()->alpha(), 0.6f, kTol);
    EXPECT_NEAR(hand.getComponent<Tint>()->red, 0.4f, kTol);
    EXPECT_EQ(count("hand:Ping"), 1);  // at time 0
    frames(6);
    EXPECT_FALSE(thumb.gameObject().activeSelf());
    EXPECT_EQ(count("hand:Count 7"), 0);
    frames(12);  // 0.5 s: the end
    // An event at the very end of the state still fires, although the same frame moves on to Idle.
    EXPECT_EQ(count("hand:Count 7"), 1);
    EXPECT_NEAR(thumb.localPosition().x, 10, kTol);
    EXPECT_EQ(animator->currentState(), "Idle");
}

TEST_F(Animators, ATriggerTakesItsTransitionOnce) {
    animator->setTrigger("start");
    frames(1);
    EXPECT_EQ(animator->currentState(), "Forward");
    frames(30);
    EXPECT_EQ(animator->currentState(), "Idle");  // the trigger was used up
}

TEST_F(Animators, RebindRestoresThePoseRecordedAtAwake) {
    animator->play("Forward");
    frames(20);
    animator->rebind();
    // No frame is stepped after rebind, so the pose has to be back at once. The thumb had been
    // switched off at 0.3 s, which makes its active flag part of the check.
    EXPECT_NEAR(thumb.localPosition().x, 3, kTol);
    EXPECT_TRUE(thumb.gameObject().activeSelf());
    EXPECT_NEAR(hand.transform().localScale().x, 1, kTol);
    EXPECT_NEAR(hand.transform().localRotation(), 10, kTol);
    EXPECT_NEAR(hand.getComponent<Tint>()->alpha(), 1, kTol);
    EXPECT_NEAR(hand.getComponent<Tint>()->red, 0.25f, kTol);
    EXPECT_EQ(animator->currentState(), "Idle");
}

TEST_F(Animators, ADisabledAnimatorDoesNotAdvance) {
    animator->setEnabled(false);
    frames(60);
    // In 60 enabled frames the hand would have turned and its event at frame 30 would have fired.
    EXPECT_NEAR(hand.transform().localRotation(), 10, kTol);
    EXPECT_EQ(count("hand:Say idle"), 0);
    animator->setEnabled(true);
    frames(30);  // resumes from time 0
    EXPECT_EQ(count("hand:Say idle"), 1);
    EXPECT_NEAR(hand.transform().localRotation(), 45, kTol);
}

TEST_F(Animators, AHandlerThatRestartsTheStateDropsTheRestOfThePass) {
    hand.addComponent<Jumper>();
    animator->play("Forward");
    frames(30);  // Count runs on Probe and Jumper; Jumper restarts Forward
    EXPECT_EQ(hand.getComponent<Jumper>()->jumps, 1);
    // Forward would normally have given way to Idle at this point. The restart made inside the
    // handler wins over that move.
    EXPECT_EQ(animator->currentState(), "Forward");
    frames(30);
    EXPECT_EQ(hand.getComponent<Jumper>()->jumps, 2);
    // One Ping from the first start and one from the restart, as the event sits at time 0.
    EXPECT_EQ(count("hand:Ping"), 2);
    EXPECT_EQ(animator->currentState(), "Idle");
}

TEST_F(Animators, UnknownNamesLogAndChangeNothing) {
    log::Capture capture;
    animator->play("Nowhere");
    animator->setTrigger("nope");
    frames(1);
    EXPECT_EQ(animator->currentState(), "Idle");
    EXPECT_TRUE(capture.contains("no state 'Nowhere'"));
    EXPECT_TRUE(capture.contains("no transition on trigger 'nope'"));
}

TEST_F(Animators, ABrokenControllerLogsOnceAndStaysStill) {
    log::Capture capture;
    animator->setController("Test/Broken");
    frames(10);
    // With no usable controller there is no current state, and the ten frames add nothing to the
    // single line logged.
    EXPECT_EQ(animator->currentState(), "");
    EXPECT_EQ(capture.lines().size(), 1u);
    EXPECT_TRUE(capture.contains("no state 'Nowhere'"));
    animator->rebind();  // harmless
}

TEST_F(Animators, AMissingPathIsReportedAndSkipped) {
    log::Capture capture;
    animator->setController("Test/Lost");
    frames(2);
    EXPECT_TRUE(capture.contains("nothing at 'missing'"));
    // The curve without a target is dropped, but the state itself goes on playing.
    EXPECT_EQ(animator->currentState(), "A");
}

}  // namespace
}  // namespace lq::test
