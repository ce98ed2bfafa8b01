#pragma once
// The addresses the menus open in the browser: the start-up component's settings when it has
// them, these defaults otherwise.
#include <string>

#include "game/adglue/Lacquer_AdsDefination.h"
#include "platform/device.h"

namespace LinkSettings {

inline constexpr const char* kMoreGames = "https://play.google.com/store/apps/developer?id=Lacquer+Games";
inline constexpr const char* kPrivacyPolicy = "https://lacquer.example/privacy";
inline constexpr const char* kTermsOfUse = "https://lacquer.example/terms";

inline std::string orDefault(const std::string& value, const char* fallback) {
    return value.empty() ? std::string(fallback) : value;
}
inline std::string moreGames() { return orDefault(Lacquer_AdsDefination::more_games, kMoreGames); }
inline std::string privacyPolicy() { return orDefault(Lacquer_AdsDefination::privacy_policy, kPrivacyPolicy); }

// The game's store page, built from the app's own identifier.
inline std::string storePage() {
    return "https://play.google.com/store/apps/details?id=" + lq::Application::identifier();
}

}  // namespace LinkSettings
