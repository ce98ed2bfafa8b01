#pragma once
// The game's engine (GameFixture) with tweens, the ad glue's statics as a fresh launch has
// them, and a clock: run(seconds) steps whole 1/60 s frames of game time.
#include <cmath>
#include <string>
#include <vector>

#include "engine/tween/Tweens.h"
#include "game/adglue/AdConstants.h"
#include "game/adglue/AdsTimerAndCallBack.h"
#include "game/adglue/FirebaseInitialize.h"
#include "game/adglue/GameplayEvents.h"
#include "game/adglue/Lacquer_AdTimerIndicationScript.h"
#include "game/adglue/Lacquer_DialogueBanner.h"
#include "game/adglue/ShowAdsLoading.h"
#include "game/state/GameFixture.h"
#include "monetization/ads/ads_manager.h"
#include "monetization/monetization_services.h"
#include "platform/time.h"

namespace lq::test {

struct AdGlueFixture : GameFixture {
    AdGlueFixture() {
        engine::installTweens(engine);
        freshGlue();
    }
    ~AdGlueFixture() override { freshGlue(); }

    static void freshGlue() {
        AdConstants::reset();
        AdsTimerAndCallBack::Instance = {};
        FirebaseInitialize::Instance = {};
        ShowAdsLoading::instance = {};
        Lacquer_AdTimerIndicationScript::instance = {};
        Lacquer_DialogueBanner::IsDialogueOpen = false;
        monetization::AdsManager::ExtendInterstitialTimeForAll = nullptr;
        monetization::AdsManager::MRecStatus = false;
        monetization::MonetizationServices::Ads::OnBannerVisible = nullptr;
        monetization::MonetizationServices::Analytics::sent().clear();
        GameplayEvents::designEvents().clear();
        monetization::RemoteConfigManager::dispose();
        Time::setTimeScale(1);
    }

    void run(double seconds) {
        for (long i = std::lround(seconds * 60); i > 0; --i) engine.step();
    }

    // The placements asked of the facade so far, oldest first.
    static std::vector<std::string> placements() {
        std::vector<std::string> out;
        for (const auto& r : monetization::AdsManager::interstitialRequests()) out.push_back(r.placementName);
        return out;
    }

    // A started pacing table (its start takes AdConstants' delays).
    AdsTimerAndCallBack& pacingTable() {
        auto* table = GameObject::create("AdsTimer").addComponent<AdsTimerAndCallBack>();
        engine.step();
        return *table;
    }
};

}  // namespace lq::test
