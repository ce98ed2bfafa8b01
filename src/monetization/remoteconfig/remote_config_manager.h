#pragma once
// The runtime's entry to remote configuration: one service (Firebase) and the runtime's own
// settings record, kept in step with the fetched "AdsSettings" text.
//
// Contract
// - Main thread only.
// - configuration() is never empty: it is built from the defaults and "AdsSettings" on
//   first use, and refreshed after every activated fetch once initialize() ran.
// - initialize() is called once, by the Firebase analytics network when Firebase is
//   available. setFirebaseUpQuery() is how that network tells lookups whether it is up
//   (until it does, lookups never ask Firebase); the query survives dispose().
// - onFetchComplete() is the current service's event: dispose() drops its subscribers.
// - dispose() (host destroyed) forgets the record and replaces the service with a new,
//   empty one; completions of the old service still in flight are dropped.
#include <string_view>

#include "monetization/remoteconfig/remote_config_service.h"
#include "monetization/remoteconfig/remote_configuration.h"

namespace monetization {

class RemoteConfigManager {
public:
    static constexpr const char* kAdsSettingsKey = "AdsSettings";

    static const RemoteConfiguration& configuration();
    static void initialize();
    static void addOrUpdateValue(std::string_view key, RemoteDefault value) {
        service().addOrUpdateValue(key, std::move(value));
    }
    template <class T> static RemoteValue<T> getRemoteValue(std::string_view key) {
        return service().getRemoteValue<T>(key);
    }
    static Event<>& onFetchComplete() { return service().OnFetchComplete; }
    static void dispose();
    static void setFirebaseUpQuery(bool (*isFirebaseUp)());

private:
    static BaseRemoteConfigService& service();
    static void createAndUpdateConfig();
};

}  // namespace monetization
