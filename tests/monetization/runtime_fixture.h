#pragma once
// The runtime on a fresh install: an engine over the shipped content (settings assets,
// panels), every component type, input, drawing on a 720 x 1280 screen, an empty
// preferences store, the SDK stand-ins answering at once, and the runtime's statics as at
// launch. The Showcase scene (it stays: no scene change) is open.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "app/component_types.h"
#include "engine/Engine.h"
#include "engine/animation/Animators.h"
#include "engine/audio/Audio.h"
#include "engine/tween/Tweens.h"
#include "engine/device/DeviceSettings.h"
#include "engine/draw/Drawing.h"
#include "engine/input/InputSystem.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/scene/SceneDirector.h"
#include "monetization/analytics/analytics_manager.h"
#include "monetization/remoteconfig/remote_config_manager.h"
#include "monetization/runtime/MonetizationInitializeOnLoad.h"
#include "platform/log.h"
#include "platform/time.h"
#include "sdk/adjust/adjust_stand_in.h"
#include "sdk/appmetrica/appmetrica_stand_in.h"
#include "sdk/common/records.h"
#include "sdk/common/worker.h"
#include "sdk/firebase/analytics_stand_in.h"
#include "sdk/firebase/remote_config_stand_in.h"
#include "sdk/gameanalytics/gameanalytics_stand_in.h"
#include "sdk/ump/ump_stand_in.h"

namespace monetization::test {

class RuntimeFixture : public ::testing::Test {
protected:
    RuntimeFixture() : engine(config()) {
        lq::app::registerComponentTypes(engine.registry());
        lq::engine::installInput(engine);
        lq::engine::installAudio(engine);
        lq::engine::installTweens(engine);
        lq::engine::installAnimators(engine);
        lq::engine::installDrawing(engine, 720, 1280);
        freshInstall();
        EXPECT_TRUE(engine.scenes().loadNow("Showcase"));
        engine.step();
    }
    ~RuntimeFixture() override {
        lq::ump::resetUmp();
        freshInstall();
    }

    static lq::engine::EngineConfig config() {
        lq::engine::EngineConfig c;
        c.contentDir = std::string(LQ_SOURCE_DIR) + "/content";
        return c;
    }

    static void freshInstall() {
        lq::engine::installPrefsStore(nullptr);
        lq::engine::resetDevice();
        lq::Time::setTimeScale(1);
        lq::firebase::RemoteConfigBehaviour remote;
        remote.fetchDelay = {};
        lq::firebase::resetRemoteConfig(remote);
        lq::firebase::resetFirebaseAnalytics({lq::firebase::DependencyStatus::Available, {}});
        lq::adjust::AdjustBehaviour adjust;
        adjust.attributionDelay = {};
        lq::adjust::resetAdjust(adjust);
        lq::ump::UmpBehaviour ump;
        ump.updateDelay = {};
        lq::ump::resetUmp(ump);
        lq::appmetrica::clearRecorded();
        lq::gameanalytics::resetGameAnalytics();
        lq::sdk::Records::setFolder({});
        AnalyticsManager::dispose();
        RemoteConfigManager::dispose();
        MonetizationInitializeOnLoad::reset();
    }

    // One frame of 1/60 s; the SDK threads then run what the frame made due.
    void frame() {
        engine.step();
        lq::sdk::Worker::settleAll();
    }
    void seconds(double s) {
        for (int i = 0; i < static_cast<int>(s * 60 + 0.5); ++i) frame();
    }
    // Frames until `done` holds; false after `maxSeconds` of frames.
    bool until(const std::function<bool()>& done, double maxSeconds = 5) {
        for (int i = 0; i < static_cast<int>(maxSeconds * 60); ++i) {
            if (done()) return true;
            frame();
        }
        return done();
    }

    // The SDK's recorded calls (or callbacks) of that name, oldest first.
    lq::engine::InputQueue& input() { return lq::engine::InputSystem::current()->queue(); }

    static std::vector<nlohmann::json> calls(const char* sdk, const std::string& name, const char* kind = "call") {
        std::vector<nlohmann::json> out;
        for (const std::string& line : lq::sdk::Records::lines(sdk)) {
            nlohmann::json e = nlohmann::json::parse(line);
            if (e.value(kind, "") == name) out.push_back(std::move(e));
        }
        return out;
    }
    static bool called(const char* sdk, const std::string& name) { return !calls(sdk, name).empty(); }

    lq::engine::Engine engine;
    lq::log::Capture log_;
};

}  // namespace monetization::test
