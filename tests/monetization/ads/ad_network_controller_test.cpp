/*
 * Runs AdNetworkController against fake ad units and a fake network whose readiness can come from
 * another thread. initialize() hands the network a callback; once that is called, ticking
 * ThreadDispatcher on the main thread lets the controller finish and give units their configured
 * ids. Recording notes the id and the calling thread. The fixture's raw unit pointers are valid
 * only while the controller, their owner, exists.
 */
#include "monetization/ads/ad_network_controller.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "monetization/runtime/dispatcher.h"
#include "platform/log.h"

using namespace monetization;
using Id = AdUnitsConfiguration::AdUnitIdInfo;

namespace {

// Records the id it was given and the thread it was given on.
template <class Base> class Recording : public Base {
public:
    // this-> is required because adUnitId comes from a base that depends on the template
    // parameter.
    void initialize(const std::string& id) override {
        this->adUnitId = id;
        thread = std::this_thread::get_id();
    }
    const std::string& id() const { return this->adUnitId; }
    // Matches no running thread until initialize() sets it.
    std::thread::id thread;
};

class Banner : public Recording<BannerAdUnit> {
public:
    bool hasBanner() override { return !isAdUnitEmpty(); }
    void showBanner() override {}
    void hideBanner() override {}
    void destroyBanner() override {}

protected:
    void loadBanner() override {}
};

class Interstitial : public Recording<IntersitialAdUnit> {
public:
    void loadInterstitial() override {}
    void showInterstitial(const std::string&, std::function<void()>) override {}
    bool hasInterstitial(bool) override { return !isAdUnitEmpty(); }
};

class Rewarded : public Recording<RewardedAdUnit> {
public:
    void loadRewarded() override {}
    void showRewarded(const std::string&, std::function<void()>) override {}
    bool hasRewarded(bool) override { return !isAdUnitEmpty(); }
};

// Reports ready on its own thread when told to, as the SDKs do.
class Network : public IAdNetworkService {
public:
    // Stores the callback instead of calling it, so a test chooses when readiness comes, or that
    // it never does.
    void initialize(const std::string& appID, std::function<void()> onInitialized) override {
        appId = appID;
        ready = std::move(onInitialized);
    }
    // The report comes while the main thread goes on ticking; end() waits for it.
    void reportReady() { sdk = std::thread(ready); }
    // Destroying or reassigning a std::thread that is still joinable ends the program, so the join
    // has to come first; the check lets end() be called repeatedly.
    void end() {
        if (sdk.joinable()) sdk.join();
    }
    ~Network() override { end(); }
    std::string appId;
    std::function<void()> ready;
    std::thread sdk;
};

struct ControllerFixture {
    ControllerFixture() {
        std::vector<std::unique_ptr<AdUnit>> units;
        units.push_back(std::make_unique<Banner>());
        units.push_back(std::make_unique<Interstitial>());
        units.push_back(std::make_unique<Rewarded>());
        // Taken before the vector is moved: the move passes on ownership but leaves the units at
        // the same addresses.
        banner = static_cast<Banner*>(units[0].get());
        interstitial = static_cast<Interstitial*>(units[1].get());
        rewarded = static_cast<Rewarded*>(units[2].get());
        // Covers a repeated format, an empty id and, for the interstitial, no entry.
        AdUnitsConfiguration::AdNetworkInfo info(
            "app-key", {Id(AdFormat::Banner, "banner-1"), Id(AdFormat::Rewarded, ""), Id(AdFormat::Banner, "banner-2")});
        controller = std::make_unique<AdNetworkController>(std::move(units), network, info);
    }
    // Runs before the members are destroyed, so the SDK thread has finished while the network, and
    // a controller not yet reset, still exist.
    ~ControllerFixture() { network->end(); }
    static void tick() { ThreadDispatcher::getTickable().tick({}); }
    // Ticks until the controller is initialised; false after 10 s.
    bool tickUntilInitialized() {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!controller->isInitialized() && std::chrono::steady_clock::now() < giveUp) tick();
        return controller->isInitialized();
    }

    std::shared_ptr<Network> network = std::make_shared<Network>();
    std::unique_ptr<AdNetworkController> controller;
    Banner* banner;
    Interstitial* interstitial;
    Rewarded* rewarded;
};

}  // namespace

TEST(AdNetworkControllerThreaded, ReadinessFromTheSdkThreadInitialisesUnitsOnTheMainThread) {
    ControllerFixture f;
    f.controller->initialize();
    EXPECT_EQ(f.network->appId, "app-key");
    f.network->reportReady();
    ASSERT_TRUE(f.tickUntilInitialized());
    EXPECT_EQ(f.banner->id(), "banner-1");  // the first banner entry wins
    // Giving out ids directly in the callback would record the SDK thread's id here.
    EXPECT_EQ(f.banner->thread, std::this_thread::get_id());
}

TEST(AdNetworkControllerThreaded, UnitsWithoutAnIdStayEmptyButCanBeAskedFor) {
    ControllerFixture f;
    f.controller->initialize();
    f.network->reportReady();
    ASSERT_TRUE(f.tickUntilInitialized());
    EXPECT_TRUE(f.interstitial->isAdUnitEmpty());  // no entry
    EXPECT_TRUE(f.rewarded->isAdUnitEmpty());      // empty id
    EXPECT_EQ(f.controller->getAdType<RewardedAdUnit>(), f.rewarded);
    EXPECT_FALSE(f.controller->getAdType<RewardedAdUnit>()->hasRewarded(true));
    std::vector<BannerAdUnit*> banners;
    std::vector<RewardedAdUnit*> rewardeds;
    // getAdType returns a unit even without an id, while tryGetAdTypes collects only units that
    // have one, so the rewarded list stays empty.
    f.controller->tryGetAdTypes(banners);
    f.controller->tryGetAdTypes(rewardeds);
    EXPECT_EQ(banners, std::vector<BannerAdUnit*>{f.banner});
    EXPECT_TRUE(rewardeds.empty());
}

TEST(AdNetworkController, MissingFormatIsNullWithAWarning) {
    ControllerFixture f;
    lq::log::Capture capture;
    EXPECT_EQ(f.controller->getAdType<MRecAdUnit>(), nullptr);
    EXPECT_TRUE(capture.contains("No ad found for type : MRecAdUnit"));
}

TEST(AdNetworkController, NetworkNeverReadyKeepsControllerUninitialised) {
    ControllerFixture f;
    f.controller->initialize();
    for (int i = 0; i < 10; ++i) f.tick();
    EXPECT_FALSE(f.controller->isInitialized());
    EXPECT_TRUE(f.banner->isAdUnitEmpty());
}

TEST(AdNetworkControllerThreaded, ReadinessAfterTheControllerIsGoneIsDropped) {
    ControllerFixture f;
    f.controller->initialize();
    f.network->reportReady();
    // The reset races with the report, which may arrive before, during or after it. The loop
    // covers the overlap; joining the thread and ticking once more catches a report that came
    // late.
    f.controller.reset();
    for (int i = 0; i < 1000; ++i) f.tick();  // must not touch the destroyed controller
    f.network->end();
    f.tick();
    SUCCEED();
}
