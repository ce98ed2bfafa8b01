/*
 * Drives the panel that shares a picture of the finished level or leaves that level. Both share
 * handlers hide the controls and start the same routine, which grabs the screen, writes the file
 * and opens the share sheet; its flag decides whether the next level follows or the buttons
 * return. NoThanks and NoThanks_1 pass through leaveLevel before they choose a scene, so a level
 * name without a number stops them before anything changes.
 */
#include "game/completion/Lacquer_MainShare.h"

#include <cctype>
#include <optional>
#include <string>

#include "game/adglue/GameplayEvents.h"
#include "game/levels/Lacquer_FadeSceneLoad.h"
#include "game/levels/Lacquer_QuizAnalytics.h"
#include "game/levels/LinkSettings.h"
#include "game/levels/SceneNames.h"
#include "game/manicure/Lacquer_AnimationFunctionCalling.h"
#include "game/state/Lacquer_GameManager.h"
#include "game/state/Progress.h"
#include "game/state/SavedKeys.h"
#include "platform/prefs.h"
#include "game/state/Lacquer_AppController.h"
#include "monetization/monetization_services.h"
#include "platform/device.h"
#include "platform/event_system.h"
#include "platform/log.h"
#include "platform/photos.h"
#include "platform/share.h"

namespace {

// Position in gm of the object that start() looks up by name, so gm needs at least seven entries.
constexpr std::size_t kSceneComplete = 6;
constexpr float kGoOnAfter = 1;

// The level number in the current name's first two characters, or nothing (logged).
std::optional<int> currentNumber() {
    const std::string& name = Lacquer_AppController::levelName;
    // Both characters must be digits: "05 colorfullseven" gives 5, while "5 colorfullseven" fails
    // on the space. The size test keeps the indexes in range, and the cast is needed because
    // isdigit is undefined for negative char values.
    if (name.size() >= 2 && std::isdigit(static_cast<unsigned char>(name[0])) &&
        std::isdigit(static_cast<unsigned char>(name[1])))
        return std::stoi(name.substr(0, 2));
    lq::log::error("Lacquer_MainShare: the level name \"" + name + "\" does not begin with its number");
    return std::nullopt;
}

// The first step of every way out: the progress, and no fingers left to come.
std::optional<int> leaveLevel() {
    const std::optional<int> number = currentNumber();
    if (!number) return std::nullopt;
    advanceAfterFinishing(*number, Lacquer_AppController::specialLevel);
    if (Lacquer_GameManager* manager = Lacquer_GameManager::Instance.get()) manager->fingerList.clear();
    return number;
}

// The first matching level after install goes back to the main selection once.
bool firstMatchPlayGoesHome() {
    // True means that the fade has already started, so the caller must not pick another scene. The
    // flag is cleared first, so a later call returns false unless it is set again.
    Lacquer_GameManager* manager = Lacquer_GameManager::Instance.get();
    if (!manager || !manager->FirsTimeMatchPlay) return false;
    manager->FirsTimeMatchPlay = false;
    Lacquer_FadeSceneLoad::fadeTo(SceneNames::kScreenSelection);
    return true;
}

}  // namespace

void Lacquer_MainShare::describe(lq::TypeBuilder<Lacquer_MainShare>& t) {
    using S = Lacquer_MainShare;
    // invoke finds handlers by these names, so "NoThanks_1" and "AfterFreeShare" must match the
    // strings used in shareRoutine.
    t.field("freeShare", &S::freeShare)
        .field("gm", &S::gm)
        .field("otherButtons", &S::otherButtons)
        .field("otherButtons1", &S::otherButtons1)
        .field("Cross", &S::Cross)
        .field("hand", &S::hand)
        .field("shareBody", &S::shareBody)
        .handler("ShareClick", &S::ShareClick)
        .handler("NoThanks", &S::NoThanks)
        .handler("NoThanks_1", &S::NoThanks_1)
        .handler("FreeShareClick", &S::FreeShareClick)
        .handler("FreeHandNoThanks", &S::FreeHandNoThanks)
        .handler("sprite", &S::sprite)
        .handler("sprite1", &S::sprite1)
        .handler("FreeSprite", &S::FreeSprite)
        .handler("AfterFreeShare", &S::AfterFreeShare);
}

void Lacquer_MainShare::start() {
    // Filled before the early return, because a free-share panel sends this text too.
    if (shareBody.empty()) shareBody = LinkSettings::storePage();
    if (freeShare || once) return;
    once = true;
    // A shorter list is padded with empty objects: four entries become seven, with 4 and 5 left
    // empty and 6 assigned below.
    if (gm.size() <= kSceneComplete) gm.resize(kSceneComplete + 1);
    gm[kSceneComplete] = lq::GameObject::find("SceneComplete");
    gm[kSceneComplete].setActive(false);
}

// A position past the end yields an empty object, so showPart can use fixed positions on a short
// list.
lq::GameObject Lacquer_MainShare::part(std::size_t position) const {
    return position < gm.size() ? gm[position] : lq::GameObject{};
}

void Lacquer_MainShare::showPart(std::size_t position, bool shown) const { part(position).setActive(shown); }

std::string Lacquer_MainShare::sharedImagePath() { return lq::Application::temporaryCachePath() + "/shared img.png"; }

