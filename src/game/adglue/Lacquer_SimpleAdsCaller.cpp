/*
 * Decides shortly after start whether the scene asks for a banner, and runs the in-game
 * interstitial as two halves around a delay. The banner step both reads and rewrites the static
 * IsSetTopBanner, so the value one scene leaves there counts in a later free-hand scene.
 */
#include "game/adglue/Lacquer_SimpleAdsCaller.h"

#include "game/adglue/AdPlacements.h"
#include "game/adglue/GameplayEvents.h"
#include "game/adglue/ShowAdsLoading.h"
#include "game/levels/SceneNames.h"
#include "game/state/Lacquer_AppController.h"
#include "monetization/monetization_services.h"
#include "platform/scenes.h"

namespace {
using monetization::MonetizationServices::Ads;
constexpr float kBannerDelay = 0.1f;
}  // namespace

void Lacquer_SimpleAdsCaller::describe(lq::TypeBuilder<Lacquer_SimpleAdsCaller>& t) {
    t.field("FreeStyleBanner", &Lacquer_SimpleAdsCaller::FreeStyleBanner)
        .handler("ShowAd", &Lacquer_SimpleAdsCaller::ShowAd)
        .handler("Banners", &Lacquer_SimpleAdsCaller::Banners)
        .handler("ShowInterstitial_Coroutine", &Lacquer_SimpleAdsCaller::ShowInterstitial_Coroutine);
}

void Lacquer_SimpleAdsCaller::start() {
    if (FreeStyleBanner) GameplayEvents::send(GameplayEvents::freeHand(GameplayEvents::kStart));
    invoke("Banners", kBannerDelay);
}

void Lacquer_SimpleAdsCaller::Banners() {
    const std::string scene = lq::SceneManager::activeSceneName();
    // Must read the flag before it is overwritten below; after that it holds this object's
    // FreeStyleBanner and no longer what was set earlier.
    if (scene == SceneNames::kFreeHand && Lacquer_AppController::IsSetTopBanner) Ads::showBanner();
    if (scene == SceneNames::kScreenSelection) Ads::showBanner();
    Lacquer_AppController::IsSetTopBanner = FreeStyleBanner;
    if (FreeStyleBanner) Ads::showBanner();
}

void Lacquer_SimpleAdsCaller::ShowAd() {
    // A false result means no overlay came up, so the second half must not be scheduled.
    if (ShowAdsLoading::beginInGameAd())
        invoke("ShowInterstitial_Coroutine", ShowAdsLoading::kAdDelaySeconds);
}

void Lacquer_SimpleAdsCaller::ShowInterstitial_Coroutine() {
    ShowAdsLoading::finishInGameAd(AdPlacements::kInGameAd);
}
