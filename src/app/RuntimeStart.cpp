#include "app/RuntimeStart.h"

#include <nlohmann/json.hpp>

#include "app/Options.h"
#include "engine/Engine.h"
#include "engine/device/DeviceSettings.h"
#include "monetization/ads/ads_manager.h"
#include "monetization/remoteconfig/remote_config_manager.h"
#include "monetization/remoteconfig/remote_configuration.h"
#include "monetization/runtime/MonetizationRunner.h"
#include "monetization/runtime/delayed_actions.h"
#include "platform/resources.h"
#include "platform/scenes.h"
#include "sdk/ads/ad_screen.h"
#include "sdk/common/clock.h"
#include "sdk/stand_ins.h"

namespace lq::app {

namespace {
constexpr const char* kAdUnitsSettings = "Configurations/AdUnitsSettings";
}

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

void startRuntimeAfterFirstScene() {
    SceneManager::addHook(LoadHook::AfterFirstScene, [] {
        using monetization::RemoteConfigManager;
        monetization::MonetizationRunner::create();
        RemoteConfigManager::addOrUpdateValue(RemoteConfigManager::kAdsSettingsKey,
                                              monetization::toJson(monetization::RemoteConfiguration{}));
        RemoteConfigManager::setFirebaseUpQuery([] { return true; });
        RemoteConfigManager::initialize();
        monetization::MonetizationRunner::setAppOpenRequest(&monetization::AdsManager::showAppOpen);
        // The ad networks start a second after the rest, as they do once the policy is
        // accepted and the device is online.
        monetization::DelayedActionManager::add(
            [] {
                const nlohmann::json* record = Resources::loadJson(kAdUnitsSettings);
                monetization::AdsManager::initialize(
                    monetization::readAdUnitsConfiguration(record ? *record : nlohmann::json::object()));
            },
            1, true);
    });
}

void stopRuntime() {
    monetization::AdsManager::reset();
    monetization::MonetizationRunner::setAppOpenRequest(nullptr);
}

}  // namespace lq::app
