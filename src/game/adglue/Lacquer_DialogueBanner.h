#pragma once
// Banner and MREC of a dialog or loading overlay: while it is shown the banner is up and,
// outside the free-hand scene, the MREC at the top.
//
// Contract
// - Shown: target frame rate 60; IsDialogueOpen set; the banner asked for; in
//   "Lacquer_06 FreeHand" the MREC hidden, elsewhere shown at the top.
// - Hidden: IsDialogueOpen cleared; outside the free-hand scene the MREC hidden; in it,
//   with IsSetTopBanner set, the MREC hidden and the banner asked for.
// - With isLoadingScene: 1.5 s after it starts, the in-game interstitial pattern with the
//   active scene's name + "_inter".
// - IsDialogueOpen is one flag, not a count: of two nested dialogs, closing the inner one
//   clears it.
// - Main thread only.
//
// Scene fields: "isLoadingScene" (bool).
#include "platform/component_type.h"

class Lacquer_DialogueBanner : public lq::Component {
public:
    static void describe(lq::TypeBuilder<Lacquer_DialogueBanner>& t);
    void start() override;
    void onEnable() override;
    void onDisable() override;

    // True while a dialog with this component is shown; the back key and the idle countdown
    // wait for it.
    static inline bool IsDialogueOpen = false;

    bool isLoadingScene = false;

private:
    void StartAdPattern();
    void ShowInterstitial_Coroutine();
};
