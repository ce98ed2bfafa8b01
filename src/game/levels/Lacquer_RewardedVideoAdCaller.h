#pragma once
// A rewarded-video button and every reward it can grant: play a special design, double the
// level-end coins, skip the current level, or open an item.
//
// Contract
// - rewardPlacement(p): the game manager's rewardPlacement = p (bound ahead of a watch call).
// - WatchRewardedVideo(): with skip, placement "lvlSkip_reward", its sound and the
//   AppMetrica event "GameDataProduction" "Modes", mode, "Gameplay", "Lvl_" + NN,
//   "Skip_To_NextLvl". Offline: logs "ShowNoInternet", StaticRef::ShowNoInternet() and stops. Else logs (info level: a
//   tap is no error) "WatchRewardedVideo " + the object's name, becomes the pending button and asks for the
//   video (StaticRef::WatchVideoSure). A HomeDialog button that is not SelectionCoin then
//   shrinks to nothing (hidden).
// - WatchRewardedVideo1(): online: with skip, placement "skipspeciallvl_reward" /
//   "skipMachingllvl_reward"; the same log line; becomes the pending button; a HomeDialog
//   button opens the selection screens' confirmation (StaticRef); offline: "ShowNoInternet"
//   and StaticRef::ShowNoInternet(). Then the same shrinking.
// - VideoWatches() (the video was watched): logs "HomeDialog:" + HomeDialog + ": SelectionCoin: "
//   + SelectionCoin + " : skip: " + skip ("True"/"False"), then the first that applies:
//   1. HomeDialog and SelectionCoin: back to full size, the level button on this object
//      starts its design 0.5 s later, click sound;
//   2. HomeDialog: the coin panel on this object pays the doubled level-end award;
//   3. skip: the level is left for the next one (fingerList cleared; progress advanced when
//      it was the newest level open; the design event "special_Level" + NN + "skip" or
//      "matching_Level_" + NN + "skip"); the play scene loads at once with the next level;
//   4. otherwise the item opens: with SelfReward 1 under the object's name, else 1 under
//      myPath + myName and the button pressed again 0.2 s later (RewardAction); the first
//      child (the lock) hides; "item unlock : " + myPath + myName.
// - Start with SelfReward: "RewardAdsOnSpecialLvl" != 1 opens the lock at once (free);
//   otherwise a button whose key is already 1 is opened again.
// - Main thread only.
//
// Scene fields: "HomeDialog", "SelectionCoin", "skip", "SelfReward" (bool). Handlers:
// "WatchRewardedVideo", "WatchRewardedVideo1", "rewardPlacement", "VideoWatches", "RewardAction".
#include <string>

#include "platform/component_type.h"

class Lacquer_RewardedVideoAdCaller : public lq::Component {
public:
    static void describe(lq::TypeBuilder<Lacquer_RewardedVideoAdCaller>& t);
    void start() override;

    void rewardPlacement(const std::string& Placement);
    void WatchRewardedVideo();
    void WatchRewardedVideo1();
    void VideoWatches();
    // Runs the Button's calls on this object, as a tap would (nothing without a Button).
    void RewardAction();

    // The level after `name` in its table (special or matching), the entry at index 0 when
    // `name` is not there.
    static std::string entryAfter(const std::string& name, bool special);

    bool HomeDialog = false;
    bool SelectionCoin = false;
    bool skip = false;
    bool SelfReward = false;

private:
    void GiveReward();
    void playDesign();
    void doubleCoins();
    void skipLevel();
    void openItem();
    void shrinkOnDialog();
};
