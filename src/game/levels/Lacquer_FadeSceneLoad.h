#pragma once
// The fade loader every screen change goes through, and the route rule that puts the
// loading scene (with its interstitial) between two screens when the game's gate is open.
//
// Contract
// - One per scene; it becomes Instance when it starts.
// - LoadScene(name): fires the trigger "Fade" on the Animator of its object (when there is
//   one), then loads `name` after sceneFadeAnimTime seconds. LoadScene(number): the same
//   with the name from SceneNames::byNumber (outside 0..6: the main selection screen).
// - While a load is pending further loads are refused (logged): a double tap loads once.
// - A load that does not happen (a scene missing from the table or a broken file) logs one
//   error line naming it; the screen fades back in and stays usable.
// - routeTo(target): when Lacquer_GameManager::ShouldShowAd() is false, LoadScene(target)
//   through Instance; when true, Lacquer_LoadingScripts::SceneName = target and
//   "Lacquer_LoadingOld" loads at once. Without an Instance the target loads at once.
// - Main thread only.
//
// Scene fields: "sceneFadeAnimTime" (seconds, default 1). Handlers: "LoadScene" (string),
// "LoadSceneNumber" (int).
#include <string>
#include <string_view>

#include "platform/component_type.h"
#include "platform/ref.h"

class Lacquer_FadeSceneLoad : public lq::Component {
public:
    static void describe(lq::TypeBuilder<Lacquer_FadeSceneLoad>& t);
    void start() override;

    static inline lq::Ref<Lacquer_FadeSceneLoad> Instance;

    void LoadScene(const std::string& sceneName);
    void LoadScene(int sceneNumber);
    void LoadSceneNumber(int sceneNumber) { LoadScene(sceneNumber); }

    // Fade-loads through the scene's loader (at once without one).
    static void fadeTo(std::string_view sceneName);
    static void fadeTo(int sceneNumber);
    static void routeTo(std::string_view target);
    // A fade-load is pending in this scene.
    static bool isLoading();

    float sceneFadeAnimTime = 1;

private:
    void LoadPending();
    void LoadFailed();

    std::string pending_;
};
