/*
 * Delays the banner request by name on enable and withdraws it on disable, so each enable starts a
 * fresh wait.
 */
#include "game/levels/Lacquer_SplashScript.h"

#include "monetization/monetization_services.h"

namespace {
constexpr float kBannerDelay = 0.5f;
}

void Lacquer_SplashScript::describe(lq::TypeBuilder<Lacquer_SplashScript>& t) {
    t.handler("ShowBanner", &Lacquer_SplashScript::ShowBanner);
}

void Lacquer_SplashScript::onEnable() { invoke("ShowBanner", kBannerDelay); }

// Without this, a splash hidden within the half second could still leave the request pending.
void Lacquer_SplashScript::onDisable() { cancelInvoke("ShowBanner"); }

void Lacquer_SplashScript::ShowBanner() { monetization::MonetizationServices::Ads::showBanner(); }
