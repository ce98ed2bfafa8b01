#pragma once
// Holder of the pending rewarded-video request's button.
//
// First, minimal version: only callBackObject. Not implemented yet: `instance` and asking
// the ads facade for the video.
//
// Main thread only.
#include "platform/component_type.h"
#include "platform/scene.h"

class Lacquer_InilizationRewardedVideo : public lq::Component {
public:
    static void describe(lq::TypeBuilder<Lacquer_InilizationRewardedVideo>& t);

    // The object of the rewarded-video button (Lacquer_RewardedVideoAdCaller) waiting for its
    // reward, or empty. A destroyed object reads empty.
    static inline lq::GameObject callBackObject;
};
