#pragma once
// An engine with the game's scene table (tests/game/fixtures/screens: every scene holds a game
// manager, a fade loader without an animator and a "Marker"), a 720 x 1280 screen, input, tweens and a fresh
// preferences store; the screens' statics start as on a fresh launch.
#include <gtest/gtest.h>

#include <string>

#include "app/component_types.h"
#include "engine/Engine.h"
#include "engine/audio/Audio.h"
#include "engine/draw/Drawing.h"
#include "engine/input/InputSystem.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/scene/SceneDirector.h"
#include "engine/tween/Tweens.h"
#include "game/adglue/AdsTimerAndCallBack.h"
#include "game/adglue/Lacquer_GameEvents.h"
#include "game/adglue/ShowAdsLoading.h"
#include "game/levels/Lacquer_CasualSelect.h"
#include "game/levels/Lacquer_CoinAdding.h"
#include "game/levels/Lacquer_FadeSceneLoad.h"
#include "game/levels/Lacquer_InilizationRewardedVideo.h"
#include "game/levels/Lacquer_LoadingScripts.h"
#include "game/state/Lacquer_AppController.h"
#include "game/state/Lacquer_GameManager.h"
#include "monetization/ads/ads_manager.h"
#include "monetization/monetization_services.h"
#include "platform/scenes.h"

namespace lq::test {

struct ScreensFixture : ::testing::Test {
    ScreensFixture() : engine(config()) {
        app::registerComponentTypes(engine.registry());
        engine::installDrawing(engine, 720, 1280);  // UI hit tests need the drawing
        engine::installInput(engine);
        engine::installTweens(engine);
        engine::installAudio(engine);
        engine::installPrefsStore(nullptr);
        freshLaunch();
    }
    ~ScreensFixture() override { freshLaunch(); }

    static engine::EngineConfig config() {
        engine::EngineConfig c;
        c.contentDir = std::string(LQ_SOURCE_DIR) + "/tests/game/fixtures/screens";
        return c;
    }
    static void freshLaunch() {
        Lacquer_AppController::levelName.clear();
        Lacquer_AppController::specialLevel = false;
        Lacquer_AppController::IsDialog = false;
        Lacquer_GameManager::Instance = {};
        Lacquer_FadeSceneLoad::Instance = {};
        Lacquer_LoadingScripts::SceneName.clear();
        Lacquer_CasualSelect::starting = false;
        Lacquer_CoinAdding::CoinAd = {};
        Lacquer_CoinAdding::coinAdding = Lacquer_CoinAdding::kAward;
        Lacquer_InilizationRewardedVideo::callBackObject = {};
        AdsTimerAndCallBack::Instance = {};
        monetization::AdsManager::clearRequests();
        monetization::MonetizationServices::Analytics::sent().clear();
        Lacquer_GameEvents::designEvents().clear();
    }

    // Loads `scene` and runs its first frame (its components start).
    void open(std::string_view scene) {
        ASSERT_TRUE(engine.scenes().loadNow(std::string(scene))) << scene;
        engine.step();
    }
    void run(double seconds) { engine.run(seconds); }
    static std::string scene() { return SceneManager::activeSceneName(); }
    engine::InputQueue& input() { return engine::InputSystem::current()->queue(); }

    // The game's interstitial gate open now (a ready pacing table and the ad-loading overlay).
    static void openInterstitialGate() {
        GameObject loading = GameObject::create("Loading");
        loading.setActive(false);
        GameObject::create("Overlay").addComponent<ShowAdsLoading>()->Loading = loading;
        auto* pacing = GameObject::create("Pacing").addComponent<AdsTimerAndCallBack>();
        AdsTimerAndCallBack::Instance = pacing;
        pacing->SetInterstitialDelay(GameType::Bramble, 0, 0, false);
        pacing->ExtendInterstitialTime(GameType::Bramble);
    }

    // The texts of every analytics event sent so far, one event a line, parameters joined.
    static std::string events() {
        std::string out;
        for (const auto& e : monetization::MonetizationServices::Analytics::sent()) {
            std::string line;
            for (const auto& p : e.parameters) line += (line.empty() ? "" : ",") + p;
            out += (out.empty() ? "" : " | ") + line;
        }
        return out;
    }

    engine::Engine engine;
};

}  // namespace lq::test
