/*
 * Schedules up to three ad requests after start, each by the handler name that describe registers,
 * so the strings in both places must match. The requests go to the ads facade, and its callbacks
 * write log lines.
 */
#include "examples/DemoAds.h"

#include "monetization/monetization_services.h"
#include "platform/log.h"
#include "platform/ref.h"
#include "platform/scenes.h"

void DemoAds::describe(lq::TypeBuilder<DemoAds>& t) {
    t.field("scene", &DemoAds::scene_)
        .field("bannerAfter", &DemoAds::bannerAfter_)
        .field("rewardedAfter", &DemoAds::rewardedAfter_)
        .field("interstitialAfter", &DemoAds::interstitialAfter_)
        .handler("askBanner", &DemoAds::askBanner)
        .handler("askRewarded", &DemoAds::askRewarded)
        .handler("askInterstitial", &DemoAds::askInterstitial);
}

void DemoAds::start() {
    // Comes before the scene load, which would otherwise take this object and its pending calls
    // with it.
    lq::GameObject::dontDestroyOnLoad(gameObject());
    if (!scene_.empty()) lq::SceneManager::loadScene(scene_);
    // A delay of 0 still asks; a negative one skips the request.
    if (bannerAfter_ >= 0) invoke("askBanner", bannerAfter_);
    if (rewardedAfter_ >= 0) invoke("askRewarded", rewardedAfter_);
    if (interstitialAfter_ >= 0) invoke("askInterstitial", interstitialAfter_);
}

void DemoAds::askBanner() { monetization::MonetizationServices::Ads::showBanner(); }

void DemoAds::askRewarded() {
    lq::log::info("DemoAds: asking for a rewarded video");
    monetization::MonetizationServices::Ads::showRewarded(
        [self = lq::Ref<DemoAds>(this)] {
            if (DemoAds* demo = self.get()) lq::log::info("DemoAds: reward paid (" + std::to_string(++demo->rewards_) + ")");
        },
        "DemoReward");
}

void DemoAds::askInterstitial() {
    lq::log::info("DemoAds: asking for an interstitial");
    monetization::MonetizationServices::Ads::showInterstitial("DemoInterstitial",
                                                              [] { lq::log::info("DemoAds: interstitial closed"); });
}
