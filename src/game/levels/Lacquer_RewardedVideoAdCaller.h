#pragma once
// A rewarded-video button and the reward it grants.
//
// First, minimal version: the scene flags and VideoWatches, whose reward so far only logs
// which kind it is ("HomeDialog:True: SelectionCoin: False : skip: False"). Not implemented
// yet: asking for the video, and the rewards themselves.
//
// Scene fields: "HomeDialog", "SelectionCoin", "skip", "SelfReward" (bool). Handlers:
// "VideoWatches". Main thread only.
#include "platform/component_type.h"

class Lacquer_RewardedVideoAdCaller : public lq::Component {
public:
    static void describe(lq::TypeBuilder<Lacquer_RewardedVideoAdCaller>& t);

    // The video was watched to the end: grant this button's reward.
    void VideoWatches();

    bool HomeDialog = false;
    bool SelectionCoin = false;
    bool skip = false;
    bool SelfReward = false;

private:
    void GiveReward();
};
