#pragma once
// Names of the game's scenes (content/scenes/scenes.json), as the game compares and loads
// them. So far the main selection screen, the two level selection screens, the level play
// scene (matching and special levels) and the free-hand scene.
#include <string_view>

namespace SceneNames {

inline constexpr std::string_view kScreenSelection = "Lacquer_03 ScreenSelection";
inline constexpr std::string_view kMatchingSelection = "Lacquer_04 ScreenSelection 1";
inline constexpr std::string_view kSpecialSelection = "Lacquer_04 SpecialDesign";
inline constexpr std::string_view kMatchingPlay = "Lacquer_05 MatchingPlay";
inline constexpr std::string_view kFreeHand = "Lacquer_06 FreeHand";

}  // namespace SceneNames
