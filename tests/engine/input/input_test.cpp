/*
 * Checks what the Input functions report while an engine with the input system steps frame by
 * frame. Events put in the queue are not visible at once: step() applies them in its Input phase,
 * and the state then holds until the next step. Tests therefore feed the queue, step, and only
 * then read. Two tests leave the input system out and check the results without it.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/input/InputSystem.h"
#include "engine/input/input_summary.h"
#include "platform/log.h"

namespace lq::engine {
namespace {

class InputTest : public testing::Test {
protected:
    void SetUp() override { installInput(engine_); }
    // current() is used without a null check, so this works only after installInput() has run.
    InputQueue& queue() { return InputSystem::current()->queue(); }

    Engine engine_;
};

TEST_F(InputTest, EventsShowFromTheNextFramesInputPhaseAndStayFixedWithinIt) {
    std::vector<std::string> seenInUpdate;
    // Registered after the input system, so it runs after this frame's events are applied;
    // what it feeds shows only a frame later.
    engine_.addSystem(Phase::Input, [this] { queue().fingerMove(1, {50, 50}); });
    // Sampled in a later phase, when both Input systems have run, so a move that leaked into the
    // same frame would show here.
    engine_.addSystem(Phase::Animation, [&] { seenInUpdate.push_back(test::inputSummary()); });

    queue().fingerDown(1, {10, 20});
    EXPECT_EQ(Input::touchCount(), 0);
    engine_.step();
    // The second step applies the move fed during the first, so the touch goes from 10,20 to
    // 50,50.
    engine_.step();
    EXPECT_EQ(seenInUpdate, (std::vector<std::string>{"Began#0@10,20 | down held | 10,20",
                                                      "Moved#0@50,50 | held | 50,50"}));
}

TEST_F(InputTest, TheBackKeyReadsReleasedOnTheFrameItComesUp) {
    queue().keyDown(KeyCode::Escape);
    engine_.step();
    EXPECT_TRUE(Input::getKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::getKey(KeyCode::Escape));
    // backPressed() follows the release of the key, not the press.
    EXPECT_FALSE(Input::backPressed());
    queue().keyUp(KeyCode::Escape);
    engine_.step();
    EXPECT_TRUE(Input::backPressed());
    EXPECT_FALSE(Input::getKey(KeyCode::Escape));
    engine_.step();
    EXPECT_FALSE(Input::backPressed());
}

TEST_F(InputTest, OnlyButtonZeroMirrorsTheTouch) {
    queue().fingerDown(1, {1, 1});
    engine_.step();
    EXPECT_TRUE(Input::getMouseButtonDown(0));
    for (int button : {1, 2, -1}) {
        EXPECT_FALSE(Input::getMouseButtonDown(button));
        EXPECT_FALSE(Input::getMouseButton(button));
    }
}

TEST_F(InputTest, AMissingTouchIsNeutralAndLogged) {
    log::Capture log;
    queue().fingerDown(1, {1, 1});
    engine_.step();
    // With one touch only index 0 exists: 1 is just past the end and -1 lies before it.
    for (int index : {1, -1}) {
        const Touch t = Input::getTouch(index);
        EXPECT_EQ(t.fingerId, -1);
        EXPECT_EQ(t.phase, TouchPhase::Stationary);
        EXPECT_EQ(test::showPoint(t.position), "0,0");
    }
    EXPECT_TRUE(log.contains("input: no touch 1 (touch count 1)"));
    EXPECT_TRUE(log.contains("input: no touch -1"));
}

TEST(InputWithoutSystem, ReadsNothing) {
    Engine engine;
    engine.step();
    EXPECT_EQ(InputSystem::current(), nullptr);
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_FALSE(Input::getMouseButton(0));
    EXPECT_FALSE(Input::backPressed());
}

TEST(ScreenPositionOf, DefaultsToTheWorldPositionAsPixels) {
    Engine engine;
    GameObject object = GameObject::create("Nail");
    object.transform().setPosition({120, 340, 5});
    // The z of 5 is dropped, and x and y are taken as pixels.
    const std::optional<Vec2> p = screenPositionOf(object);
    ASSERT_TRUE(p);
    EXPECT_EQ(test::showPoint(*p), "120,340");
    GameObject::destroy(object);
    engine.step();
    // Once the object is destroyed and a step has passed, the result is empty rather than the old
    // position.
    EXPECT_FALSE(screenPositionOf(object));
}

}  // namespace
}  // namespace lq::engine
