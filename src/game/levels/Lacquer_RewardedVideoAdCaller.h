#pragma once
// A rewarded-video button and the reward it grants.
//
// First, minimal version: the scene flags, asking for the video (WatchRewardedVideo, without
// the skip variant and the confirmation panels), and the reward that opens an item. The
// other rewards (a special design, doubled coins, skipping the level) only log which kind
// they are ("HomeDialog:True: SelectionCoin: False : skip: False").
//
// Scene fields: "HomeDialog", "SelectionCoin", "skip", "SelfReward" (bool). Handlers:
// "WatchRewardedVideo", "VideoWatches", "RewardAction". Main thread only.
#include "platform/component_type.h"

class Lacquer_RewardedVideoAdCaller : public lq::Component {
public:
    static void describe(lq::TypeBuilder<Lacquer_RewardedVideoAdCaller>& t);

    // Offline: logs "ShowNoInternet" and nothing more. Else logs (error level)
    // "WatchRewardedVideo " + the object's name, becomes the pending button
    // (Lacquer_InilizationRewardedVideo::callBackObject) and asks for the video.
    void WatchRewardedVideo();
    // The video was watched to the end: grant this button's reward. Opening an item: with
    // SelfReward, 1 under the object's name; else 1 under Lacquer_AppController::myPath +
    // myName and the button pressed again 0.2 s later (RewardAction); either way the first
    // child (the lock badge) is hidden and "item unlock : " + myPath + myName logged.
    void VideoWatches();
    // Runs the Button's calls on this object, as a tap would (nothing without a Button).
    void RewardAction();

    bool HomeDialog = false;
    bool SelectionCoin = false;
    bool skip = false;
    bool SelfReward = false;

private:
    void GiveReward();
};
