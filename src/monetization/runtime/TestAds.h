#pragma once
// The ads test screen (scene "TestAds", opened from the debug overlay): its buttons drive
// the ads facade and the connectivity panel directly.
//
// Contract: main thread only. Each reward adds one to the count shown in RewardCounter
// ("Reward Count : N"); a reward arriving after the screen has gone is dropped.
#include "platform/component_type.h"
#include "platform/ref.h"
#include "platform/ui.h"

namespace monetization {

class TestAds : public lq::Component {
public:
    static constexpr const char* kRewardedPlacement = "TestAds_Count";

    static void describe(lq::TypeBuilder<TestAds>& t);

    lq::Ref<lq::Text> RewardCounter;
    int rewardCount = 0;

    void ShowRewarded();
    void ShowAppOpen();
    void BannerShow();
    void BannerHide();
    void BannerDestroy();
    void MrecHide();
    void MrecDestroy();
    void ShowIfNoInternetAvailable();
    void ReloadScene();
};

}  // namespace monetization
