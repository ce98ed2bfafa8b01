// The runtime's host driven through the engine's frame loop.
#include "monetization/runtime/MonetizationRunner.h"

#include <gtest/gtest.h>

#include <thread>

#include "app/component_types.h"
#include "engine/Engine.h"
#include "engine/core/World.h"
#include "monetization/remoteconfig/remote_config_fixture.h"
#include "monetization/remoteconfig/remote_config_manager.h"
#include "monetization/runtime/delayed_actions.h"
#include "monetization/runtime/dispatcher.h"
#include "platform/log.h"
#include "platform/scenes.h"
#include "platform/time.h"
#include "sdk/admob/admob_stand_in.h"

using namespace monetization;

namespace {

// An engine on the test content with the Menu scene open and a host that is created but not yet
// started. The host starts in the test's first step, so a test can still set hooks before that.
struct HostFixture {
    HostFixture() : engine(config()) {
        lq::app::registerComponentTypes(engine.registry());
        lq::SceneManager::loadScene("Menu");
        engine.step();
        host = MonetizationRunner::create();
    }
    ~HostFixture() {
        // The hooks and the time scale are static and outlast the engine, so they are put back for
        // the next test.
        MonetizationRunner::setConnectivityCheck(nullptr);
        MonetizationRunner::setAppOpenRequest(nullptr);
        lq::Time::setTimeScale(1.0f);
    }
    static lq::engine::EngineConfig config() {
        lq::engine::EngineConfig c;
        c.contentDir = std::string(LQ_SOURCE_DIR) + "/tests/monetization/fixtures/content";
        return c;
    }
    // Steps frames until `done` holds; the frames taken, or -1 after `maxFrames`.
    int stepUntil(const std::function<bool()>& done, int maxFrames) {
        // The condition is read after each step, so the result counts the frame in which it came
        // true, starting from 1.
        for (int frame = 1; frame <= maxFrames; ++frame) {
            engine.step(0.25);
            if (done()) return frame;
        }
        return -1;
    }

    lq::engine::Engine engine;
    MonetizationRunner* host;
};

// A plain int is enough while the count stays on the main thread. The flag below is atomic because
// it is written exactly when that rule is broken.
int gAppOpenAttempts = 0;  // plain: only the main thread may count
std::atomic<bool> gAppOpenOffMain{false};
std::thread::id gMainThread;

void countAppOpen() {
    ++gAppOpenAttempts;
    if (std::this_thread::get_id() != gMainThread) gAppOpenOffMain = true;
}

class OrderProbe : public ITickable {
public:
    void tick(const FrameTime&) override { ++ticks; }
    int ticks = 0;
};
OrderProbe gConnectivity;

}  // namespace

TEST(MonetizationRunner, TicksDelayedActionsInGameOrRealTime) {
    HostFixture f;
    lq::Time::setTimeScale(0.0f);
    bool real = false, game = false;
    DelayedActionManager::add([&] { real = true; }, 1.0f, true);
    DelayedActionManager::add([&] { game = true; }, 1.0f, false);
    // 0.25 s frames; the host starts and ticks in the first one.
    EXPECT_EQ(f.stepUntil([&] { return real; }, 100), 4);
    EXPECT_FALSE(game);
    lq::Time::setTimeScale(1.0f);
    EXPECT_EQ(f.stepUntil([&] { return game; }, 100), 4);
}

TEST(MonetizationRunner, HostSurvivesSceneLoads) {
    HostFixture f;
    f.engine.step();
    lq::SceneManager::loadScene("Play");
    f.engine.step();
    EXPECT_EQ(lq::SceneManager::activeSceneName(), "Play");
    EXPECT_TRUE(lq::GameObject::find(MonetizationRunner::kObjectName));
}

TEST(MonetizationRunner, ConnectivityServiceIsTickedWhenTheStartAsksForIt) {
    HostFixture f;
    // Set before the first step, because the host asks for the service when it starts. The
    // starting frame also ticks, so two steps give two ticks.
    MonetizationRunner::setConnectivityCheck([]() -> ITickable* { return &gConnectivity; });
    gConnectivity.ticks = 0;
    f.engine.step();  // start, then the first tick
    f.engine.step();
    EXPECT_EQ(gConnectivity.ticks, 2);
}

TEST(MonetizationRunner, TickListIsFixedAtStart) {
    HostFixture f;
    MonetizationRunner::setConnectivityCheck([]() -> ITickable* { return nullptr; });
    f.engine.step();
    // Too late to matter: the host started in the step above, when the check returned null, and
    // does not ask again.
    MonetizationRunner::setConnectivityCheck([]() -> ITickable* { return &gConnectivity; });
    gConnectivity.ticks = 0;
    f.engine.step();
    EXPECT_EQ(gConnectivity.ticks, 0);
}

