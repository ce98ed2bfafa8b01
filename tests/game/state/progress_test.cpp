/*
 * Checks the functions that create, repair and advance the saved progress numbers, with tables of
 * stored values before a call and the text expected from saved() after it. Both level keys run
 * from 1 to 34 and candy from 1 to 27. store() leaves out keys without a value and saved() prints
 * absent keys as "-", so an absent key stays distinct from a stored 0.
 */
#include "game/state/Progress.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/prefs/PrefsStore.h"
#include "game/state/SavedKeys.h"
#include "platform/log.h"
#include "platform/prefs.h"

namespace {

using lq::PlayerPrefs;

struct Progress : ::testing::Test {
    Progress() { lq::engine::installPrefsStore(nullptr); }
    ~Progress() override { lq::engine::installPrefsStore(nullptr); }

    // "levelName levelName1 candy", absent keys as "-".
    static std::string saved() {
        std::string out;
        for (std::string_view key : {SavedKeys::kLevelName, SavedKeys::kLevelName1, SavedKeys::kCandy}) {
            if (!out.empty()) out += " ";
            // hasKey decides first because getInt gives 0 for a key never written.
            out += PlayerPrefs::hasKey(key) ? std::to_string(PlayerPrefs::getInt(key)) : "-";
        }
        return out;
    }
    // Only adds or overwrites; a key passed without a value keeps what it had, so rows with gaps
    // need deleteAll first.
    static void store(std::optional<int> levelName, std::optional<int> levelName1, std::optional<int> candy) {
        if (levelName) PlayerPrefs::setInt(SavedKeys::kLevelName, *levelName);
        if (levelName1) PlayerPrefs::setInt(SavedKeys::kLevelName1, *levelName1);
        if (candy) PlayerPrefs::setInt(SavedKeys::kCandy, *candy);
    }
};

// levelName1 alone tells a first run. With 9, absent and 4, all three keys become 1, overwriting
// the 9 and the 4; with levelName1 at 0 nothing is written.
TEST_F(Progress, FirstRunWritesOnesOnlyWhereLevelName1IsAbsent) {
    const struct {
        const char* name;
        std::optional<int> levelName, levelName1, candy;
        const char* after;
    } cases[] = {
        {"fresh store", {}, {}, {}, "1 1 1"},
        {"levelName1 = 0 counts as present", {}, 0, {}, "- 0 -"},
        {"levelName1 present, the others absent", {}, 7, {}, "- 7 -"},
        {"others present, levelName1 absent", 9, {}, 4, "1 1 1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerPrefs::deleteAll();
        store(c.levelName, c.levelName1, c.candy);
        writeFirstRunProgress();
        EXPECT_EQ(saved(), c.after);
        writeFirstRunProgress();  // a second launch changes nothing
        EXPECT_EQ(saved(), c.after);
    }
    EXPECT_EQ(PlayerPrefs::getInt(SavedKeys::kTotalCoin), 0);
}

// Saved progress out of range (a damaged store, an old build): each key back at the nearest
// end of its range with one warning naming it; keys in range or absent stay as they are.
TEST_F(Progress, ProgressOutOfRangeIsRepairedKeyByKey) {
    const struct {
        const char* name;
        std::optional<int> levelName, levelName1, candy;
        const char* after;
        int warnings;
    } cases[] = {
        {"in range", 9, 34, 27, "9 34 27", 0},
        {"zero", 0, 0, 0, "1 1 1", 3},
        {"negative", -4, 5, 3, "1 5 3", 1},
        {"past the end", 99, 99, 28, "34 34 27", 3},
        {"absent keys stay absent", {}, 40, {}, "- 34 -", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerPrefs::deleteAll();
        store(c.levelName, c.levelName1, c.candy);
        // A new capture for each row, since its lines are counted: 99 99 28 must log three.
        lq::log::Capture log;
        repairProgress();
        EXPECT_EQ(saved(), c.after);
        EXPECT_EQ(static_cast<int>(log.lines().size()), c.warnings);
    }
    PlayerPrefs::deleteAll();
    // Text under a number key counts as out of range too and goes to the low end, 1; the warning
    // quotes the text.
    PlayerPrefs::setString(SavedKeys::kLevelName1, "twelve");
    lq::log::Capture log;
    repairProgress();
    EXPECT_EQ(saved(), "- 1 -");
    EXPECT_TRUE(log.contains("saved \"levelName1\" held 'twelve', outside 1..34; it is now 1"));
}

// Matching steps add 1 to both level keys and special steps add 1 to candy. A key at its bound
// does not hold back the other: 34 and 33 give 34 and 34.
TEST_F(Progress, StepsAdvanceEachKeyOnItsOwnUpToItsBound) {
    const struct {
        void (*step)();
        int levelName, levelName1, candy;
        const char* after;
    } cases[] = {
        {advanceMatchingProgress, 1, 1, 1, "2 2 1"},
        {advanceMatchingProgress, 33, 33, 5, "34 34 5"},
        {advanceMatchingProgress, 34, 33, 5, "34 34 5"},
        {advanceMatchingProgress, 33, 34, 5, "34 34 5"},
        {advanceMatchingProgress, 34, 34, 5, "34 34 5"},
        {advanceMatchingProgress, 0, 0, 5, "1 1 5"},  // keys never written read 0
        {advanceSpecialProgress, 3, 3, 26, "3 3 27"},
        {advanceSpecialProgress, 3, 3, 27, "3 3 27"},
        {advanceSpecialProgress, 3, 3, 1, "3 3 2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.levelName) + " " + std::to_string(c.levelName1) + " " +
                     std::to_string(c.candy));
        // No deleteAll is needed, as each row sets all three keys.
        store(c.levelName, c.levelName1, c.candy);
        c.step();
        EXPECT_EQ(saved(), c.after);
    }
}

}  // namespace
