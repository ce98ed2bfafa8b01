/*
 * Checks the stroke history of a painted copy: what it keeps, what it hands back on undo and what
 * it costs in memory. Painting runs a copy and its history side by side and saves the full bytes
 * after each stroke, so an undo can be compared with the exact earlier state. reset() stores the
 * starting state, record() must follow each finished stroke, and undo() writes the previous state
 * into the copy it is given.
 */
#include <gtest/gtest.h>

#include "game/painting/UndoHistory.h"
#include "game/painting/pixels.h"
#include "platform/rect.h"

namespace painting {
namespace {

using test::bytes;

// A 150 x 100 copy (tiles cut at the right and top edges); stroke k paints one small square.
struct Painting {
    lq::Texture2D copy{150, 100};
    UndoHistory history;
    std::vector<std::vector<std::uint8_t>> states;  // states[k]: after k strokes

    // The blank copy is entry 0 in both lists, so after k strokes states[k] is the current
    // picture.
    Painting() {
        history.reset(copy);
        states.push_back(bytes(copy));
    }
    std::optional<int> stroke() {
        // The state count doubles as the stroke number: 1 for the first. Stroke 6 still fits, at x
        // 125..132; a seventh would reach x = 152, past the width of 150.
        const int k = static_cast<int>(states.size());
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x) copy.setPixel(20 * k + x + 5, 60 + y + k, {0.1f * k, 1, 0, 1});
        states.push_back(bytes(copy));
        return history.record(copy);
    }
};

TEST(UndoHistory, KeepsFiveStrokesAndLabelsTheUndoableCount) {
    Painting p;
    // The starting state counts as an entry, so five strokes make six, and that is the most it
    // holds.
    EXPECT_EQ(p.history.count(), 1);
    for (int k = 1; k <= 5; ++k) EXPECT_EQ(p.stroke(), std::optional<int>(k));
    EXPECT_EQ(p.history.count(), 6);
    EXPECT_EQ(p.stroke(), std::nullopt) << "a sixth stroke drops the oldest, labels stay at 5";
    EXPECT_EQ(p.history.count(), 6);
    for (int expected = 4; expected >= 0; --expected) {
        ASSERT_EQ(p.history.undo(p.copy), UndoHistory::UndoResult::Restored);
        EXPECT_EQ(p.history.label(), expected);
        // The sixth stroke pushed out states[0], so label n now belongs to states[n + 1]: the
        // first undo gives label 4 and states[5], the last gives label 0 and states[1].
        EXPECT_EQ(bytes(p.copy), p.states[static_cast<std::size_t>(expected) + 1]) << "restored exactly";
    }
    const std::vector<std::uint8_t> before = bytes(p.copy);
    EXPECT_EQ(p.history.undo(p.copy), UndoHistory::UndoResult::NothingToRestore);
    EXPECT_EQ(p.history.label(), 0);
    EXPECT_EQ(bytes(p.copy), before) << "the first stroke is beyond the five-deep limit";
}

TEST(UndoHistory, UndoAfterClearingRestoresTheStateBeforeTheLastStroke) {
    Painting p;
    p.stroke();
    p.stroke();
    p.copy.create(150, 100);  // cleared outside the history, as the clear button does
    // The undo doesn't bring back states[2], the picture just before the clearing; it steps behind
    // the last recorded stroke.
    ASSERT_EQ(p.history.undo(p.copy), UndoHistory::UndoResult::Restored);
    EXPECT_EQ(bytes(p.copy), p.states[1]);
    EXPECT_EQ(p.history.label(), 1);
}

TEST(UndoHistory, RestoreWritesAndMarksOnlyTheTilesThatDiffer) {
    Painting p;
    p.stroke();
    // The stroke's own marks have to be drained first, or they would mix with those of the undo.
    p.copy.apply();
    p.copy.takePendingUpload();
    ASSERT_EQ(p.history.undo(p.copy), UndoHistory::UndoResult::Restored);
    p.copy.apply();
    // The stroke (25..32, 61..68) lies in the left column of tiles, across its first two rows.
    EXPECT_EQ(p.copy.takePendingUpload(), (lq::RectI{0, 0, 64, 100}));
}

TEST(UndoHistory, RefusesWhatItCannotRestore) {
    UndoHistory history;
    lq::Texture2D copy(10, 10);
    EXPECT_EQ(history.undo(copy), UndoHistory::UndoResult::Empty);
    EXPECT_EQ(history.record(copy), std::optional<int>(0)) << "a stroke without a reset starts the list";
    history.record(copy);
    lq::Texture2D other(12, 10);
    // The refused undo uses up nothing: both entries are still there afterwards.
    EXPECT_EQ(history.undo(other), UndoHistory::UndoResult::SizeMismatch);
    EXPECT_EQ(history.count(), 2);
}

TEST(UndoHistory, UnchangedTilesAreShared) {
    lq::Texture2D copy(720, 1280);
    UndoHistory history;
    history.reset(copy);
    const std::size_t one = history.bytes();
    copy.setPixel(300, 300, {1, 1, 1, 1});
    history.record(copy);
    // A full copy takes 720 * 1280 * 4 = 3686400 bytes, one tile 16384. The limit of two tiles,
    // 32768, leaves room for bookkeeping but not for a second full picture.
    EXPECT_LT(history.bytes() - one, 64u * 64u * 4u * 2u) << "one stroke in one tile costs about one tile";
}

}  // namespace
}  // namespace painting
