/*
 * Wraps an in-game interstitial in a loading overlay, in two static halves with the wait between
 * them left to the caller.
 */
#include "game/adglue/ShowAdsLoading.h"

#include "game/state/Lacquer_GameManager.h"
#include "monetization/monetization_services.h"
#include "platform/log.h"

void ShowAdsLoading::describe(lq::TypeBuilder<ShowAdsLoading>& t) {
    t.field("Loading", &ShowAdsLoading::Loading);
}

void ShowAdsLoading::start() {
    if (!instance) instance = this;
}

bool ShowAdsLoading::beginInGameAd() {
    if (!Lacquer_GameManager::ShouldShowAd() || !instance) return false;
    instance->Loading.setActive(true);
    return true;
}

void ShowAdsLoading::finishInGameAd(const std::string& placement) {
    lq::log::info("1");
    // The overlay may have gone during the wait, so it is tested again; the interstitial is
    // requested either way.
    if (instance) instance->Loading.setActive(false);
    lq::log::info("2");
    monetization::MonetizationServices::Ads::showInterstitial(placement, nullptr);
}
