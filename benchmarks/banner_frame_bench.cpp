// What a banner costs a frame: the menu screen with the ads started and no full-screen ad,
// its frames timed in turns with the test banner up and with it hidden. Taking turns keeps
// the machine's load out of the ratio: the goal is the median of the turns' ratios.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <thread>
#include <vector>

#include "app/Options.h"
#include "app/RuntimeStart.h"
#include "app/component_types.h"
#include "engine/Engine.h"
#include "engine/animation/Animators.h"
#include "engine/draw/Drawing.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/tween/Tweens.h"
#include "goals.h"
#include "monetization/ads/ads_manager.h"
#include "monetization/runtime/MonetizationRunner.h"
#include "platform/log.h"
#include "platform/scenes.h"
#include "sdk/ads/ad_screen.h"
#include "sdk/stand_ins.h"

namespace lq::bench {
namespace {

// The ad stand-ins answering at once; the banner refreshes as shipped.
constexpr const char* kSettings = R"({
  "admob": {"readyDelay": 0, "banner": {"fillDelay": 0}},
  "applovin": {"readyDelay": 0, "interstitial": {"fillDelay": 0}, "rewarded": {"fillDelay": 0},
               "appOpen": {"fillDelay": 0}, "banner": {"fillDelay": 0}, "mrec": {"fillDelay": 0}}
})";

monetization::AdUnitsConfiguration maxUnits() {
    using Id = monetization::AdUnitsConfiguration::AdUnitIdInfo;
    using monetization::AdFormat;
    monetization::AdUnitsConfiguration c;
    c.Applovin = {"max-key",
                  {Id(AdFormat::Interstitial, "max-inter"), Id(AdFormat::Rewarded, "max-reward"),
                   Id(AdFormat::Banner, "max-banner")}};
    return c;
}

class MenuWithAds {
public:
    MenuWithAds() : engine_(config()) {
        engine::installPrefsStore(nullptr);
        app::registerComponentTypes(engine_.registry());
        drawing_ = &engine::installDrawing(engine_, 720, 1280);
        engine::installTweens(engine_);
        engine::installAnimators(engine_);
        const std::filesystem::path settings = std::filesystem::temp_directory_path() / "lq_banner_bench_sdk.json";
        std::ofstream(settings) << kSettings;
        app::Options options;
        options.headless = true;
        options.sdkSettings = settings.string();
        app::startStandIns(engine_, options);
        SceneManager::loadScene("Lacquer_02 Menu");
        engine_.step();
        monetization::MonetizationRunner::create();
        monetization::AdsManager::initialize(maxUnits());
        showBanner(true);
        for (int i = 0; i < 60; ++i) frame();
    }
    ~MenuWithAds() {
        sdk::stopStandIns();
        app::stopRuntime();
        sdk::ads::AdScreen::clear();
        engine::installPrefsStore(nullptr);
    }

    // Asks for the banner (or hides it) and steps until the screen shows it so.
    void showBanner(bool shown) {
        if (shown) monetization::AdsManager::showBanner();
        else monetization::AdsManager::hideBanner();
        for (int i = 0; i < 600 && bannerShown() != shown; ++i) {
            if (shown && !monetization::AdsManager::adNetworks().empty()) monetization::AdsManager::showBanner();
            frame();
            std::this_thread::sleep_for(std::chrono::microseconds(500));
        }
        if (bannerShown() != shown) throw std::runtime_error("the banner did not follow");
    }
    void frame() {
        engine_.step();
        benchmark::DoNotOptimize(drawing_->frame().pixels());
        benchmark::ClobberMemory();
    }

private:
    static engine::EngineConfig config() {
        engine::EngineConfig c;
        c.contentDir = std::string(LQ_SOURCE_DIR) + "/content";
        return c;
    }
    static bool bannerShown() {
        for (const sdk::ads::ViewAd& view : sdk::ads::AdScreen::views())
            if (view.visible) return true;
        return false;
    }

    log::Capture quiet_;  // the runtime's lines are not the benchmark's output
    engine::Engine engine_;
    engine::DrawSystem* drawing_ = nullptr;
};

constexpr int kTurnFrames = 40;   // frames timed per turn
constexpr int kSettleFrames = 5;  // frames after a change, drawn but not timed

double turn(MenuWithAds& menu, bool banner) {
    menu.showBanner(banner);
    for (int i = 0; i < kSettleFrames; ++i) menu.frame();
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kTurnFrames; ++i) menu.frame();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / kTurnFrames;
}

void BM_MenuFrameBannerAgainstNoBanner(benchmark::State& state) {
    MenuWithAds menu;
    std::vector<double> ratios, withBanner, without;
    for (auto _ : state) {
        withBanner.push_back(turn(menu, true));
        without.push_back(turn(menu, false));
        ratios.push_back(withBanner.back() / without.back());
    }
    auto median = [](std::vector<double> v) {
        std::nth_element(v.begin(), v.begin() + v.size() / 2, v.end());
        return v[v.size() / 2];
    };
    state.counters["withBanner_us"] = median(withBanner) * 1e6;
    state.counters["without_us"] = median(without) * 1e6;
    reportGoal("banner_frame_vs_hidden_banner", median(ratios), "<=1.05");
}

BENCHMARK(BM_MenuFrameBannerAgainstNoBanner)->Unit(benchmark::kMillisecond)->MinTime(3);

}  // namespace
}  // namespace lq::bench
