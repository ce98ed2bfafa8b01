#pragma once
// What the player bots tap before their own work: the first launch's privacy panel and
// consent form (a full-screen ad's close button is AdScreen::closeButton). Main thread only.
#include <optional>

#include "platform/math.h"

namespace lq::app {

// The screen point of a shown, pressable button that accepts the privacy policy or the
// consent form ("Accept" or "Consent" among its click calls); none when there is none.
std::optional<Vec2> firstLaunchButton();

}  // namespace lq::app