TEST(MonetizationRunner, FocusIsLoggedAndRaised) {
    HostFixture f;
    f.engine.step();
    std::vector<bool> seen;
    const auto token = MonetizationRunner::OnAppFocus.subscribe([&](bool focused) { seen.push_back(focused); });
    lq::log::Capture capture;
    f.engine.world().broadcastFocus(false);
    f.engine.world().broadcastFocus(true);
    // OnAppFocus is static and the handler refers to the local vector, so it must be removed
    // before the test ends.
    MonetizationRunner::OnAppFocus.unsubscribe(token);
    EXPECT_EQ(seen, (std::vector<bool>{false, true}));
    EXPECT_TRUE(capture.contains("[AppCycle] OnApplicationFocus : False"));
    EXPECT_TRUE(capture.contains("[AppCycle] OnApplicationFocus : True"));
}

TEST(MonetizationRunnerThreaded, ForegroundFromTheSdkThreadMakesOneAppOpenAttemptOnTheMainThread) {
    HostFixture f;
    // The host has to start before the SDK reports, so that its relay is listening.
    f.engine.step();
    gMainThread = std::this_thread::get_id();
    gAppOpenAttempts = 0;
    gAppOpenOffMain = false;
    MonetizationRunner::setAppOpenRequest(countAppOpen);
    lq::log::Capture capture;
    // The SDK's thread reports while the main thread goes on with its frames.
    std::thread sdk([] {
        lq::admob::deliverAppState(lq::admob::AppState::Background);
        lq::admob::deliverAppState(lq::admob::AppState::Foreground);
    });
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // The loop keeps stepping because the attempt is made in the main thread's frames, not in the
    // SDK's call. The time limit keeps a lost report from hanging the test.
    while (gAppOpenAttempts == 0 && std::chrono::steady_clock::now() < giveUp) {
        f.engine.step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    sdk.join();
    // Two further frames give a second, unwanted attempt the chance to show before the count is
    // checked.
    f.engine.step();
    f.engine.step();
    EXPECT_EQ(gAppOpenAttempts, 1);
    EXPECT_FALSE(gAppOpenOffMain);
    EXPECT_TRUE(capture.contains("[Admob] AppStateChanged: Background"));
    EXPECT_TRUE(capture.contains("[Admob] AppStateChanged: Foreground"));
}

TEST(MonetizationRunner, DestroyDisposesRemoteConfigAndStopsTheRelay) {
    HostFixture f;
    f.engine.step();
    RemoteConfigManager::addOrUpdateValue("Level_Delay", 3);
    lq::GameObject::destroy(f.host->gameObject());
    // The step lets the destruction take effect before its results are read.
    f.engine.step();
    lq::log::Capture capture;
    // The value added above is gone with the disposed service, so the lookup falls back to
    // StaticValue.
    EXPECT_EQ(RemoteConfigManager::getRemoteValue<int>("Level_Delay").source(), FetchSource::StaticValue);
    lq::admob::deliverAppState(lq::admob::AppState::Foreground);
    EXPECT_FALSE(capture.contains("AppStateChanged"));
}

TEST(MonetizationRunnerThreaded, RemoteFetchArrivesThroughTheHostsTicks) {
    // Declared before the host fixture, so it is destroyed after it and its remote config setup
    // lasts as long as the engine.
    test::RemoteConfigFixture remote;
    // The value of AdsSettings is itself JSON held in a string, hence the escaped quotes. The 30
    // expected at the end comes from this inner text.
    remote.serve(R"({"AdsSettings": "{\"NextInterstitialDelay\": 30}"})");
    HostFixture f;
    f.engine.step();
    // Registers the built-in settings under the same key before the fetch, which then has to
    // replace them.
    RemoteConfigManager::addOrUpdateValue("AdsSettings", toJson(RemoteConfiguration{}));
    lq::log::Capture capture;
    test::firebaseUp() = true;
    RemoteConfigManager::initialize();
    const bool loaded = f.stepUntil(
        [&] {
            // The fetch takes 5 ms of real time, while steps alone pass much faster. With at least
            // 1 ms per frame, 5000 frames allow it 5 s or more.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            return capture.contains("RemoteConfig data loaded and ready for use. Last fetch time");
        },
        5000) > 0;
    ASSERT_TRUE(loaded);
    EXPECT_EQ(RemoteConfigManager::configuration().NextInterstitialDelay, 30);
}
