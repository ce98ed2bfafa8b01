/*
 * Covers a scene while it loads and, in the level scene, builds the level under that cover.
 * onEnable() raises the dialog flags and hides the band; start() places the hand and then
 * deactivates the object, which in turn runs onDisable() to drop the flags and bring the band
 * back. A failure while placing skips the deactivation, so the flags stay raised with the overlay.
 * The level comes from the statics levelName and specialLevel, which must be set before start()
 * runs.
 */
#include "game/levels/Lacquer_LoadingForEveryScene.h"

#include <stdexcept>

#include "game/effects/Lacquer_BgChange.h"
#include "game/state/Lacquer_AppController.h"
#include "game/state/Lacquer_CameraFit.h"
#include "platform/drawing.h"
#include "platform/log.h"
#include "platform/resources.h"
#include "platform/scenes.h"
#include "platform/ui.h"

namespace {
constexpr const char* kSplash = "Lacquer_Splash";
constexpr const char* kFallbackLevel = "Lacquer/03 Level/01 puppy";
}  // namespace

void Lacquer_LoadingForEveryScene::describe(lq::TypeBuilder<Lacquer_LoadingForEveryScene>& t) {
    t.field("MatchScene", &Lacquer_LoadingForEveryScene::MatchScene)
        .field("MainMenu", &Lacquer_LoadingForEveryScene::MainMenu)
        .field("BannerHide", &Lacquer_LoadingForEveryScene::BannerHide)
        .field("g", &Lacquer_LoadingForEveryScene::g);
}

void Lacquer_LoadingForEveryScene::onEnable() {
    if (lq::SceneManager::activeSceneName() == kSplash) return;
    Lacquer_AppController::IsSetTopBanner = false;
    Lacquer_AppController::IsDialog = true;
    // The handle is kept so that onDisable() can show the object again without a second lookup;
    // after the early return for the splash it is not filled here.
    band = lq::GameObject::find("band");
    band.setActive(false);
}

void Lacquer_LoadingForEveryScene::onDisable() {
    Lacquer_AppController::IsSetTopBanner = true;
    Lacquer_AppController::IsDialog = false;
    if (band) band.setActive(true);
}

void Lacquer_LoadingForEveryScene::start() {
    // Without MatchScene nothing here hides the overlay, so that is left to whoever shows it.
    if (!MatchScene) return;
    try {
        placeLevel();
        gameObject().setActive(false);
    } catch (const std::exception& e) {
        lq::log::error(std::string("Lacquer_LoadingForEveryScene: ") + e.what());
    }
}

std::string Lacquer_LoadingForEveryScene::levelPath() {
    // With levelName "01 puppy" this gives "Lacquer/03 Level/01 puppy", or "Lacquer/03
    // Level/Special/01 puppy" when specialLevel is set.
    return std::string(Lacquer_AppController::specialLevel ? "Lacquer/03 Level/Special/" : "Lacquer/03 Level/") +
           Lacquer_AppController::levelName;
}

void Lacquer_LoadingForEveryScene::placeLevel() {
    std::string path = levelPath();
    // The fallback covers only a path that does not exist. A resource that exists but yields no
    // prefab ends in the throw below, which start() catches and logs.
    if (!lq::Resources::exists(path)) path = kFallbackLevel;
    const lq::GameObject prefab = lq::Resources::loadPrefab(path);
    if (!prefab) throw std::runtime_error("no level hand at \"" + path + "\"");
    const lq::GameObject hand = lq::GameObject::instantiate(prefab);
    // Last in the scene its buttons would sit over the screen's dialogs: a finger or the
    // camera could be tapped through an open dialog, and the photo taken under it.
    hand.transform().setAsFirstSibling();
    auto* canvas = hand.getComponent<lq::Canvas>();
    if (!canvas) throw std::runtime_error("the level hand \"" + path + "\" has no Canvas");
    if (auto* scaler = hand.getComponent<lq::CanvasScaler>()) {
        scaler->referenceResolution = {720, 1280};
        scaler->matchWidthOrHeight = Lacquer_CameraFit::matchFor(Lacquer_CameraFit::screenAspect());
    }
    canvas->worldCamera = lq::Camera::main();
    const lq::Transform backdrop = hand.transform().child(0);
    // The component goes on the child at index 1, so at least two children are needed; a backdrop
    // with one child is left as it is.
    if (backdrop && backdrop.childCount() > 1) backdrop.child(1).gameObject().addComponent<Lacquer_BgChange>();
}
