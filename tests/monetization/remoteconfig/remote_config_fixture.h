#pragma once
// A remote-config test bed: a fresh service and stand-in, a switch for "Firebase is up",
// and a frame loop that drains the process dispatcher until a condition holds.
#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "engine/temp_dir.h"
#include "monetization/remoteconfig/remote_config_manager.h"
#include "monetization/runtime/dispatcher.h"
#include "sdk/firebase/remote_config_stand_in.h"

namespace monetization::test {

inline bool& firebaseUp() {
    static bool up = false;
    return up;
}

class RemoteConfigFixture {
public:
    RemoteConfigFixture() {
        lq::firebase::resetRemoteConfig(quick());
        RemoteConfigManager::dispose();
        RemoteConfigManager::setFirebaseUpQuery([] { return firebaseUp(); });
        firebaseUp() = false;
    }
    ~RemoteConfigFixture() {
        lq::firebase::resetRemoteConfig();
        RemoteConfigManager::dispose();
        firebaseUp() = false;
    }

    static lq::firebase::RemoteConfigBehaviour quick() {
        lq::firebase::RemoteConfigBehaviour b;
        b.fetchDelay = std::chrono::milliseconds(5);
        return b;
    }

    // The stand-in serves `json` (written to a file) with these settings.
    void serve(const std::string& json, lq::firebase::RemoteConfigBehaviour b = quick()) {
        const auto file = dir_.path() / "remote.json";
        lq::test::writeFile(file, json);
        b.valuesFile = file.string();
        lq::firebase::resetRemoteConfig(b);
    }

    // Ticks the dispatcher until `done` holds; false after 5 s of real time.
    static bool tickUntil(const std::function<bool()>& done) {
        const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!done()) {
            if (std::chrono::steady_clock::now() > give_up) return false;
            ThreadDispatcher::getTickable().tick({});
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

private:
    lq::test::TempDir dir_;
};

}  // namespace monetization::test
