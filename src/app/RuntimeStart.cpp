#include "app/RuntimeStart.h"

#include "app/Options.h"
#include "engine/Engine.h"
#include "engine/device/DeviceSettings.h"
#include "monetization/runtime/MonetizationInitializeOnLoad.h"
#include "platform/scenes.h"
#include "sdk/ads/ad_screen.h"
#include "sdk/common/clock.h"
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
    // At the frame's start, so that whatever the frame asks of an SDK counts from there.
    engine.addSystem(engine::Phase::Input, [&engine] {
        const engine::Clock& c = engine.clock();
        sdk::SdkClock::publish({c.frameCount, c.time, c.unscaledTime});
    }, true);
}

void startRuntime() {
    SceneManager::addHook(LoadHook::BeforeFirstScene, &monetization::MonetizationInitializeOnLoad::activate);
    SceneManager::addHook(LoadHook::AfterFirstScene, &monetization::MonetizationInitializeOnLoad::onGameInitialized);
}

}  // namespace lq::app
