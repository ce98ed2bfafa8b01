/*
 * Runs touch and key script lines against an engine and compares what lq::Input reports, frame by
 * frame. The fixture adds a recorder to the engine's input phase, so a frame stepped by
 * ScriptRunner leaves one entry in each of two lists, which the tests then compare. Lines that
 * name an object turn it into a screen point through engine::screenPositionOf, a global hook that
 * a test may replace and TearDown puts back.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/Script.h"
#include "app/ScriptRunner.h"
#include "engine/Engine.h"
#include "engine/input/InputSystem.h"
#include "engine/input/input_summary.h"
#include "platform/log.h"
#include "platform/scene.h"

namespace lq::app {
namespace {

// Records what lq::Input reports on every frame a script runs.
class ScriptInput : public ::testing::Test {
protected:
    void SetUp() override {
        // Input goes in before the recorder below, which reads it.
        engine::installInput(engine_);
        engine_.addSystem(engine::Phase::Input, [this] {
            frames_.push_back(test::inputSummary());
            // One string a frame: "down" when the key goes down, "up" when back is reported, empty
            // when neither happens.
            backKey_.push_back(std::string(Input::getKeyDown(KeyCode::Escape) ? "down" : "") +
                               (Input::backPressed() ? "up" : ""));
        });
        // With the default hook the world position is the screen point, so a touch on Brush lands
        // at 100,200 and one on Nail at 400,800.
        place("Brush", {100, 200});
        place("Nail", {400, 800});
    }
    void TearDown() override { engine::screenPositionOf = engine::worldPositionAsScreen; }

    static GameObject place(const char* name, Vec3 position) {
        GameObject object = GameObject::create(name);
        object.transform().setPosition(position);
        return object;
    }
    RunResult run(const std::string& text) {
        std::string error;
        const auto script = parseScript(text, "t.script", error);
        EXPECT_TRUE(script) << error;
        if (!script) return {false, 0, error};
        return ScriptRunner(engine_, {}).run(*script);
    }

    engine::Engine engine_;
    std::vector<std::string> frames_;
    std::vector<std::string> backKey_;
    log::Capture log_;
};

// Each line's touch begins on its first frame and ends on its last, and the line is done
// once that last frame has run: the next line starts with no touch.
TEST_F(ScriptInput, TouchLinesGiveTheirTouchFrameByFrame) {
    // Each string is one frame: the touch's phase and point, then the button state, then the point
    // again. A drag of 0.05 seconds makes 0.05 * 60 = 3 moves of 10,20 each, with one frame before
    // them for Began and one after for Ended. 0.0334 seconds are 2.004 frames and give 2 moves,
    // not 3.
    const struct {
        const char* line;
        std::vector<std::string> frames;
    } cases[] = {
        {"tap 100 200", {"Began#0@100,200 | down held | 100,200", "Ended#0@100,200 | up | 100,200"}},
        {"drag 0 0 30 60 0.05",  // three frames of moves, linear
         {"Began#0@0,0 | down held | 0,0", "Moved#0@10,20 | held | 10,20", "Moved#0@20,40 | held | 20,40",
          "Moved#0@30,60 | held | 30,60", "Ended#0@30,60 | up | 30,60"}},
        {"drag 0 0 8 0 0",  // no time still moves once
         {"Began#0@0,0 | down held | 0,0", "Moved#0@8,0 | held | 8,0", "Ended#0@8,0 | up | 8,0"}},
        {"tap-object Brush", {"Began#0@100,200 | down held | 100,200", "Ended#0@100,200 | up | 100,200"}},
        {"drag-object Brush 100 300 0.0334",
         {"Began#0@100,200 | down held | 100,200", "Moved#0@100,250 | held | 100,250",
          "Moved#0@100,300 | held | 100,300", "Ended#0@100,300 | up | 100,300"}},
        {"drag-object-to Brush Nail 0.0167",
         {"Began#0@100,200 | down held | 100,200", "Moved#0@400,800 | held | 400,800",
          "Ended#0@400,800 | up | 400,800"}},
    };
    for (const auto& c : cases) {
        // The extra step at the end of the loop records a frame too, so the list is emptied before
        // the next line runs.
        frames_.clear();
        EXPECT_TRUE(run(c.line).ok) << c.line;
        EXPECT_EQ(frames_, c.frames) << c.line;
        engine_.step();
        EXPECT_EQ(Input::touchCount(), 0) << c.line;
    }
}

TEST_F(ScriptInput, KeyBackPressesOnTheFirstFrameAndReleasesOnTheSecond) {
    EXPECT_TRUE(run("key back").ok);
    // Exactly two entries: the line ends with the release and steps no further frame.
    EXPECT_EQ(backKey_, (std::vector<std::string>{"down", "up"}));
}

TEST_F(ScriptInput, ObjectsAreFoundWhereTheScreenPositionHookSays) {
    // Halves world positions, so Brush at 100,200 is touched at 50,100, and gives Nail no
    // position, as for an object that is not on the screen.
    engine::screenPositionOf = [](GameObject object) -> std::optional<Vec2> {
        if (object.name() == "Nail") return std::nullopt;
        const Vec3 p = object.transform().position();
        return Vec2{p.x / 2, p.y / 2};
    };
    EXPECT_TRUE(run("tap-object Brush").ok);
    EXPECT_EQ(frames_.front(), "Began#0@50,100 | down held | 50,100");
    const RunResult r = run("drag-object-to Brush Nail 1");
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.error, "t.script:1: drag-object-to Brush Nail 1: 'Nail' has no screen position");
}

TEST_F(ScriptInput, ObjectLinesFailWithoutTouchingWhenTheObjectIsNotUp) {
    // The object exists but is inactive, and the line must report it just like a name that is not
    // there.
    place("Hidden", {0, 0}).setActive(false);
    const struct {
        const char* line;
        const char* error;
    } cases[] = {
        {"tap-object Ghost", "t.script:1: tap-object Ghost: no active object 'Ghost'"},
        {"drag-object Hidden 1 1 1", "t.script:1: drag-object Hidden 1 1 1: no active object 'Hidden'"},
        {"drag-object-to Brush Ghost 1",
         "t.script:1: drag-object-to Brush Ghost 1: no active object 'Ghost'"},
    };
    for (const auto& c : cases) {
        frames_.clear();
        const RunResult r = run(c.line);
        EXPECT_FALSE(r.ok) << c.line;
        EXPECT_EQ(r.error, c.error);
        // No frame was recorded, so the line failed before stepping the engine. For the drag from
        // Brush to Ghost this means that both ends are looked up before the touch begins.
        EXPECT_TRUE(frames_.empty()) << c.line;
    }
    // One more frame shows that the failed lines left no touch waiting to begin.
    engine_.step();
    EXPECT_EQ(Input::touchCount(), 0);
}

// Uses a bare engine instead of the fixture, whose SetUp installs input. The line parses without
// trouble; the error comes only from running it.
TEST(ScriptInputMissing, TouchLinesFailWhenTheEngineHasNoInput) {
    log::Capture log;
    engine::Engine engine;
    std::string error;
    const auto script = parseScript("tap 1 1", "t.script", error);
    ASSERT_TRUE(script) << error;
    const RunResult r = ScriptRunner(engine, {}).run(*script);
    EXPECT_EQ(r.error, "t.script:1: tap 1 1: the engine has no input installed");
}

}  // namespace
}  // namespace lq::app
