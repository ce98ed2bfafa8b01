#pragma once
// Demo: asks the ads facade for what its fields say, as the game's screens do, over another
// scene it loads (it survives the load): banners, a rewarded video and an interstitial,
// each after its delay. Each reward paid is one log line.
#include <string>

#include "platform/component_type.h"

class DemoAds : public lq::Component {
public:
    static void describe(lq::TypeBuilder<DemoAds>& t);

    void start() override;
    void askBanner();
    void askRewarded();
    void askInterstitial();

private:
    std::string scene_;              // loaded at start; empty: none
    float bannerAfter_ = -1;         // game seconds; below 0: none
    float rewardedAfter_ = -1;
    float interstitialAfter_ = -1;
    int rewards_ = 0;
};
