#pragma once
// Where the game asks for ads: the placement names it sends and the delays of its ad
// components, in one place.
#include <string>
#include <string_view>

#include "platform/scenes.h"

namespace AdPlacements {

inline constexpr std::string_view kInGameAd = "InGameAd";
inline constexpr std::string_view kIdleAD = "IdleAD";
inline constexpr std::string_view kExitNoInter = "exit_no_inter";
// Loading overlays and the loading scene: the active scene's name + "_inter".
inline std::string loadingPlacement() { return lq::SceneManager::activeSceneName() + "_inter"; }

// Seconds after a loading component starts before its in-game interstitial pattern.
inline constexpr float kLoadingAdDelay = 1.5f;

}  // namespace AdPlacements
