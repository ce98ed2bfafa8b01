#pragma once
// Holder of the pending rewarded-video request's button, and the request itself.
//
// First, minimal version: callBackObject and CallingRewardedVideo. Not implemented yet:
// `instance` (the request needs no live component so far).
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

    // Asks the ads facade for a rewarded video under the game manager's rewardPlacement
    // ("" without a game manager); the grant runs
    // Lacquer_GameManager::OnRewardGrantMethodForGlossbay.
    static void CallingRewardedVideo();
};
