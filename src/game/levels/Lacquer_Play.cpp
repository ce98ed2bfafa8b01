/*
 * Handles taps on menu and navigation buttons, with one component type adapted to many screens by
 * its scene fields. A tap that changes scene ends in a direct loadScene, a fade through fadeTo, or
 * routeTo. FreeScene picks the direct load where a handler offers both. Two entries wait a moment
 * through invoke, and FreeHandEnterance hands its scene number over that wait in t1. Shared state
 * such as levelName and specialLevel is set before the scene change is asked for.
 */
#include "game/levels/Lacquer_Play.h"

#include "game/adglue/GameplayEvents.h"
#include "game/levels/Lacquer_FadeSceneLoad.h"
#include "game/levels/Lacquer_QuizAnalytics.h"
#include "game/levels/LinkSettings.h"
#include "game/levels/SceneNames.h"
#include "game/manicure/Lacquer_NextFingerClick.h"
#include "game/painting/Lacquer_UiButtonClicks.h"
#include "game/state/Lacquer_AppController.h"
#include "game/state/Lacquer_GameManager.h"
#include "game/state/SavedKeys.h"
#include "platform/button.h"
#include "platform/device.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/scenes.h"
#include "platform/tween.h"

namespace {

constexpr float kTapDelay = 0.025f;
constexpr float kSlideSeconds = 0.5f;
constexpr int kFreeHandOpensAt = 10;

}  // namespace

void Lacquer_Play::describe(lq::TypeBuilder<Lacquer_Play>& t) {
    t.field("playBtn", &Lacquer_Play::playBtn)
        .field("FreeScene", &Lacquer_Play::FreeScene)
        .field("Privacy1", &Lacquer_Play::Privacy1)
        .field("dimBg", &Lacquer_Play::dimBg)
        .field("LevelPos", &Lacquer_Play::LevelPos)
        .handler("PlayBtn", &Lacquer_Play::PlayBtn)
        .handler("MainToGamePlay", &Lacquer_Play::MainToGamePlay)
        .handler("sceneSwitchInput", &Lacquer_Play::sceneSwitchInput)
        .handler("FreeHandEnterance", &Lacquer_Play::FreeHandEnterance)
        .handler("home", &Lacquer_Play::home)
        .handler("MiniToMainSelection", &Lacquer_Play::MiniToMainSelection)
        .handler("GamePlayToSelection", &Lacquer_Play::GamePlayToSelection)
        .handler("home1", &Lacquer_Play::home1)
        .handler("sceneSwitch", &Lacquer_Play::sceneSwitch)
        .handler("FreeStyleHome", &Lacquer_Play::FreeStyleHome)
        .handler("RateUs", &Lacquer_Play::RateUs)
        .handler("MoreGame", &Lacquer_Play::MoreGame)
        .handler("Privacy", &Lacquer_Play::Privacy)
        .handler("LevelSelecting", &Lacquer_Play::LevelSelecting)
        .handler("LevelSelecting1", &Lacquer_Play::LevelSelecting1)
        .handler("HideMRECT", &Lacquer_Play::HideMRECT)
        .handler("LoadSelection", &Lacquer_Play::LoadSelection)
        .handler("EnterFreeHand", &Lacquer_Play::EnterFreeHand);
}

void Lacquer_Play::onEnable() {
    if (playBtn) {
        const std::string screen = lq::SceneManager::activeSceneName();
        lq::log::info("Played Screen " + screen);
        Lacquer_QuizAnalytics::SetScreenName(screen);
    }
    if (!FreeScene) return;
    auto* button = gameObject().getComponent<lq::Button>();
    // This comes before the lock check below, so reaching level 10 hides the badge in the same
    // pass. Without a Button the badge is hidden too.
    if (button && lq::PlayerPrefs::getInt(SavedKeys::kLevelName) >= kFreeHandOpensAt) button->interactable = true;
    // The entry's lock badge shows while the entry is shut.
    for (int i = 0; i < transform().childCount(); ++i)
        if (const lq::GameObject part = transform().child(i).gameObject(); part.name() == "Lock")
            lq::GameObject(part).setActive(button && !button->interactable);
}

void Lacquer_Play::click() { Lacquer_AppController::soundCheck(gameObject()); }

void Lacquer_Play::PlayBtn(bool) {
    if (Lacquer_AppController::IsDialog) return;
    // invoke names the method by the string registered in describe, so the two spellings must stay
    // the same. The same holds for "EnterFreeHand".
    invoke("LoadSelection", kTapDelay);
}

void Lacquer_Play::LoadSelection() { Lacquer_FadeSceneLoad::fadeTo(SceneNames::kScreenSelection); }

void Lacquer_Play::MainToGamePlay() {
    // A number outside the table gives an empty name, and levelName then keeps its old value: a
    // saved 3 sets "03 curves", a saved 0 changes nothing.
    const std::string name = Lacquer_QuizAnalytics::matchingName(lq::PlayerPrefs::getInt(SavedKeys::kLevelName));
    if (!name.empty()) Lacquer_AppController::levelName = name;
    // This branch leaves before the click and the mode event, so neither happens for a FreeScene
    // button.
    if (FreeScene) {
        lq::SceneManager::loadScene(SceneNames::kMatchingSelection);
        return;
    }
    click();
    GameplayEvents::send(GameplayEvents::modeSelect(GameplayEvents::kMatchMode));
    Lacquer_FadeSceneLoad::fadeTo(SceneNames::kMatchingSelection);
}

