#pragma once
// Names of the game's scenes (content/scenes/scenes.json) and the scene table: scenes 0..6
// by number, as every load by number in the game uses it.
#include <array>
#include <string_view>

namespace SceneNames {

inline constexpr std::string_view kSplash = "Lacquer_Splash";
inline constexpr std::string_view kMenu = "Lacquer_02 Menu";
inline constexpr std::string_view kScreenSelection = "Lacquer_03 ScreenSelection";
inline constexpr std::string_view kMatchingSelection = "Lacquer_04 ScreenSelection 1";
inline constexpr std::string_view kSpecialSelection = "Lacquer_04 SpecialDesign";
inline constexpr std::string_view kMatchingPlay = "Lacquer_05 MatchingPlay";
inline constexpr std::string_view kFreeHand = "Lacquer_06 FreeHand";
inline constexpr std::string_view kLoadingOld = "Lacquer_LoadingOld";
inline constexpr std::string_view kMap = "Lacquer_03 Map";

inline constexpr std::array<std::string_view, 7> kByNumber = {
    kSplash, kMenu, kScreenSelection, kMatchingSelection, kSpecialSelection, kMatchingPlay, kFreeHand};

// Scene `number` of the table; a number outside 0..6 is the main selection screen.
inline constexpr std::string_view byNumber(int number) {
    return number >= 0 && number < static_cast<int>(kByNumber.size()) ? kByNumber[static_cast<size_t>(number)]
                                                                       : kScreenSelection;
}

}  // namespace SceneNames
