#pragma once
// Names of the game's scenes (content/scenes/scenes.json), as the game compares and loads
// them. So far the two level selection screens whose rewarded unlock reloads them.
#include <string_view>

namespace SceneNames {

inline constexpr std::string_view kMatchingSelection = "Lacquer_04 ScreenSelection 1";
inline constexpr std::string_view kSpecialSelection = "Lacquer_04 SpecialDesign";

}  // namespace SceneNames
