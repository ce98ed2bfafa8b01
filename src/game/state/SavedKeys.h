#pragma once
// Every key the game keeps in the preferences store (platform/prefs.h), in one place.
//
// Contract
// - All values are integers; a key never written reads 0 (except where said). The game never
//   deletes a key. Flags are 0/1.
// - The names are stored on players' devices: never rename one.
// - The monetization runtime keeps its own keys (monetization/runtime/constants.h).
#include <string>
#include <string_view>

namespace SavedKeys {

// Progress (bounds in game/state/Progress.h).
// Highest open matching level, 1..34 (34: all open).
inline constexpr std::string_view kLevelName1 = "levelName1";
// The matching level played next, 1..34; an index into LevelNames.
inline constexpr std::string_view kLevelName = "levelName";
// Highest open special design, 1..27 (27: all open).
inline constexpr std::string_view kCandy = "candy";
// Coin balance.
inline constexpr std::string_view kTotalCoin = "totalCoin";

// One-time flags.
inline constexpr std::string_view kPrivacy = "privacy";                  // privacy notice acknowledged
inline constexpr std::string_view kRateUs = "rateus";                    // store rating page opened once
inline constexpr std::string_view kIsRated = "IsRated";                  // rating panel answered
inline constexpr std::string_view kPersonalAds = "PersonalAds";          // personalised ads allowed
inline constexpr std::string_view kFirsTimeAppOpen = "FirsTimeAppOpen";  // splash finished once
inline constexpr std::string_view kFirstTimeLaunch = "FirstTimeLaunch";  // not the first launch
// Present (any value) once the remote settings were read; tested with hasKey.
inline constexpr std::string_view kFirstLaunchFirebase = "FirstLaunchFirebase";
inline constexpr std::string_view kPlaySceneinGamePlay = "PlaySceneinGamePlay";  // play scene entered once

// A/B switches: the game only reads them; absent reads 0, the default branch.
// 1: the matching-play variant (first-time route into level 1, changed play flow).
inline constexpr std::string_view kABmatchPlayOrDefalut = "ABmatchPlayOrDefalut";
// 1: self-rewarding buttons ask for a rewarded video.
inline constexpr std::string_view kRewardAdsOnSpecialLvl = "RewardAdsOnSpecialLvl";
// 1: the home-button variant of the next/home button.
inline constexpr std::string_view kNextHometest = "nextHometest";
// 1: the test layout of the selection screen.
inline constexpr std::string_view kSelectionthreeOrfour = "selectionthreeOrfour";
// 1: the alternative level selection layout.
inline constexpr std::string_view kLevelSelection = "LevelSelection";

// Key families.
// 1 = that level (matching or special, by number) was finished or skipped: "MatchingPlay7".
inline std::string matchingPlayKey(int level) { return "MatchingPlay" + std::to_string(level); }
// 1 = that palette item is open: its resource path followed by its button's object name.
inline std::string itemKey(std::string_view path, std::string_view itemName) {
    return std::string(path) + std::string(itemName);
}
// A self-rewarding button's key is its own object name (1 = its reward was granted).

}  // namespace SavedKeys
