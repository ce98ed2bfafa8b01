#include "app/RuntimeStart.h"

#include "app/Options.h"
#include "engine/Engine.h"
#include "engine/device/DeviceSettings.h"
#include "monetization/remoteconfig/remote_config_manager.h"
#include "monetization/remoteconfig/remote_configuration.h"
#include "monetization/runtime/MonetizationRunner.h"
#include "platform/scenes.h"
#include "sdk/common/clock.h"
#include "sdk/stand_ins.h"

namespace lq::app {

void startStandIns(engine::Engine& engine, const Options& options) {
    sdk::StandInsStart start;
    start.settingsFile = options.sdkSettings;
    start.contentDir = engine.config().contentDir;
    start.recordsFolder = options.outGiven ? std::filesystem::path(options.outDir) : engine::dataDir() / "records";
    sdk::startStandIns(start);
    // First in the frame, so that whatever the frame asks of an SDK counts from its start.
    engine.addSystem(engine::Phase::Input, [&engine] {
        const engine::Clock& c = engine.clock();
        sdk::SdkClock::publish({c.frameCount, c.time, c.unscaledTime});
    });
}

void startRuntimeAfterFirstScene() {
    SceneManager::addHook(LoadHook::AfterFirstScene, [] {
        using monetization::RemoteConfigManager;
        monetization::MonetizationRunner::create();
        RemoteConfigManager::addOrUpdateValue(RemoteConfigManager::kAdsSettingsKey,
                                              monetization::toJson(monetization::RemoteConfiguration{}));
        RemoteConfigManager::setFirebaseUpQuery([] { return true; });
        RemoteConfigManager::initialize();
    });
}

}  // namespace lq::app
