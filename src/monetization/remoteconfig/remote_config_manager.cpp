/*
 * Holds one process-wide state: the current service, the settings record and the readiness query.
 * Service and record are built on first use. After initialize(), each activated fetch raises the
 * service's event, which reruns createAndUpdateConfig() and rewrites the record from a fresh
 * lookup. Disposal drops record and service but leaves the query.
 */
#include "monetization/remoteconfig/remote_config_manager.h"

#include <memory>

namespace monetization {
namespace {

struct ManagerState {
    bool (*isFirebaseUp)() = nullptr;
    std::shared_ptr<BaseRemoteConfigService> remoteConfig;
    std::unique_ptr<RemoteConfiguration> m_Configuration;
};

ManagerState& state() {
    static ManagerState s;
    return s;
}

std::shared_ptr<BaseRemoteConfigService> newService() {
    // Reads the query at each lookup, so a query set later applies to this service too.
    return std::make_shared<FirebaseRemoteConfigService>([] {
        auto query = state().isFirebaseUp;
        return query && query();
    });
}

}  // namespace

BaseRemoteConfigService& RemoteConfigManager::service() {
    ManagerState& s = state();
    if (!s.remoteConfig) s.remoteConfig = newService();
    return *s.remoteConfig;
}

const RemoteConfiguration& RemoteConfigManager::configuration() {
    if (!state().m_Configuration) createAndUpdateConfig();
    return *state().m_Configuration;
}

void RemoteConfigManager::initialize() {
    service().OnFetchComplete.subscribe(&RemoteConfigManager::createAndUpdateConfig);
    service().initialize();
}

void RemoteConfigManager::createAndUpdateConfig() {
    ManagerState& s = state();
    // The record is created once and then overwritten in place, so a reference from
    // configuration() shows later fetches until dispose() destroys it.
    if (!s.m_Configuration) s.m_Configuration = std::make_unique<RemoteConfiguration>();
    overwriteFromJson(*s.m_Configuration, getRemoteValue<std::string>(kAdsSettingsKey).value());
}

void RemoteConfigManager::dispose() {
    ManagerState& s = state();
    s.m_Configuration.reset();
    // Pending completions hold only weak pointers, so they find nothing once this replaces the old
    // service.
    s.remoteConfig = newService();
}

void RemoteConfigManager::setFirebaseUpQuery(bool (*isFirebaseUp)()) { state().isFirebaseUp = isFirebaseUp; }

}  // namespace monetization
