/*
 * Carries out the end of a level: saves it as played, shows and hides the configured objects, then
 * tells listeners through levelCompleted. MatchingComplete does this at once, while
 * ScreenShortAutoComplete follows a second later and shows element 0 of active, which is why the
 * loops over active begin at 1. The level name held by Lacquer_AppController supplies the number
 * for both the label made in start() and the saved key.
 */
#include "game/completion/Lacquer_MatchComplete.h"

#include <exception>
#include <optional>
#include <stdexcept>
#include <string>

#include "game/adglue/Lacquer_GameEvents.h"
#include "game/levels/SceneNames.h"
#include "game/manicure/Lacquer_HendlePrefabfunction.h"
#include "game/state/Lacquer_AppController.h"
#include "game/state/SavedKeys.h"
#include "platform/animation.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/resources.h"
#include "platform/scenes.h"
#include "platform/ui.h"

namespace {

constexpr float kPhotoObjectAfter = 1;

// The level number in the name's first two characters ("05 colorfullseven" is 5).
std::optional<int> levelNumber(const std::string& name) {
    if (name.size() < 2 || !std::isdigit(static_cast<unsigned char>(name[0])) ||
        !std::isdigit(static_cast<unsigned char>(name[1])))
        return std::nullopt;
    return std::stoi(name.substr(0, 2));
}

}  // namespace

void Lacquer_MatchComplete::describe(lq::TypeBuilder<Lacquer_MatchComplete>& t) {
    t.field("active", &Lacquer_MatchComplete::active)
        .field("deaAtive", &Lacquer_MatchComplete::deaAtive)
        .field("hand", &Lacquer_MatchComplete::hand)
        .handler("MatchingComplete", &Lacquer_MatchComplete::MatchingComplete)
        .handler("diableOtherObjects", &Lacquer_MatchComplete::diableOtherObjects)
        .handler("DotActive", &Lacquer_MatchComplete::DotActive)
        .handler("ScreenShortAutoComplete", &Lacquer_MatchComplete::ScreenShortAutoComplete);
}

// A failure here costs only the label: standard exceptions are caught and logged, and the level
// goes on without it.
void Lacquer_MatchComplete::start() {
    try {
        levelNumTextObj = lq::Resources::loadPrefab("Lacquer/LevelNumText");
        if (!levelNumTextObj) return;
        const lq::GameObject label = lq::GameObject::instantiate(levelNumTextObj, transform().parent(), false);
        auto* text = label.getComponentInChildren<lq::Text>(true);
        if (!text) throw std::runtime_error("Lacquer/LevelNumText has no Text");
        // Taking the characters straight from the name keeps the leading zero, so "05
        // colorfullseven" gives "Level 05".
        text->text = "Level " + Lacquer_AppController::levelName.substr(0, 2);
    } catch (const std::exception& e) {
        lq::log::error(std::string("Lacquer_MatchComplete: level label: ") + e.what());
    }
}

void Lacquer_MatchComplete::MatchingComplete() {
    lq::log::info("Lacquer_MatchComplete: level complete");
    // Scheduled before the name is checked, so the photo object still appears when the name has no
    // number and the steps after that check are skipped.
    invoke("ScreenShortAutoComplete", kPhotoObjectAfter);
    Lacquer_HendlePrefabfunction* handle = Lacquer_HendlePrefabfunction::Instance.get();
    if (handle && handle->isMachPlay == 1 && lq::SceneManager::activeSceneName() != SceneNames::kFreeHand) {
        handle->CanCopyDone = true;
        handle->DisableObCopyObject();
        if (handle->timerAudio) handle->timerAudio->play();
        if (handle->CameraAutoAnim) handle->CameraAutoAnim->setEnabled(true);
    }
    const std::optional<int> number = levelNumber(Lacquer_AppController::levelName);
    if (!number) {
        lq::log::error("Lacquer_MatchComplete: the level name \"" + Lacquer_AppController::levelName +
                       "\" does not begin with its number");
        return;
    }
    lq::PlayerPrefs::setInt(SavedKeys::matchingPlayKey(*number), 1);
    Lacquer_AppController::soundCheck(gameObject());
    diableOtherObjects();
    // Runs after diableOtherObjects has activated these entries. Only the first one named "Camera"
    // is used, and it needs at least two children, since child(1) is the second.
    for (std::size_t i = 1; i < active.size(); ++i) {
        if (active[i].name() != "Camera") continue;
        active[i].transform().child(1).gameObject().setActive(true);
        break;
    }
    if (Lacquer_GameEvents* events = Lacquer_GameEvents::Instance.get()) events->ProgressionComplete();
    // Raised last, so listeners run after the key is saved and the objects are switched;
    // Lacquer_HideOnLevelComplete can thus hide something that was shown just above.
    levelCompleted.raise();
}

void Lacquer_MatchComplete::diableOtherObjects() {
    for (std::size_t i = 1; i < active.size(); ++i) {
        active[i].setActive(true);
        Lacquer_AppController::soundCheck(active[i]);
    }
    // Hidden after the others are shown, so an object in both lists ends up inactive.
    for (lq::GameObject o : deaAtive) o.setActive(false);
}

void Lacquer_MatchComplete::DotActive() {
    for (int i = 0; i < transform().childCount(); ++i) transform().child(i).gameObject().setActive(true);
}

void Lacquer_MatchComplete::ScreenShortAutoComplete() {
    if (auto* animator = hand.getComponent<lq::Animator>()) animator->setEnabled(false);
    if (!active.empty()) active[0].setActive(true);
}
