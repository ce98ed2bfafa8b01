#include "game/state/Progress.h"

#include <string_view>

#include "game/state/SavedKeys.h"
#include "platform/prefs.h"

namespace {

void advanceBelow(std::string_view key, int bound) {
    const int value = lq::PlayerPrefs::getInt(key);
    if (value < bound) lq::PlayerPrefs::setInt(key, value + 1);
}

}  // namespace

void writeFirstRunProgress() {
    if (lq::PlayerPrefs::hasKey(SavedKeys::kLevelName1)) return;
    lq::PrefsBatch batch;
    lq::PlayerPrefs::setInt(SavedKeys::kCandy, 1);
    lq::PlayerPrefs::setInt(SavedKeys::kLevelName, 1);
    lq::PlayerPrefs::setInt(SavedKeys::kLevelName1, 1);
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
        lq::PlayerPrefs::setInt(SavedKeys::matchingPlayKey(level + 1), 1);
    }
    advanceBelow(SavedKeys::kLevelName1, kMatchingLevelCount);
}

void advanceSpecialProgress() { advanceBelow(SavedKeys::kCandy, kSpecialLevelCount); }

void advanceAfterFinishing(int number, bool special) {
    if (special) {
        if (lq::PlayerPrefs::getInt(SavedKeys::kCandy) == number) advanceSpecialProgress();
    } else if (lq::PlayerPrefs::getInt(SavedKeys::kLevelName1) == number) {
        advanceMatchingProgress();
    }
}