void Lacquer_MainShare::ShareClick() {
    transform().setParent(lq::Transform{}, true);
    hand.setActive(true);
    Cross.setActive(false);
    for (std::size_t i : {0, 1, 2, 3}) showPart(i, false);
    showPart(4, true);
    showPart(5, false);
    showPart(6, false);
    if (auto* image = gameObject().getComponent<lq::Image>()) image->setEnabled(false);
    GameplayEvents::design(GameplayEvents::shareClickDesign(Lacquer_AppController::specialLevel));
    GameplayEvents::sendLevelStep(GameplayEvents::kShareClick);
    startRoutine(shareRoutine(true));
}

void Lacquer_MainShare::FreeShareClick() {
    FreeSprite(false);
    for (lq::GameObject o : gm) o.setActive(false);
    Cross.setActive(false);
    if (auto* image = gameObject().getComponent<lq::Image>()) image->setEnabled(false);
    // False makes the routine end in AfterFreeShare, which turns the drawings and images back on
    // but not gm, Cross or the panel's own Image.
    startRoutine(shareRoutine(false));
}

lq::Routine Lacquer_MainShare::shareRoutine(bool goOn) {
    // Resumes once the frame is drawn; grabbing earlier could still capture the controls the
    // caller has just hidden.
    co_await lq::EndOfFrame{};
    lq::CapturedImage shot = lq::CapturedImage::fromGrab(lq::Screen::grab());
    const std::string file = sharedImagePath();
    // The write finishes later, when the panel may be gone, so the callback holds a Ref and its
    // own copy of the path.
    const lq::Ref<Lacquer_MainShare> self(this);
    lq::Photos::writePng(file, std::move(shot), [self, file, goOn](bool written) {
        Lacquer_MainShare* panel = self.get();
        if (!panel) return;  // the scene moved on while the picture was written
        // The sheet takes the app to the background; as after a full-screen ad, coming back
        // from it must not bring an app-open ad (the game clock barely moves meanwhile).
        if (written) monetization::MonetizationServices::Ads::extendAppOpenTime();
        // After a failed write the short circuit keeps the sheet from being opened at all.
        if (!written || !lq::ShareSheet::share(file, panel->shareBody, panel->shareBody)) {
            lq::log::error("Lacquer_MainShare: the picture was not shared; the panel stays");
            return;
        }
        if (!goOn) {
            panel->invoke("AfterFreeShare", kGoOnAfter);
            return;
        }
        if (auto* cross = panel->Cross.getComponent<Lacquer_AnimationFunctionCalling>()) cross->CameraEndMainShare();
        panel->invoke("NoThanks_1", kGoOnAfter);
    });
}

void Lacquer_MainShare::NoThanks() {
    // Order matters: leaveLevel records the progress first, and if it finds no number the
    // first-play flag is not used up.
    if (!leaveLevel() || firstMatchPlayGoesHome()) return;
    if (lq::PlayerPrefs::getInt(SavedKeys::kNextHometest) == 1) {
        Lacquer_FadeSceneLoad::fadeTo(SceneNames::kScreenSelection);
        return;
    }
    Lacquer_FadeSceneLoad::routeTo(Lacquer_AppController::specialLevel ? SceneNames::kSpecialSelection
                                                                       : SceneNames::kMatchingSelection);
}

void Lacquer_MainShare::NoThanks_1() {
    const std::optional<int> number = leaveLevel();
    if (!number) return;
    // Special levels are handled before the first-play check, so this way out leaves that flag
    // untouched for them. Below kSpecialLevelCount the number goes up by one; the last level leads
    // to itself.
    if (Lacquer_AppController::specialLevel) {
        Lacquer_AppController::levelName =
            Lacquer_QuizAnalytics::specialName(*number < kSpecialLevelCount ? *number + 1 : *number);
        Lacquer_FadeSceneLoad::fadeTo(SceneNames::kMatchingPlay);
        return;
    }
    if (firstMatchPlayGoesHome()) return;
    // With 34 levels, 33 continues to 34, while 34 returns to the selection and leaves levelName
    // as it is.
    if (*number >= kMatchingLevelCount) {
        Lacquer_FadeSceneLoad::routeTo(SceneNames::kMatchingSelection);
        return;
    }
    Lacquer_AppController::levelName = Lacquer_QuizAnalytics::matchingName(*number + 1);
    Lacquer_FadeSceneLoad::routeTo(SceneNames::kMatchingPlay);
}

void Lacquer_MainShare::AfterFreeShare() { FreeSprite(true); }

void Lacquer_MainShare::FreeHandNoThanks() {
    Cross.setActive(true);
    for (lq::GameObject o : gm) o.setActive(false);
    if (freeShare)
        for (const lq::Ref<lq::Image>& image : otherButtons1)
            if (image) image->setEnabled(true);
    gameObject().setActive(false);
}

void Lacquer_MainShare::sprite(bool value) {
    // The selected element's name picks the branch; for "cross" the value is ignored and the level
    // is left.
    if (lq::EventSystem::currentSelectedGameObject().name() == "cross") {
        GameplayEvents::sendLevelStep(GameplayEvents::kNextBtnClick);
        NoThanks();
        return;
    }
    FreeSprite(value);
    for (std::size_t i : {1, 3, 5, 6}) showPart(i, value);
    // Part 4 is shown whatever the value, and parts 0 and 2 keep their state.
    showPart(4, true);
}

void Lacquer_MainShare::sprite1() {
    for (std::size_t i : {1, 3, 5, 6}) showPart(i, true);
}

void Lacquer_MainShare::FreeSprite(bool value) {
    for (const lq::Ref<lq::SpriteRenderer>& drawing : otherButtons)
        if (drawing) drawing->setEnabled(value);
    for (const lq::Ref<lq::Image>& image : otherButtons1)
        if (image) image->setEnabled(value);
}

