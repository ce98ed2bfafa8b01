/*
 * Runs the exit dialog and the privacy notice on one shared open-panel flag, ispanel. The back
 * key, polled in update, either closes what is open or opens the exit dialog, while buttons reach
 * the other methods through the handlers registered in describe. The privacy answer and the visit
 * to the store page are kept in PlayerPrefs, where other screens can read them.
 */
#include "game/levels/Lacquer_MainMenuButtons.h"

#include "game/adglue/AdPlacements.h"
#include "game/levels/Lacquer_DialogueBaseClass.h"
#include "game/levels/Lacquer_FadeSceneLoad.h"
#include "game/levels/LinkSettings.h"
#include "game/state/Lacquer_GameManager.h"
#include "game/state/SavedKeys.h"
#include "platform/device.h"
#include "platform/input.h"
#include "platform/prefs.h"

void Lacquer_MainMenuButtons::describe(lq::TypeBuilder<Lacquer_MainMenuButtons>& t) {
    t.field("ExistPanel", &Lacquer_MainMenuButtons::ExistPanel)
        .field("RateUs", &Lacquer_MainMenuButtons::RateUs)
        .field("GDPRPanel", &Lacquer_MainMenuButtons::GDPRPanel)
        .field("MenuScene", &Lacquer_MainMenuButtons::MenuScene)
        .field("AllScene", &Lacquer_MainMenuButtons::AllScene)
        .handler("ClosePanel", &Lacquer_MainMenuButtons::ClosePanel)
        .handler("ExitApplication", &Lacquer_MainMenuButtons::ExitApplication)
        .handler("PrivacyCall", &Lacquer_MainMenuButtons::PrivacyCall)
        .handler("CloseGDPRPanel", &Lacquer_MainMenuButtons::CloseGDPRPanel)
        .handler("MoreGames", &Lacquer_MainMenuButtons::MoreGames)
        .handler("RateUsLink", &Lacquer_MainMenuButtons::RateUsLink)
        .handler("PrivacyPolicyLink", &Lacquer_MainMenuButtons::PrivacyPolicyLink)
        .handler("TermsOfUse", &Lacquer_MainMenuButtons::TermsOfUse)
        .handler("ShowInterstitial", &Lacquer_MainMenuButtons::ShowInterstitial);
}

void Lacquer_MainMenuButtons::start() {
    // A component with MenuScene set leaves instance as it was, so a reader of instance gets the
    // last one started without that flag.
    if (!MenuScene) instance = lq::Ref<Lacquer_MainMenuButtons>(this);
}

void Lacquer_MainMenuButtons::update() {
    // All three checks come before any panel changes, so a back press during a pending fade is
    // dropped, not kept for later.
    if (!AllScene || !lq::Input::backPressed() || Lacquer_FadeSceneLoad::isLoading()) return;
    if (ispanel) {
        // ClosePanel does not touch GDPRPanel, so it is hidden separately. This path leaves
        // "privacy" unwritten, and the next PrivacyCall shows the notice again.
        ClosePanel();
        Lacquer_DialogueBaseClass::hide(GDPRPanel);
        return;
    }
    // ispanel is set even when ExistPanel is empty, so the next back press takes the closing
    // branch either way.
    if (ExistPanel) ExistPanel.setActive(true);
    ispanel = true;
}

void Lacquer_MainMenuButtons::ClosePanel() {
    Lacquer_DialogueBaseClass::hide(RateUs);
    Lacquer_DialogueBaseClass::hide(ExistPanel);
    ispanel = false;
}

void Lacquer_MainMenuButtons::ExitApplication() { lq::Application::quit(); }

void Lacquer_MainMenuButtons::PrivacyCall() {
    // Any value but 0 counts as answered, and ispanel then stays as it was.
    if (lq::PlayerPrefs::getInt(SavedKeys::kPrivacy) != 0) return;
    if (GDPRPanel) GDPRPanel.setActive(true);
    ispanel = true;
}

void Lacquer_MainMenuButtons::CloseGDPRPanel() {
    lq::PlayerPrefs::setInt(SavedKeys::kPrivacy, 1);
    Lacquer_DialogueBaseClass::hide(GDPRPanel);
    ispanel = false;
}

void Lacquer_MainMenuButtons::MoreGames() { lq::Application::openURL(LinkSettings::moreGames()); }

void Lacquer_MainMenuButtons::RateUsLink() {
    lq::PlayerPrefs::setInt(SavedKeys::kRateUs, 1);
    lq::Application::openURL(LinkSettings::storePage());
}

void Lacquer_MainMenuButtons::PrivacyPolicyLink() { lq::Application::openURL(LinkSettings::privacyPolicy()); }

void Lacquer_MainMenuButtons::TermsOfUse() { lq::Application::openURL(LinkSettings::kTermsOfUse); }

void Lacquer_MainMenuButtons::ShowInterstitial() {
    Lacquer_GameManager::ShowInterstitial(std::string(AdPlacements::kExitNoInter), nullptr);
}
