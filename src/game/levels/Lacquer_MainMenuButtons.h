#pragma once
// The back key's exit dialog, the privacy notice and the link buttons of the menus.
//
// Contract
// - Every frame with AllScene, when the back key is released: the open panel closes when
//   ispanel, otherwise ExistPanel shows and ispanel is set. Ignored while a fade-load is
//   pending (the screen is leaving).
// - ClosePanel(): hides RateUs and ExistPanel through their pop-out when they have one;
//   ispanel = false. ExitApplication(): quits.
// - PrivacyCall(): when "privacy" is 0, shows GDPRPanel and sets ispanel.
//   CloseGDPRPanel(): "privacy" = 1, hides GDPRPanel.
// - MoreGames(), PrivacyPolicyLink(), TermsOfUse(): open their addresses; RateUsLink():
//   "rateus" = 1 and opens the store page.
// - ShowInterstitial(): the game's interstitial under "exit_no_inter" when its gate is open.
// - Not MenuScene: registers as instance when it starts.
// - Main thread only.
//
// Scene fields: "ExistPanel", "RateUs", "GDPRPanel" (objects), "MenuScene", "AllScene".
#include "platform/component_type.h"
#include "platform/ref.h"
#include "platform/scene.h"

class Lacquer_MainMenuButtons : public lq::Component {
public:
    static void describe(lq::TypeBuilder<Lacquer_MainMenuButtons>& t);
    void start() override;
    void update() override;

    static inline lq::Ref<Lacquer_MainMenuButtons> instance;

    void ClosePanel();
    void ExitApplication();
    void PrivacyCall();
    void CloseGDPRPanel();
    void MoreGames();
    void RateUsLink();
    void PrivacyPolicyLink();
    void TermsOfUse();
    void ShowInterstitial();

    lq::GameObject ExistPanel, RateUs, GDPRPanel;
    bool ispanel = false;
    bool MenuScene = false;
    bool AllScene = false;
};
