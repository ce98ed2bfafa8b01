#pragma once
// A control that asks for an interstitial under the active scene's name.
//
// Contract: ShowAd() sets the time scale to 1, hides inGameAdObj (when set) and runs the
// in-game interstitial pattern (ShowAdsLoading) with the active scene's name. Main thread
// only.
//
// Scene fields: "inGameAdObj" (object). Handlers: "ShowAd".
#include <string>

#include "platform/component_type.h"
#include "platform/scene.h"

class ShowInGameAd : public lq::Component {
public:
    static void describe(lq::TypeBuilder<ShowInGameAd>& t);
    void ShowAd();

    lq::GameObject inGameAdObj;

private:
    void ShowInterstitial_Coroutine();
    std::string placement_;  // the scene when the pattern began
};
