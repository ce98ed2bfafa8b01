/*
 * Ties the ad surfaces and the shared IsDialogueOpen flag to this object being enabled or
 * disabled. Apart from that, start() can launch a two-step chain of delayed calls that ends in an
 * interstitial. Both paths look up the active scene at the moment they run.
 */
#include "game/adglue/Lacquer_DialogueBanner.h"

#include "game/adglue/AdPlacements.h"
#include "game/adglue/ShowAdsLoading.h"
#include "game/levels/SceneNames.h"
#include "game/state/Lacquer_AppController.h"
#include "monetization/monetization_services.h"
#include "platform/device.h"
#include "platform/scenes.h"

namespace {
using monetization::MonetizationServices::Ads;
constexpr int kFrameRate = 60;
bool inFreeHand() { return lq::SceneManager::activeSceneName() == SceneNames::kFreeHand; }
}  // namespace

void Lacquer_DialogueBanner::describe(lq::TypeBuilder<Lacquer_DialogueBanner>& t) {
    t.field("isLoadingScene", &Lacquer_DialogueBanner::isLoadingScene)
        .handler("StartAdPattern", &Lacquer_DialogueBanner::StartAdPattern)
        .handler("ShowInterstitial_Coroutine", &Lacquer_DialogueBanner::ShowInterstitial_Coroutine);
}

void Lacquer_DialogueBanner::start() {
    if (isLoadingScene) invoke("StartAdPattern", AdPlacements::kLoadingAdDelay);
}

void Lacquer_DialogueBanner::onEnable() {
    lq::Application::setTargetFrameRate(kFrameRate);
    IsDialogueOpen = true;
    Ads::showBanner();
    if (inFreeHand())
        Ads::hideMrec();
    else
        Ads::showMrec(monetization::BannerPosition::Top);
}

void Lacquer_DialogueBanner::onDisable() {
    IsDialogueOpen = false;
    // Outside free hand the banner is left as it is. In free hand with IsSetTopBanner unset
    // neither ad surface is touched; the idle screen clears that flag while it is up.
    if (!inFreeHand()) {
        Ads::hideMrec();
    } else if (Lacquer_AppController::IsSetTopBanner) {
        Ads::hideMrec();
        Ads::showBanner();
    }
}

void Lacquer_DialogueBanner::StartAdPattern() {
    // A false result ends the chain, so finishInGameAd() runs only after a begin that succeeded.
    if (ShowAdsLoading::beginInGameAd())
        invoke("ShowInterstitial_Coroutine", ShowAdsLoading::kAdDelaySeconds);
}

void Lacquer_DialogueBanner::ShowInterstitial_Coroutine() {
    ShowAdsLoading::finishInGameAd(AdPlacements::loadingPlacement());
}
