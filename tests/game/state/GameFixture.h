#pragma once
// An engine as the program sets it up for the game's state code: every component type,
// input, physics, a 720 x 1280 screen and a fresh preferences store, over scenes that each
// hold a main camera (100 pixels per unit, world (0, 0) at the screen's centre), a game
// manager and a "Marker" object. The game's statics start as on a fresh launch.
#include <gtest/gtest.h>

#include <string>

#include "app/component_types.h"
#include "engine/Engine.h"
#include "engine/audio/Audio.h"
#include "engine/draw/Drawing.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/scene/SceneDirector.h"
#include "game/adglue/AdsTimerAndCallBack.h"
#include "game/adglue/RewardAdLoading.h"
#include "game/adglue/ShowAdsLoading.h"
#include "game/levels/Lacquer_InilizationRewardedVideo.h"
#include "game/state/Lacquer_AppController.h"
#include "game/state/Lacquer_GameManager.h"
#include "game/state/Lacquer_Utility.h"
#include "monetization/ads/ads_manager.h"
#include "platform/physics2d.h"

namespace lq::test {

struct GameFixture : ::testing::Test {
    GameFixture() : engine(config()) {
        app::registerComponentTypes(engine.registry());
        engine::installInput(engine);
        engine::installAudio(engine);
        engine::installPhysics2D(engine);
        engine::setScreenSize(720, 1280);
        engine::installPrefsStore(nullptr);
        freshLaunch();
    }
    ~GameFixture() override {
        engine::setScreenSize(720, 1280);
        freshLaunch();
    }

    static engine::EngineConfig config() {
        engine::EngineConfig c;
        c.contentDir = std::string(LQ_SOURCE_DIR) + "/tests/game/fixtures/content";
        return c;
    }
    // The statics as a new run has them (a test's engine ids must not leak into the next).
    static void freshLaunch() {
        Lacquer_AppController::isSound = true;
        Lacquer_AppController::detaced = false;
        Lacquer_AppController::offset = {};
        Lacquer_Utility::status = false;
        Lacquer_Utility::vector2D_getPositonVector2 = {};
        Lacquer_GameManager::Instance = {};
        AdsTimerAndCallBack::Instance = {};
        RewardAdLoading::instance = {};
        Lacquer_InilizationRewardedVideo::callBackObject = {};
        monetization::AdsManager::OnFullScreenAdShown = nullptr;
        monetization::AdsManager::clearRequests();
    }

    // Loads `scene` and runs its first frame (its components start).
    void open(const char* scene) {
        ASSERT_TRUE(engine.scenes().loadNow(scene)) << scene;
        engine.step();
    }
    engine::InputQueue& input() { return engine::InputSystem::current()->queue(); }
    // Screen pixels of a world point.
    static Vec2 screenOf(Vec2 world) { return {360 + world.x * 100, 640 + world.y * 100}; }

    // A box collider of 1 x 1 units at `world`, its placement taken at once.
    static GameObject box(const char* name, Vec3 world, int layer = 0) {
        GameObject o = GameObject::create(name);
        o.transform().setPosition(world);
        auto* collider = o.addComponent<BoxCollider2D>();
        collider->setLayer(layer);
        Physics2D::syncTransforms();
        return o;
    }

    // The in-game interstitial gate open now: a pacing table that is ready and the ad-loading
    // overlay with its (hidden) "Loading" object, which is returned.
    static GameObject openInterstitialGate() {
        GameObject loading = GameObject::create("Loading");
        loading.setActive(false);
        GameObject::create("Overlay").addComponent<ShowAdsLoading>()->Loading = loading;
        auto* pacing = GameObject::create("Pacing").addComponent<AdsTimerAndCallBack>();
        AdsTimerAndCallBack::Instance = pacing;
        pacing->SetInterstitialDelay(GameType::Bramble, 0, 0, false);
        pacing->ExtendInterstitialTime(GameType::Bramble);
        return loading;
    }

    engine::Engine engine;
};

}  // namespace lq::test
