#pragma once
// The one persistent game manager: the fingers still to be worked, the pending rewarded
// video's placement and unlock, the game's interstitial gate, and the one reward callback of
// the game's rewarded videos.
//
// Contract
// - Main thread only.
// - When it starts, a game manager becomes Instance and survives every later scene load,
//   unless another live one exists: then it destroys its own object and does nothing else.
// - Nothing here is saved; it starts fresh every launch.
//
// Scene fields: none (everything is set by code).
#include <functional>
#include <string>
#include <vector>

#include "platform/component_type.h"
#include "platform/ref.h"
#include "platform/scene.h"

class Lacquer_GameManager : public lq::Component {
public:
    static void describe(lq::TypeBuilder<Lacquer_GameManager>& t);
    void start() override;

    // The live game manager, or empty.
    static inline lq::Ref<Lacquer_GameManager> Instance;

    // The game's own interstitial gate: the pacing table's gate for Bramble; false while
    // there is no pacing table.
    static bool ShouldShowAd();
    // When the gate is open: raises the ads facade's full-screen notification (if set), then
    // asks for an interstitial under `eventName`. The callback is not passed on.
    static void ShowInterstitial(const std::string& eventName, const std::function<void()>& rewardCallBack);

    // The reward callback of the game's rewarded videos; runs on the main thread. Each step
    // runs on its own: one that throws is logged with its message ("OnRewardGrantMethodForGlossbay: "
    // + message) and the next still runs.
    // 1. hides the ad-loading panel, if there is one;
    // 2. in the matching selection screen: nextMatchThisLevel into "levelName1", then
    //    "levelName", and reloads the screen;
    // 3. in the special selection screen: nextMatchThisLevel into "candy", and reloads;
    //    (2 and 3 fail without a game manager)
    // 4. with a pending rewarded-video button: logs "rewarded given", clears the pending
    //    button, then grants its reward (fails when the object has no such button);
    // 5. logs "RewardGranted".
    static void OnRewardGrantMethodForGlossbay();

    // The current hand's fingers still to come, in order; emptied when a level is left.
    std::vector<lq::GameObject> fingerList;
    // Finger numbers 0..4 finished by hand in the copy variant; never emptied.
    std::vector<int> fingerListDone;
    // Placement of the next rewarded-video request.
    std::string rewardPlacement;
    // The level a rewarded unlock in a selection screen opens.
    int nextMatchThisLevel = 1;
    // The finger last reported in analytics.
    std::string FingerName;
    // Gate of the first-time route into the first matching level.
    bool FirsTimeMatchPlay = false;
};
