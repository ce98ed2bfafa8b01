#include "app/RuntimeStart.h"

#include "monetization/runtime/MonetizationInitializeOnLoad.h"
#include "platform/scenes.h"
#include "sdk/adjust/adjust_stand_in.h"
#include "sdk/firebase/analytics_stand_in.h"
#include "sdk/firebase/remote_config_stand_in.h"
#include "sdk/ump/ump_stand_in.h"

namespace lq::app {

void startRuntime(const std::string& contentDir) {
    firebase::RemoteConfigBehaviour behaviour;
    behaviour.valuesFile = contentDir + "/sdk/remote_config.json";
    // Headless runs go faster than the wall clock: the stand-ins answer at once rather than
    // after their usual delays.
    behaviour.fetchDelay = {};
    firebase::resetRemoteConfig(behaviour);
    firebase::resetFirebaseAnalytics({firebase::DependencyStatus::Available, {}});
    adjust::AdjustBehaviour adjustBehaviour;
    adjustBehaviour.attributionDelay = {};
    adjust::resetAdjust(adjustBehaviour);
    ump::UmpBehaviour umpBehaviour;
    umpBehaviour.updateDelay = {};
    ump::resetUmp(umpBehaviour);
    SceneManager::addHook(LoadHook::BeforeFirstScene, &monetization::MonetizationInitializeOnLoad::activate);
    SceneManager::addHook(LoadHook::AfterFirstScene, &monetization::MonetizationInitializeOnLoad::onGameInitialized);
}

}  // namespace lq::app
