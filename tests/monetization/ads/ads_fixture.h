#pragma once
// The ads subsystem over both ad SDK stand-ins, as a run has them: an engine whose frames
// drive the stand-ins' clock and the runtime's host, quick stand-in settings (no delays,
// full-screen ads closing after a second), and the networks started with ids for every
// unit. The SDK threads answer while the test steps frames on the main thread.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <thread>

#include "app/Options.h"
#include "app/RuntimeStart.h"
#include "app/component_types.h"
#include "engine/Engine.h"
#include "engine/temp_dir.h"
#include "monetization/ads/ads_manager.h"
#include "monetization/analytics/analytics_manager.h"
#include "monetization/monetization_services.h"
#include "monetization/remoteconfig/remote_config_manager.h"
#include "monetization/runtime/MonetizationRunner.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/scenes.h"
#include "sdk/common/records.h"
#include "sdk/common/settings.h"
#include "sdk/common/worker.h"
#include "sdk/stand_ins.h"

namespace monetization::test {

inline const char* kQuickSettings = R"({
  "admob": {"readyDelay": 0, "closeAfter": 1, "collapseAfter": 1,
            "interstitial": {"fillDelay": 0}, "rewarded": {"fillDelay": 0}, "appOpen": {"fillDelay": 0},
            "banner": {"fillDelay": 0}, "mrec": {"fillDelay": 0}},
  "applovin": {"readyDelay": 0, "closeAfter": 1,
               "interstitial": {"fillDelay": 0}, "rewarded": {"fillDelay": 0}, "appOpen": {"fillDelay": 0},
               "banner": {"fillDelay": 0}, "mrec": {"fillDelay": 0}}
})";

class AdsFixture : public ::testing::Test {
protected:
    void SetUp() override {
        lq::PlayerPrefs::deleteAll();
        lq::engine::EngineConfig config;
        config.contentDir = std::string(LQ_SOURCE_DIR) + "/tests/monetization/fixtures/content";
        engine_ = std::make_unique<lq::engine::Engine>(config);
        lq::app::registerComponentTypes(engine_->registry());
        lq::SceneManager::loadScene("Menu");
        lq::test::writeFile(dir_.path() / "sdk.json", kQuickSettings);
        lq::app::Options options;
        options.headless = true;
        options.sdkSettings = (dir_.path() / "sdk.json").string();
        options.outDir = dir_.path().string();
        options.outGiven = true;
        lq::app::startStandIns(*engine_, options);
        engine_->step();
        MonetizationRunner::create();
        MonetizationRunner::setAppOpenRequest(&AdsManager::showAppOpen);
        engine_->step();
    }
    void TearDown() override {
        lq::sdk::stopStandIns();
        lq::app::stopRuntime();
        engine_.reset();
        AnalyticsManager::dispose();
        MonetizationServices::Analytics::sent().clear();
        AdsManager::clearRequests();
        RemoteConfigManager::dispose();
        lq::PlayerPrefs::deleteAll();
    }

    static AdUnitsConfiguration units() {
        using Id = AdUnitsConfiguration::AdUnitIdInfo;
        AdUnitsConfiguration c;
        c.Applovin = {"max-key",
                      {Id(AdFormat::Interstitial, "max-inter"), Id(AdFormat::Rewarded, "max-reward"),
                       Id(AdFormat::AppOpen, "max-open"), Id(AdFormat::Banner, "max-banner"),
                       Id(AdFormat::MRec, "max-mrec")}};
        c.Admob = {"admob-key",
                   {Id(AdFormat::Interstitial, "admob-inter"), Id(AdFormat::Rewarded, "admob-reward"),
                    Id(AdFormat::AppOpen, "admob-open"), Id(AdFormat::CollapsibleBanner, "admob-banner")}};
        return c;
    }

    // Starts the networks and steps until those the settings let start are up and their
    // full-screen ads loaded.
    void startAds(const AdUnitsConfiguration& c = units()) {
        AdsManager::initialize(c);
        ASSERT_TRUE(until([] {
            return lq::sdk::Records::contains("applovin", R"("callback":"OnAdLoadedEvent","format":"interstitial")") ||
                   lq::sdk::Records::contains("admob", R"("callback":"load","format":"interstitial")");
        })) << "no network came up";
        frames(6);
    }

    // Steps frames (1/60 s each, giving the SDK threads a moment) until `done` holds; false
    // after `seconds` of frames.
    bool until(const std::function<bool()>& done, double seconds = 10) {
        for (int frame = 0; frame < seconds * 60; ++frame) {
            if (done()) return true;
            step();
        }
        return done();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) step();
    }
    void seconds(double s) { frames(int(s * 60 + 0.5)); }
    void step() {
        engine_->step();
        lq::sdk::Worker::settleAll();
    }

    // Steps until the SDK answered a load of `format` ("interstitial", "mrec"...).
    bool loaded(const char* sdk, const std::string& format) {
        const std::string answer = std::string(sdk) == "admob" ? R"("callback":"load","format":")" + format + "\""
                                                               : R"("callback":"OnAdLoadedEvent","format":")" + format + "\"";
        const std::string banner = R"("callback":"onBannerAdLoaded")";
        return until([&] { return recorded(sdk, format == "banner" && std::string(sdk) == "admob" ? banner : answer); }, 3);
    }

    static bool recorded(const char* sdk, const std::string& text) { return lq::sdk::Records::contains(sdk, text); }
    static int count(const char* sdk, const std::string& text) {
        int n = 0;
        for (const std::string& line : lq::sdk::Records::lines(sdk)) n += line.find(text) != std::string::npos;
        return n;
    }
    static void set(const std::string& path, const std::string& value) {
        std::string error;
        ASSERT_TRUE(lq::sdk::StandInSettings::set(path, value, error)) << error;
    }

    lq::test::TempDir dir_;
    std::unique_ptr<lq::engine::Engine> engine_;
    lq::log::Capture log_;
};

}  // namespace monetization::test
