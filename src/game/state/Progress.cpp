/*
 * Moves the saved level counters forward one step at a time and pulls stray ones back into range.
 * Each step reads its counter from the preferences store, tests the bound, then adds 1, so a
 * counter at its limit stays there. No copy is kept in memory between calls.
 */
#include "game/state/Progress.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "game/state/SavedKeys.h"
#include "platform/log.h"
#include "platform/prefs.h"

namespace {

// A key never written reads 0 and so becomes 1; with bound 34, 33 becomes 34 and 34 is left alone.
void advanceBelow(std::string_view key, int bound) {
    const int value = lq::PlayerPrefs::getInt(key);
    if (value < bound) lq::PlayerPrefs::setInt(key, value + 1);
}

void keepInRange(std::string_view key, int count) {
    if (!lq::PlayerPrefs::hasKey(key)) return;
    const int value = lq::PlayerPrefs::getInt(key);
    if (value >= 1 && value <= count) return;
    // Read before the write below replaces it, so the warning can quote a text. A text counts as 0
    // and is repaired to 1; a levelName of 40 becomes 34.
    const std::string held = lq::PlayerPrefs::getString(key);
    const int repaired = std::clamp(value, 1, count);
    lq::PlayerPrefs::setInt(key, repaired);
    lq::log::warning("saved \"" + std::string(key) + "\" held " + (held.empty() ? std::to_string(value) : "'" + held + "'") +
                     ", outside 1.." + std::to_string(count) + "; it is now " + std::to_string(repaired));
}

}  // namespace

void writeFirstRunProgress() {
    if (lq::PlayerPrefs::hasKey(SavedKeys::kLevelName1)) return;
    lq::PrefsBatch batch;
    lq::PlayerPrefs::setInt(SavedKeys::kCandy, 1);
    lq::PlayerPrefs::setInt(SavedKeys::kLevelName, 1);
    lq::PlayerPrefs::setInt(SavedKeys::kLevelName1, 1);
}

void repairProgress() {
    keepInRange(SavedKeys::kLevelName, kMatchingLevelCount);
    keepInRange(SavedKeys::kLevelName1, kMatchingLevelCount);
    keepInRange(SavedKeys::kCandy, kSpecialLevelCount);
}

void advanceMatchingProgress() {
    lq::PrefsBatch batch;
    advanceBelow(SavedKeys::kLevelName, kMatchingLevelCount);
    advanceBelow(SavedKeys::kLevelName1, kMatchingLevelCount);
}

void skipMatchingProgress() {
    lq::PrefsBatch batch;
    const int level = lq::PlayerPrefs::getInt(SavedKeys::kLevelName);
    if (level < kMatchingLevelCount) {
        lq::PlayerPrefs::setInt(SavedKeys::kLevelName, level + 1);
        // Uses the level read before the write: from 7, levelName becomes 8 and "MatchingPlay8" is
        // set. At 34 neither is written.
        lq::PlayerPrefs::setInt(SavedKeys::matchingPlayKey(level + 1), 1);
    }
    advanceBelow(SavedKeys::kLevelName1, kMatchingLevelCount);
}

void advanceSpecialProgress() { advanceBelow(SavedKeys::kCandy, kSpecialLevelCount); }

void advanceAfterFinishing(int number, bool special) {
    if (special) {
        if (lq::PlayerPrefs::getInt(SavedKeys::kCandy) == number) advanceSpecialProgress();
    } else if (lq::PlayerPrefs::getInt(SavedKeys::kLevelName1) == number) {
        // Only levelName1 is compared, yet both counters move: finishing 9 with levelName1 at 9
        // and levelName at 4 gives 10 and 5.
        advanceMatchingProgress();
    }
}
