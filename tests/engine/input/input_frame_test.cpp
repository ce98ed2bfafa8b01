/*
 * Feeds raw finger, mouse and key events to an InputFrame one frame at a time and checks the
 * touches, mouse button and keys it reports. advance() applies a frame's events up to the first
 * that would change a touch or key a second time, and returns that one and all after it. The
 * caller has to pass these back ahead of the next frame's new events, which run() does before
 * turning each frame into text. A test is then mostly a table of events per frame and the line
 * expected for each. Events name fingers by arbitrary numbers such as 7 or 50, while touches carry
 * small ids counted from 0.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/InputQueue.h"
#include "engine/input/input_summary.h"

namespace lq::engine {
namespace {

using Kind = RawEvent::Kind;
using Events = std::vector<RawEvent>;

// The engine:: prefix is needed, because the parameter hides the function of the same name.
RawEvent down(int64_t finger, Vec2 p) { return {Kind::Down, engine::finger(finger), p}; }
RawEvent move(int64_t finger, Vec2 p) { return {Kind::Move, engine::finger(finger), p}; }
RawEvent up(int64_t finger, Vec2 p) { return {Kind::Up, engine::finger(finger), p}; }
// A cancel carries no position of its own, so the touch ends where it last was.
RawEvent cancel(int64_t finger) { return {Kind::Cancel, engine::finger(finger), {}}; }
RawEvent mouse(Kind kind, Vec2 p) { return {kind, kMouse, p}; }
RawEvent key(Kind kind) { return {kind, {}, {}, KeyCode::Escape}; }

std::string summary(const InputFrame& f) {
    return test::inputSummary(f.touches(), f.mouseDown(), f.mouseHeld(), f.mouseUp(), f.mousePosition());
}

// The letters come in a fixed order: "dh" on the frame of a press, "h" while held, "u" on the
// release and an empty string at rest.
std::string backKey(const InputFrame& f) {
    return std::string(f.keyDown(KeyCode::Escape) ? "d" : "") + (f.keyHeld(KeyCode::Escape) ? "h" : "") +
           (f.keyUp(KeyCode::Escape) ? "u" : "");
}

// Runs one frame per entry of `frames`, feeding each its events plus any left waiting, as
// the engine does; returns what `describe` says of every frame.
std::vector<std::string> run(const std::vector<Events>& frames,
                             std::string (*describe)(const InputFrame&) = summary) {
    // One InputFrame lives through the whole run, since touches, finger ids and the mouse position
    // carry over from frame to frame.
    InputFrame frame;
    Events waiting;
    std::vector<std::string> seen;
    for (const Events& events : frames) {
        // Waiting events are older than this frame's, so they go first. For a down and up fed
        // together, the first frame applies the down and returns the up, which then leads the
        // second frame.
        Events all = waiting;
        all.insert(all.end(), events.begin(), events.end());
        // What still waits after the last entry is dropped, so a case needs enough entries, empty
        // ones if need be, to see its events through.
        waiting = frame.advance(all);
        seen.push_back(describe(frame));
    }
    return seen;
}

// The first touch as mouse button 0: pressed on its first frame, held while it lasts,
// released on its last (button no longer held), the position following it and kept after.
TEST(InputFrame, FirstTouchIsMirroredAsThePrimaryMouseButton) {
    // Each inner list is one frame, and an empty one still advances it, which is how an ended
    // touch disappears. In the mouse case the hover to 50,50 waits behind the button's release and
    // is overtaken by 60,60 a frame later, so it never shows. In the last case a second down for a
    // finger already down only moves the touch: it begins at 4,4, not 2,2.
    const struct {
        const char* name;
        std::vector<Events> frames;
        std::vector<std::string> expected;
    } cases[] = {
        {"tap over two frames",
         {{down(7, {10, 20})}, {up(7, {10, 20})}, {}},
         {"Began#0@10,20 | down held | 10,20", "Ended#0@10,20 | up | 10,20", "- | - | 10,20"}},
        {"tap quicker than a frame is still seen as two",
         {{down(7, {10, 20}), up(7, {12, 20})}, {}, {}},
         {"Began#0@10,20 | down held | 10,20", "Ended#0@12,20 | up | 12,20", "- | - | 12,20"}},
        {"hold, move, rest, lift",
         {{down(1, {0, 0})}, {move(1, {5, 0}), move(1, {6, 1})}, {}, {up(1, {6, 1})}},
         {"Began#0@0,0 | down held | 0,0", "Moved#0@6,1 | held | 6,1", "Stationary#0@6,1 | held | 6,1",
          "Ended#0@6,1 | up | 6,1"}},
        {"a move back to where the touch was is no move",
         {{down(1, {0, 0})}, {move(1, {5, 0}), move(1, {0, 0})}},
         {"Began#0@0,0 | down held | 0,0", "Stationary#0@0,0 | held | 0,0"}},
        {"lifting somewhere else moves the touch on its last frame",
         {{down(1, {0, 0})}, {up(1, {3, 4})}},
         {"Began#0@0,0 | down held | 0,0", "Ended#0@3,4 | up | 3,4"}},
        {"a canceled touch releases the button too",
         {{down(1, {4, 4})}, {cancel(1)}, {}},
         {"Began#0@4,4 | down held | 4,4", "Canceled#0@4,4 | up | 4,4", "- | - | 4,4"}},
        {"a second finger is listed but not mirrored",
         {{down(1, {1, 1})}, {down(2, {9, 9})}, {up(1, {1, 1})}, {move(2, {8, 8})}, {up(2, {8, 8})}, {}},
         {"Began#0@1,1 | down held | 1,1", "Stationary#0@1,1 Began#1@9,9 | held | 1,1",
          "Ended#0@1,1 Stationary#1@9,9 | up | 1,1", "Moved#1@8,8 | - | 1,1", "Ended#1@8,8 | - | 1,1",
          "- | - | 1,1"}},
        {"two fingers landing on the same frame: the first is mirrored",
         {{down(1, {1, 1}), down(2, {2, 2})}, {up(2, {2, 2})}, {up(1, {1, 1})}},
         {"Began#0@1,1 Began#1@2,2 | down held | 1,1", "Stationary#0@1,1 Ended#1@2,2 | held | 1,1",
          "Ended#0@1,1 | up | 1,1"}},
        {"the same finger again right after lifting starts a new touch a frame later",
         {{down(1, {1, 1})}, {up(1, {1, 1}), down(1, {5, 5})}, {}, {}},
         {"Began#0@1,1 | down held | 1,1", "Ended#0@1,1 | up | 1,1", "Began#0@5,5 | down held | 5,5",
          "Stationary#0@5,5 | held | 5,5"}},
        {"the mouse is a touch while its button is down; its hover only moves the pointer",
         {{mouse(Kind::Move, {30, 40})},
          {mouse(Kind::Down, {30, 40})},
          {mouse(Kind::Move, {31, 40})},
          {mouse(Kind::Up, {32, 40}), mouse(Kind::Move, {50, 50})},
          {mouse(Kind::Move, {60, 60})}},
         {"- | - | 30,40", "Began#0@30,40 | down held | 30,40", "Moved#0@31,40 | held | 31,40",
          "Ended#0@32,40 | up | 32,40", "- | - | 60,60"}},
        {"stray events for a finger without a touch are ignored",
         {{move(3, {1, 1}), up(3, {1, 1}), cancel(3)}, {down(3, {2, 2}), down(3, {4, 4})}},
         {"- | - | 0,0", "Began#0@4,4 | down held | 4,4"}},
    };
    // Whole runs are compared, so a missing or extra frame fails as well.
    for (const auto& c : cases) EXPECT_EQ(run(c.frames), c.expected) << c.name;
}

TEST(InputFrame, FingerIdsAreTheSmallestFreeAndStayWithTheTouch) {
    const auto seen = run(
        {{down(50, {0, 0}), down(60, {1, 1})}, {up(50, {0, 0})}, {}, {down(70, {2, 2}), down(80, {3, 3})}});
    // An ending touch is still listed under its id, and the other finger keeps 1 although 0 is
    // about to be free.
    EXPECT_EQ(seen[1], "Ended#0@0,0 Stationary#1@1,1 | up | 0,0");
    // Finger 0 is free again once its touch is gone; 1 is still taken.
    EXPECT_EQ(seen[3], "Stationary#1@1,1 Began#0@2,2 Began#2@3,3 | - | 0,0");
}

TEST(InputFrame, DeltaIsTheMoveSinceTheLastFrameAndZeroOnTheFirst) {
    InputFrame frame;
    // A move in the frame of the down is merged into it: the touch begins at 15,10, with no
    // earlier frame to measure a delta from.
    frame.advance({down(1, {10, 10}), move(1, {15, 10})});
    EXPECT_EQ(frame.touches()[0].phase, TouchPhase::Began);
    EXPECT_EQ(test::showPoint(frame.touches()[0].position), "15,10");
    EXPECT_EQ(test::showPoint(frame.touches()[0].deltaPosition), "0,0");
    // The delta spans the whole frame, from 15,10 to 20,14, not just the last event's step of 3,2.
    frame.advance({move(1, {17, 12}), move(1, {20, 14})});
    EXPECT_EQ(test::showPoint(frame.touches()[0].deltaPosition), "5,4");
    frame.advance({});
    EXPECT_EQ(frame.touches()[0].phase, TouchPhase::Stationary);
    EXPECT_EQ(test::showPoint(frame.touches()[0].deltaPosition), "0,0");
    // The lift itself may move the touch: from 20 to 21 is a delta of 1.
    frame.advance({up(1, {21, 14})});
    EXPECT_EQ(test::showPoint(frame.touches()[0].deltaPosition), "1,0");
}

// The event that would change a touch twice waits, and so does everything after it, so
// events keep their order across the frame boundary.
TEST(InputFrame, EventsAfterOneThatMustWaitWaitToo) {
    InputFrame frame;
    // Only the first down is applied. The up must wait, and it holds back finger 2 as well, though
    // that finger could begin at once.
    const Events waiting = frame.advance({down(1, {0, 0}), up(1, {0, 0}), down(2, {5, 5})});
    ASSERT_EQ(waiting.size(), 2u);
    EXPECT_EQ(waiting[0].kind, Kind::Up);
    EXPECT_EQ(frame.touches().size(), 1u);
    // The two events left concern different fingers, so one frame can take both.
    EXPECT_TRUE(frame.advance(waiting).empty());
    // Id 0 still belongs to the ending touch, so finger 2 gets 1 and is not mirrored as the mouse.
    EXPECT_EQ(summary(frame), "Ended#0@0,0 Began#1@5,5 | up | 0,0");
}

TEST(InputFrame, KeysGoDownAndComeUpOnSeparateFrames) {
    // When a key is released and pressed again in one frame, the release shows first and the press
    // waits: "u", then "dh". A repeated press of a held key reads "h", without a new "d".
    const struct {
        const char* name;
        std::vector<Events> frames;
        std::vector<std::string> expected;  // "down held up" of the back key per frame
    } cases[] = {
        {"press and release", {{key(Kind::KeyDown)}, {}, {key(Kind::KeyUp)}, {}}, {"dh", "h", "u", ""}},
        {"release quicker than a frame", {{key(Kind::KeyDown), key(Kind::KeyUp)}, {}}, {"dh", "u"}},
        {"pressed again at once",
         {{key(Kind::KeyDown)}, {key(Kind::KeyUp), key(Kind::KeyDown)}, {}},
         {"dh", "u", "dh"}},
        {"a release without a press, and a repeated press, do nothing",
         {{key(Kind::KeyUp)}, {key(Kind::KeyDown)}, {key(Kind::KeyDown)}},
         {"", "dh", "h"}},
    };
    for (const auto& c : cases) EXPECT_EQ(run(c.frames, backKey), c.expected) << c.name;
}

}  // namespace
}  // namespace lq::engine
