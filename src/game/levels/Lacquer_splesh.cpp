/*
 * Drives a progress value from 0 to 1 by frame time, mirrors it into the bar image and then runs
 * the exit step once. The exit shows the banner and writes the saved flag in whatever scene it
 * runs, but reports completion and loads a scene only from scene number 0.
 */
#include "game/levels/Lacquer_splesh.h"

#include "game/adglue/GameplayEvents.h"
#include "game/levels/Lacquer_FadeSceneLoad.h"
#include "game/levels/SceneNames.h"
#include "game/state/Lacquer_AppController.h"
#include "game/state/Lacquer_GameManager.h"
#include "game/state/SavedKeys.h"
#include "monetization/monetization_services.h"
#include "platform/prefs.h"
#include "platform/scenes.h"
#include "platform/time.h"

namespace {
constexpr const char* kFirstLevel = "01 puppy";
}  // namespace

void Lacquer_splesh::describe(lq::TypeBuilder<Lacquer_splesh>& t) {
    t.field("spleshImageClid", &Lacquer_splesh::spleshImageClid).field("LoadingTime", &Lacquer_splesh::LoadingTime);
}

void Lacquer_splesh::start() { GameplayEvents::send(GameplayEvents::splash(GameplayEvents::kStart)); }

void Lacquer_splesh::update() {
    if (done_) return;
    // Tested before the step below, so the full bar is set one frame before the exit. done_ keeps
    // the frames during the fade from starting a second load.
    if (t_ >= 1) {
        done_ = true;
        moveOn();
        return;
    }
    // With LoadingTime 2 and frames of 0.5 s, t_ grows by 0.25 and is full after four frames; a
    // time of 0 is not divided by.
    t_ = LoadingTime > 0 ? t_ + lq::Time::deltaTime() / LoadingTime : 1;
    if (spleshImageClid) spleshImageClid->fillAmount = t_;
}

void Lacquer_splesh::moveOn() {
    monetization::MonetizationServices::Ads::showBanner();
    lq::PlayerPrefs::setInt(SavedKeys::kFirsTimeAppOpen, 1);
    if (lq::SceneManager::activeSceneNumber() != 0) return;
    const bool firstTimeRoute = lq::PlayerPrefs::getInt(SavedKeys::kABmatchPlayOrDefalut) == 1 &&
                                Lacquer_GameManager::Instance && Lacquer_GameManager::Instance->FirsTimeMatchPlay;
    if (firstTimeRoute) {
        Lacquer_AppController::levelName = kFirstLevel;
        Lacquer_AppController::specialLevel = false;
        GameplayEvents::design(GameplayEvents::levelStartDesign(false, kFirstLevel));
    }
    GameplayEvents::send(GameplayEvents::splash(GameplayEvents::kComplete));
    if (firstTimeRoute) Lacquer_FadeSceneLoad::fadeTo(SceneNames::kMatchingPlay);
    else Lacquer_FadeSceneLoad::fadeTo(2);
}