void Lacquer_Play::sceneSwitchInput(const std::string& name) {
    if (FreeScene) {
        lq::SceneManager::loadScene(name);
        return;
    }
    if (name == SceneNames::kSpecialSelection)
        GameplayEvents::send(GameplayEvents::modeSelect(GameplayEvents::kSpecialMode));
    Lacquer_FadeSceneLoad::fadeTo(name);
}

void Lacquer_Play::FreeHandEnterance(int t) {
    // t1 carries the scene number over the delay, since the invoked method takes no argument. A
    // second tap before the delay ends replaces the number.
    t1 = t;
    click();
    GameplayEvents::send(GameplayEvents::modeSelect(GameplayEvents::kFreeMode));
    // Cleared before the delayed load, so the flag is already false when the next scene starts.
    Lacquer_UiButtonClicks::freeBrush = false;
    invoke("EnterFreeHand", kTapDelay);
}

void Lacquer_Play::EnterFreeHand() {
    if (t1 == 6) lq::SceneManager::loadScene(SceneNames::kFreeHand);
    else Lacquer_FadeSceneLoad::fadeTo(t1);
}

void Lacquer_Play::home() {
    // An open dialog skips only the list clearing and the reports; the player still goes to the
    // main selection.
    if (!Lacquer_AppController::IsDialog) {
        if (Lacquer_GameManager::Instance) Lacquer_GameManager::Instance->fingerList.clear();
        // Read for the event before it is cleared below. Cleared first, a special level's home
        // click would be reported with false.
        const bool special = Lacquer_AppController::specialLevel;
        GameplayEvents::design(GameplayEvents::homeClickDesign(special));
        GameplayEvents::sendLevelStep(GameplayEvents::kSkipHome);
    }
    Lacquer_AppController::specialLevel = false;
    Lacquer_FadeSceneLoad::routeTo(SceneNames::kScreenSelection);
}

void Lacquer_Play::MiniToMainSelection() { Lacquer_FadeSceneLoad::routeTo(SceneNames::kScreenSelection); }

void Lacquer_Play::GamePlayToSelection() { Lacquer_FadeSceneLoad::fadeTo(SceneNames::kMatchingSelection); }

void Lacquer_Play::home1(int level) {
    if (!Lacquer_AppController::IsDialog) Lacquer_FadeSceneLoad::fadeTo(level);
}

void Lacquer_Play::sceneSwitch() { Lacquer_FadeSceneLoad::fadeTo(2); }

void Lacquer_Play::FreeStyleHome(int t) {
    t1 = t;
    Lacquer_NextFingerClick::freeShare = 0;
    click();
    // Values other than 2 and 6 ask for no scene, yet freeShare is still cleared and the event is
    // still sent.
    if (t == 2) Lacquer_FadeSceneLoad::routeTo(SceneNames::kScreenSelection);
    else if (t == 6) Lacquer_FadeSceneLoad::routeTo(SceneNames::kFreeHand);
    // The object's own name tells the two buttons apart, so renaming "ReStart" in the scene would
    // turn its reports into the back event.
    const bool restart = gameObject().name() == "ReStart";
    GameplayEvents::send(GameplayEvents::freeHand(restart ? GameplayEvents::kRestart : GameplayEvents::kBack));
}

void Lacquer_Play::RateUs() { lq::Application::openURL(LinkSettings::storePage()); }

void Lacquer_Play::MoreGame() {
    if (!Lacquer_AppController::IsDialog) lq::Application::openURL(LinkSettings::moreGames());
}

void Lacquer_Play::Privacy(lq::GameObject g) {
    // An empty g is refused here because the lines below use it without another check.
    if (Lacquer_AppController::IsDialog || !g) return;
    g.setActive(true);
    const int children = g.transform().childCount();
    // The 1 is what CloseGDPRPanel in Lacquer_MainMenuButtons saves, so this branch follows from
    // that notice having been closed there.
    const bool acknowledged = lq::PlayerPrefs::getInt(SavedKeys::kPrivacy) == 1;
    // The child is picked by position, so adding one at the end of g changes which part is
    // switched.
    if (children > 0) g.transform().child(children - 1).gameObject().setActive(acknowledged);
    if (acknowledged) {
        if (Privacy1) Privacy1.setActive(false);
        if (dimBg) dimBg.setActive(false);
        Lacquer_AppController::soundCheck(Privacy1);
    } else {
        Lacquer_AppController::soundCheck(g);
    }
}

// Shared by both level-selecting handlers, which differ only in where Privacy1 ends; g goes to
// LevelPos in both. The slides act on Privacy1 and g, and either may be empty.
void Lacquer_Play::slide(lq::GameObject g, float privacyX) {
    gameObject().setActive(false);
    if (Privacy1) lq::Tween::moveX(Privacy1, privacyX, kSlideSeconds);
    if (g) lq::Tween::moveX(g, LevelPos, kSlideSeconds);
}

void Lacquer_Play::LevelSelecting(lq::GameObject g) { slide(g, 0); }
void Lacquer_Play::LevelSelecting1(lq::GameObject g) { slide(g, 0.4f); }
