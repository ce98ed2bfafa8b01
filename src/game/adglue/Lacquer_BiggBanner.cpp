/*
 * Runs the interstitial pattern as a chain of two delayed calls: onEnable() schedules
 * StartAdPattern(), which schedules ShowInterstitial_Coroutine().
 */
#include "game/adglue/Lacquer_BiggBanner.h"

#include "game/adglue/AdPlacements.h"
#include "game/adglue/ShowAdsLoading.h"
#include "game/levels/SceneNames.h"
#include "platform/scenes.h"

void Lacquer_BiggBanner::describe(lq::TypeBuilder<Lacquer_BiggBanner>& t) {
    t.handler("StartAdPattern", &Lacquer_BiggBanner::StartAdPattern)
        .handler("ShowInterstitial_Coroutine", &Lacquer_BiggBanner::ShowInterstitial_Coroutine);
}

void Lacquer_BiggBanner::onEnable() {
    if (lq::SceneManager::activeSceneName() != SceneNames::kSplash)
        invoke("StartAdPattern", AdPlacements::kLoadingAdDelay);
}

void Lacquer_BiggBanner::StartAdPattern() {
    // When beginInGameAd() returns false the chain ends here and finishInGameAd() is not called;
    // otherwise it follows after kAdDelaySeconds.
    if (ShowAdsLoading::beginInGameAd())
        invoke("ShowInterstitial_Coroutine", ShowAdsLoading::kAdDelaySeconds);
}

void Lacquer_BiggBanner::ShowInterstitial_Coroutine() {
    ShowAdsLoading::finishInGameAd(AdPlacements::loadingPlacement());
}
