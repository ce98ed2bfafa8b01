#pragma once
// A rewarded-video button of a scene: CallRewardedAd (bound to the button) asks for a
// rewarded ad under PlacementName; once the reward is earned its OnRewardComplete calls run.
//
// Contract: main thread. A reward that arrives after the component is gone (its scene was
// left while the ad played) is dropped.
#include <string>
#include <vector>

#include "platform/button.h"
#include "platform/component_type.h"

namespace monetization {

class RewardedAdAdapter : public lq::Component {
public:
    static void describe(lq::TypeBuilder<RewardedAdAdapter>& t);

    void CallRewardedAd();

    std::string PlacementName;
    std::vector<lq::PersistentCall> OnRewardComplete;
};

}  // namespace monetization
