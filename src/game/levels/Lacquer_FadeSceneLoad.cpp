/*
 * Changes scenes after a fade, with pending_ serving both as the target name and as the busy mark.
 * LoadScene() stores the name, fires the trigger and schedules LoadPending(), which starts the
 * load and schedules LoadFailed() as a watchdog. A load that works removes this component with its
 * scene before the watchdog fires. The static functions reach the loader through Instance, so
 * callers need no reference to it.
 */
#include "game/levels/Lacquer_FadeSceneLoad.h"

#include "game/levels/Lacquer_LoadingScripts.h"
#include "game/levels/SceneNames.h"
#include "game/state/Lacquer_GameManager.h"
#include "platform/animation.h"
#include "platform/log.h"
#include "platform/scenes.h"

namespace {
// A load takes effect at the end of its frame: still here a little later, it failed.
constexpr float kLoadCheckSeconds = 0.1f;
constexpr const char* kFadeInState = "In";
}  // namespace

void Lacquer_FadeSceneLoad::describe(lq::TypeBuilder<Lacquer_FadeSceneLoad>& t) {
    t.field("sceneFadeAnimTime", &Lacquer_FadeSceneLoad::sceneFadeAnimTime)
        .handler("LoadScene", static_cast<void (Lacquer_FadeSceneLoad::*)(const std::string&)>(
                                  &Lacquer_FadeSceneLoad::LoadScene))
        .handler("LoadSceneNumber", &Lacquer_FadeSceneLoad::LoadSceneNumber)
        .handler("LoadPending", &Lacquer_FadeSceneLoad::LoadPending)
        .handler("LoadFailed", &Lacquer_FadeSceneLoad::LoadFailed);
}

void Lacquer_FadeSceneLoad::start() { Instance = lq::Ref<Lacquer_FadeSceneLoad>(this); }

void Lacquer_FadeSceneLoad::LoadScene(const std::string& sceneName) {
    if (!pending_.empty()) {
        lq::log::info("Lacquer_FadeSceneLoad: already loading " + pending_ + ", " + sceneName + " refused");
        return;
    }
    // Copied because the load happens sceneFadeAnimTime seconds later, when the caller's string
    // may no longer exist. From here until LoadFailed() clears it, other requests are refused.
    pending_ = sceneName;
    if (auto* animator = gameObject().getComponent<lq::Animator>()) animator->setTrigger("Fade");
    invoke("LoadPending", sceneFadeAnimTime);
}

void Lacquer_FadeSceneLoad::LoadScene(int sceneNumber) { LoadScene(std::string(SceneNames::byNumber(sceneNumber))); }

void Lacquer_FadeSceneLoad::LoadPending() {
    lq::SceneManager::loadScene(pending_);
    invoke("LoadFailed", kLoadCheckSeconds);
}

// Runs only if this component is still alive kLoadCheckSeconds after the load was asked for, which
// means the scene did not change.
void Lacquer_FadeSceneLoad::LoadFailed() {
    lq::log::error("Lacquer_FadeSceneLoad: could not open the scene \"" + pending_ + "\"; staying on " +
                   lq::SceneManager::activeSceneName());
    // Cleared only after the error line has named the scene; left set, it would make LoadScene()
    // refuse each later request.
    pending_.clear();
    if (auto* animator = gameObject().getComponent<lq::Animator>()) animator->play(kFadeInState);
}

void Lacquer_FadeSceneLoad::fadeTo(std::string_view sceneName) {
    if (Instance) {
        Instance->LoadScene(std::string(sceneName));
        return;
    }
    lq::log::info("Lacquer_FadeSceneLoad: no fade loader here; loading " + std::string(sceneName) + " at once");
    lq::SceneManager::loadScene(sceneName);
}

void Lacquer_FadeSceneLoad::fadeTo(int sceneNumber) { fadeTo(SceneNames::byNumber(sceneNumber)); }

void Lacquer_FadeSceneLoad::routeTo(std::string_view target) {
    if (!Lacquer_GameManager::ShouldShowAd()) {
        fadeTo(target);
        return;
    }
    // The target is handed over in a static, which outlives the scene change, and is set before
    // the loading scene is opened. This path leaves pending_ alone, so isLoading() does not report
    // it.
    Lacquer_LoadingScripts::SceneName = std::string(target);
    lq::SceneManager::loadScene(SceneNames::kLoadingOld);
}

bool Lacquer_FadeSceneLoad::isLoading() { return Instance && !Instance->pending_.empty(); }
