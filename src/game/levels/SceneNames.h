#pragma once
// Names of the game's scenes (content/scenes/scenes.json), as the game compares and loads
// them. So far the main selection screen and the two level selection screens.
#include <string_view>

namespace SceneNames {

inline constexpr std::string_view kScreenSelection = "Lacquer_03 ScreenSelection";
inline constexpr std::string_view kMatchingSelection = "Lacquer_04 ScreenSelection 1";
inline constexpr std::string_view kSpecialSelection = "Lacquer_04 SpecialDesign";

}  // namespace SceneNames
