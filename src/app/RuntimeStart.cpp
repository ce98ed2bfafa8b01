#include "app/RuntimeStart.h"

#include "monetization/remoteconfig/remote_config_manager.h"
#include "monetization/remoteconfig/remote_configuration.h"
#include "monetization/runtime/MonetizationRunner.h"
#include "platform/scenes.h"
#include "sdk/firebase/remote_config_stand_in.h"

namespace lq::app {

void startRuntimeAfterFirstScene(const std::string& contentDir) {
    firebase::RemoteConfigBehaviour behaviour;
    behaviour.valuesFile = contentDir + "/sdk/remote_config.json";
    // Headless runs go faster than the wall clock: answer at once rather than after 1 s.
    behaviour.fetchDelay = {};
    // Done outside the hook, so the lambda captures nothing and does not depend on contentDir
    // outliving this call.
    firebase::resetRemoteConfig(behaviour);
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
