#pragma once
// Banners of the selection and free-hand screens, and an in-game interstitial bound to a
// control.
//
// Contract
// - Start: with FreeStyleBanner, "GameDataProduction" with "Modes", "Free_Mode",
//   "Gameplay", "Start". 0.1 s later: in "Lacquer_06 FreeHand" the banner is asked for when
//   IsSetTopBanner is set; in "Lacquer_03 ScreenSelection" it is asked for; then with
//   FreeStyleBanner IsSetTopBanner is set and the banner asked for, otherwise
//   IsSetTopBanner is cleared.
// - ShowAd(): the in-game interstitial pattern with "InGameAd".
// - Main thread only.
//
// Scene fields: "FreeStyleBanner" (bool). Handlers: "ShowAd".
#include "platform/component_type.h"

class Lacquer_SimpleAdsCaller : public lq::Component {
public:
    static void describe(lq::TypeBuilder<Lacquer_SimpleAdsCaller>& t);
    void start() override;

    void ShowAd();

    bool FreeStyleBanner = false;

private:
    void Banners();
    void ShowInterstitial_Coroutine();
};
