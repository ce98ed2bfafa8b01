#pragma once
// The loading scene's ad component: outside the splash, 1.5 s after it is shown, the in-game
// interstitial pattern with the active scene's name + "_inter".
//
// Contract: main thread only. Scene fields: none.
#include "platform/component_type.h"

class Lacquer_BiggBanner : public lq::Component {
public:
    static void describe(lq::TypeBuilder<Lacquer_BiggBanner>& t);
    void onEnable() override;

private:
    void StartAdPattern();
    void ShowInterstitial_Coroutine();
};
