#pragma once
// The game's facades onto the monetization runtime.
//
// Contract: main thread only.
#include <string_view>

#include "monetization/remoteconfig/remote_config_manager.h"

namespace monetization::MonetizationServices {

// Remote values by key; the game registers its defaults with the type it reads them as.
class Remote {
public:
    static void addOrUpdateValue(std::string_view key, RemoteDefault value) {
        RemoteConfigManager::addOrUpdateValue(key, std::move(value));
    }
    template <class T> static T getRemoteValue(std::string_view key) {
        return RemoteConfigManager::getRemoteValue<T>(key).value();
    }
};

}  // namespace monetization::MonetizationServices
