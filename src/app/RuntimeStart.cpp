#include "app/RuntimeStart.h"

#include "app/Options.h"
#include "engine/Engine.h"
#include "engine/device/DeviceSettings.h"
#include "game/adglue/FirebaseInitialize.h"
#include "monetization/ads/ads_manager.h"
#include "monetization/analytics/analytics_manager.h"
#include "monetization/runtime/MonetizationInitializeOnLoad.h"
#include "monetization/runtime/delayed_actions.h"
#include "monetization/runtime/MonetizationRunner.h"
#include "platform/scenes.h"
#include "sdk/ads/ad_screen.h"
#include "sdk/common/clock.h"
#include "sdk/common/worker.h"
#include "sdk/stand_ins.h"

namespace lq::app {

void startStandIns(engine::Engine& engine, const Options& options) {
    sdk::StandInsStart start;
    start.settingsFile = options.sdkSettings;
    start.contentDir = engine.config().contentDir;
    start.recordsFolder = options.outGiven ? std::filesystem::path(options.outDir) : engine::dataDir() / "records";
    start.window = !options.headless;
    sdk::startStandIns(start);
    sdk::ads::AdScreen::install(engine);
    // At the frame's start, so that whatever the frame asks of an SDK counts from there. A
    // headless run, which goes as fast as the frames go, then waits for what the SDK threads
    // had due by this frame: their answers land in the same frame however busy the machine is.
    const bool headless = options.headless;
    engine.addSystem(engine::Phase::Input, [&engine, headless] {
        const engine::Clock& c = engine.clock();
        sdk::SdkClock::publish({c.frameCount, c.time, c.unscaledTime});
        if (headless) sdk::Worker::settleAll();
    }, true);
}

void startRuntime() {
    // The game's keys are registered whichever scene comes first, not only one with the game's
    // remote-settings object.
    monetization::MonetizationInitializeOnLoad::setGameRemoteSettings(
        {&FirebaseInitialize::SetDefValue, &FirebaseInitialize::GetRemoteData});
    SceneManager::addHook(LoadHook::BeforeFirstScene, &monetization::MonetizationInitializeOnLoad::activate);
    SceneManager::addHook(LoadHook::AfterFirstScene, &monetization::MonetizationInitializeOnLoad::onGameInitialized);
}

void stopRuntime() {
    // A program run in-process again (tests) starts as a fresh process does: nothing the
    // last run left waiting (a delayed start of the ads) runs in it.
    monetization::DelayedActionManager::clear();
    monetization::AdsManager::reset();
    monetization::AnalyticsManager::dispose();
    monetization::MonetizationInitializeOnLoad::reset();
    monetization::MonetizationRunner::setAppOpenRequest(nullptr);
}

}  // namespace lq::app
