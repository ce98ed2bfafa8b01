// The `shot` line: the frame buffer as last drawn, as a PNG under the out folder.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "app/Script.h"
#include "app/ScriptRunner.h"
#include "engine/draw/DrawFixture.h"
#include "platform/log.h"
#include "platform/texture.h"
#include "temp_dir.h"

namespace lq::app {
namespace {

// An 8 x 4 screen on blue with a red 2 x 2 sprite in its lower-left corner.
class ScriptShot : public ::testing::Test {
protected:
    void SetUp() override {
        draw_.camera->backgroundColor = {0, 0, 1, 1};
        // With the camera in the middle of an 8 x 4 screen, world (-4, -2) is the lower-left
        // corner, so the sprite covers the first two columns of the bottom two rows.
        red_ = test::DrawFixture::drawer("red", test::DrawFixture::plain(2, 2, {1, 0, 0, 1}), -4, -2);
    }

    RunResult run(const std::string& text) {
        std::string error;
        const auto script = parseScript(text, "t.script", error);
        EXPECT_TRUE(script) << error;
        // The expectation above records the parse error but does not stop the test. Returning a
        // failed result here keeps the empty script from being dereferenced and lets the caller's
        // ASSERT end the test.
        if (!script) return {false, 0, error};
        // The runner is new for each call but the engine is the fixture's, so a frame drawn by one
        // run is still there for a shot in the next.
        return ScriptRunner(draw_.engine, {dir_.path() / "out", {}, {}, {}}).run(*script);
    }

    // The file's pixels as rows of letters, top row first (DrawFixture::rows' letters).
    std::vector<std::string> rowsOf(const std::string& relative) {
        std::ifstream in(dir_.path() / "out" / relative, std::ios::binary);
        const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
        const Texture2D picture = decodePng(bytes);
        EXPECT_EQ(picture.width(), 8);
        EXPECT_EQ(picture.height(), 4);
        std::vector<std::string> rows;
        // Pixel row 0 is the bottom of the picture, so counting down puts the top row first.
        for (int y = picture.height() - 1; y >= 0; --y) {
            std::string row;
            for (int x = 0; x < picture.width(); ++x) {
                const Color c = picture.getPixel(x, y);
                // The comparison is exact: 0 and 1 survive 8-bit PNG storage unchanged, and a
                // blended or wrong colour shows up as '?'.
                row += c.r == 1 && c.g == 0 && c.b == 0   ? 'R'
                       : c.r == 0 && c.g == 0 && c.b == 1 ? 'B'
                       : c.r == 0 && c.g == 0 && c.b == 0 ? '.'
                                                          : '?';
            }
            rows.push_back(row);
        }
        return rows;
    }

    test::DrawFixture draw_{8, 4};
    SpriteRenderer* red_ = nullptr;
    test::TempDir dir_;
};

TEST_F(ScriptShot, WritesTheDrawnFrameAtTheScreensSize) {
    ASSERT_TRUE(run("wait 0.02\nshot sub/frame.png").ok);
    EXPECT_EQ(rowsOf("sub/frame.png"),
              (std::vector<std::string>{"BBBBBBBB", "BBBBBBBB", "RRBBBBBB", "RRBBBBBB"}));
}

TEST_F(ScriptShot, ShowsTheLastDrawnFrameNotTheSceneSinceThen) {
    // The first shot comes before any frame, so it saves the buffer still black rather than the
    // blue background.
    ASSERT_TRUE(run("shot before.png\nwait 0.02").ok);
    // A shot that drew the scene itself would show the red square away from its corner.
    red_->gameObject().transform().setLocalPosition({2, 0, 0});  // not drawn yet
    ASSERT_TRUE(run("shot after.png").ok);
    EXPECT_EQ(rowsOf("before.png"), (std::vector<std::string>(4, "........")));
    EXPECT_EQ(rowsOf("after.png"),
              (std::vector<std::string>{"BBBBBBBB", "BBBBBBBB", "RRBBBBBB", "RRBBBBBB"}));
}

TEST_F(ScriptShot, AFileThatCannotBeWrittenFailsTheLine) {
    // A plain file sits where the shot needs a folder, so the path below it cannot be created.
    dir_.write("out/taken", "a file, not a folder");
    log::Capture log;
    const RunResult result = run("shot taken/frame.png");
    EXPECT_FALSE(result.ok);
    EXPECT_TRUE(log.contains("t.script:1: shot taken/frame.png: "));
    EXPECT_TRUE(log.contains("taken/frame.png: cannot be written"));
}

}  // namespace
}  // namespace lq::app
