/*
 * Restores normal time, hides an object and runs both halves of the shared interstitial pattern,
 * carrying the scene name between them in placement_.
 */
#include "game/adglue/ShowInGameAd.h"

#include "game/adglue/ShowAdsLoading.h"
#include "platform/scenes.h"
#include "platform/time.h"

void ShowInGameAd::describe(lq::TypeBuilder<ShowInGameAd>& t) {
    t.field("inGameAdObj", &ShowInGameAd::inGameAdObj)
        .handler("ShowAd", &ShowInGameAd::ShowAd)
        .handler("ShowInterstitial_Coroutine", &ShowInGameAd::ShowInterstitial_Coroutine);
}

void ShowInGameAd::ShowAd() {
    // Comes before the delay is set, because that delay counts game seconds and would not run out
    // at a time scale of 0.
    lq::Time::setTimeScale(1);
    if (inGameAdObj) inGameAdObj.setActive(false);
    if (!ShowAdsLoading::beginInGameAd()) return;
    placement_ = lq::SceneManager::activeSceneName();
    invoke("ShowInterstitial_Coroutine", ShowAdsLoading::kAdDelaySeconds);
}

void ShowInGameAd::ShowInterstitial_Coroutine() { ShowAdsLoading::finishInGameAd(placement_); }
