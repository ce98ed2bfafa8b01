/*
 * Keeps one overlay across scenes and lets callers reach it through two static halves of an ad
 * request. The halves keep no record of each other, so pairing them and waiting in between is the
 * caller's part.
 */
#include "game/adglue/ShowAdsLoading.h"

#include "game/state/Lacquer_GameManager.h"
#include "monetization/monetization_services.h"
#include "platform/log.h"
#include "platform/scene.h"

void ShowAdsLoading::describe(lq::TypeBuilder<ShowAdsLoading>& t) {
    t.field("Loading", &ShowAdsLoading::Loading).handler("Close_Loading", &ShowAdsLoading::Close_Loading);
}

void ShowAdsLoading::start() {
    if (instance) return;
    instance = this;
    lq::GameObject::dontDestroyOnLoad(gameObject());
}

void ShowAdsLoading::Close_Loading() {
    if (Loading) Loading.setActive(false);
}

bool ShowAdsLoading::beginInGameAd() {
    // The gate stands first in the test, so it is asked even when there is no overlay.
    if (!Lacquer_GameManager::ShouldShowAd() || !instance) return false;
    instance->Loading.setActive(true);
    return true;
}

void ShowAdsLoading::finishInGameAd(std::string_view placement) {
    lq::log::info("1");
    // Checked again because the overlay may have gone during the wait; the request below goes out
    // either way.
    if (instance) instance->Loading.setActive(false);
    lq::log::info("2");
    monetization::MonetizationServices::Ads::showInterstitial(std::string(placement), nullptr);
}
