#pragma once
// The addresses the menus open in the browser (settings of the game).
#include <string>

#include "platform/device.h"

namespace LinkSettings {

inline constexpr const char* kMoreGames = "https://play.google.com/store/apps/developer?id=Lacquer+Games";
inline constexpr const char* kPrivacyPolicy = "https://lacquer.example/privacy";
inline constexpr const char* kTermsOfUse = "https://lacquer.example/terms";

// The game's store page, built from the app's own identifier.
inline std::string storePage() {
    return "https://play.google.com/store/apps/details?id=" + lq::Application::identifier();
}

}  // namespace LinkSettings
