// Both ad SDK stand-ins raise every callback on their own threads while the caller's thread
// goes on working: the start, loads, a shown ad's events, its paid event and reward, and a
// banner's load and paid event.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "engine/temp_dir.h"
#include "platform/log.h"
#include "platform/sdk/admob.h"
#include "platform/sdk/applovin.h"
#include "sdk/stand_ins.h"

namespace lq::sdk {
namespace {

constexpr const char* kSettings = R"({
  "admob": {"readyDelay": 0.05, "closeAfter": 0.1, "interstitial": {"fillDelay": 0.05},
            "rewarded": {"fillDelay": 0.05}, "banner": {"fillDelay": 0.05}},
  "applovin": {"readyDelay": 0.05, "closeAfter": 0.1, "interstitial": {"fillDelay": 0.05},
               "rewarded": {"fillDelay": 0.05}, "banner": {"fillDelay": 0.05}}
})";

// The threads callbacks ran on, by name; the caller's thread keeps counting while it waits.
class Threads {
public:
    // The returned function holds a copy of the name but a pointer to this object, so the object
    // must outlive every callback. A name noted twice keeps the later thread.
    std::function<void()> note(const std::string& name) {
        return [this, name] {
            std::lock_guard lock(mutex_);
            seen_[name] = std::this_thread::get_id();
        };
    }
    // Polls up to 3000 times, a millisecond or more apart, so it gives up after some three seconds
    // at the least. A name already noted returns at once and adds nothing to mainWork_.
    bool waitFor(const std::string& name) {
        for (int i = 0; i < 3000; ++i) {
            {
                // Held only for the look-up and released before the sleep, as callbacks need the
                // same mutex to write their entry.
                std::lock_guard lock(mutex_);
                if (seen_.count(name)) return true;
            }
            ++mainWork_;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }
    // Gives a copy made under the lock, so the caller can walk it while callbacks go on writing.
    std::map<std::string, std::thread::id> seen() {
        std::lock_guard lock(mutex_);
        return seen_;
    }
    int mainWork() const { return mainWork_; }

private:
    std::mutex mutex_;
    std::map<std::string, std::thread::id> seen_;
    // Touched only by the thread that waits, so it needs no lock.
    int mainWork_ = 0;
};

class AdSdkThreaded : public ::testing::Test {
protected:
    void SetUp() override {
        // Must be on disk before startStandIns, which is given its path.
        test::writeFile(dir_.path() / "sdk.json", kSettings);
        StandInsStart start;
        start.settingsFile = dir_.path() / "sdk.json";
        start.contentDir = std::string(LQ_SOURCE_DIR) + "/content";
        startStandIns(start);
    }
    void TearDown() override { stopStandIns(); }

    void expectAllOffThisThread(const std::vector<std::string>& names) {
        const auto seen = threads_.seen();
        for (const std::string& name : names) {
            SCOPED_TRACE(name);
            // Also guards the at() below, which would throw for a missing name. A failure here
            // leaves this helper only, so the names after it go unchecked.
            ASSERT_TRUE(seen.count(name)) << "never raised";
            EXPECT_NE(seen.at(name), std::this_thread::get_id());
        }
        // Above zero only if some waitFor had to poll at least once, which the delays in the
        // settings bring about.
        EXPECT_GT(threads_.mainWork(), 0) << "the caller's thread went on while the SDK answered";
    }

    test::TempDir dir_;
    log::Capture log_;
    Threads threads_;
};

TEST_F(AdSdkThreaded, MaxRaisesEveryEventOnItsOwnThread) {
    using namespace applovin;
    MaxSdkCallbacks::OnSdkInitializedEvent.subscribe([n = threads_.note("ready")](const SdkConfiguration&) { n(); });
    // Turns a note without arguments into a handler with the two arguments these ad events pass.
    // The note is captured by value, as the handler outlives this call.
    auto ad = [](const std::function<void()>& n) { return [n](const std::string&, const AdInfo&) { n(); }; };
    MaxSdkCallbacks::Interstitial.OnAdLoadedEvent.subscribe(ad(threads_.note("interstitial loaded")));
    MaxSdkCallbacks::Interstitial.OnAdDisplayedEvent.subscribe(ad(threads_.note("interstitial displayed")));
    MaxSdkCallbacks::Interstitial.OnAdRevenuePaidEvent.subscribe(ad(threads_.note("interstitial paid")));
    MaxSdkCallbacks::Interstitial.OnAdHiddenEvent.subscribe(ad(threads_.note("interstitial hidden")));
    MaxSdkCallbacks::Rewarded.OnAdLoadedEvent.subscribe(ad(threads_.note("rewarded loaded")));
    MaxSdkCallbacks::Rewarded.OnAdReceivedRewardEvent.subscribe(
        [n = threads_.note("reward")](const std::string&, const Reward&, const AdInfo&) { n(); });
    MaxSdkCallbacks::Banner.OnAdLoadedEvent.subscribe(ad(threads_.note("banner loaded")));
    MaxSdkCallbacks::Banner.OnAdRevenuePaidEvent.subscribe(ad(threads_.note("banner paid")));

    // Comes after every subscription, so that no event can be raised before its handler is there.
    MaxSdk::initializeSdk();
    ASSERT_TRUE(threads_.waitFor("ready"));
    MaxSdk::loadInterstitial("inter");
    MaxSdk::loadRewardedAd("reward");
    MaxSdk::createBanner("banner", AdViewPosition::BottomCenter);
    ASSERT_TRUE(threads_.waitFor("interstitial loaded"));
    MaxSdk::showInterstitial("inter", "here");
    // Only the last event of the shown ad is waited for. Displayed and paid must have come before
    // it, or the final check fails.
    ASSERT_TRUE(threads_.waitFor("interstitial hidden"));
    ASSERT_TRUE(threads_.waitFor("rewarded loaded"));
    MaxSdk::showRewardedAd("reward", "there");
    ASSERT_TRUE(threads_.waitFor("reward"));
    // No show call is made for the banner: its loaded and paid events follow from createBanner
    // alone.
    ASSERT_TRUE(threads_.waitFor("banner paid"));
    expectAllOffThisThread({"ready", "interstitial loaded", "interstitial displayed", "interstitial paid",
                            "interstitial hidden", "rewarded loaded", "reward", "banner loaded", "banner paid"});
}

TEST_F(AdSdkThreaded, AdmobRaisesEveryEventOnItsOwnThread) {
    using namespace admob;
    // Builds the handlers for one shown ad, with the name as prefix: "rewarded" gives "rewarded
    // opened", "rewarded paid" and "rewarded closed".
    auto full = [this](const std::string& name) {
        FullScreenEvents e;
        e.onAdFullScreenContentOpened = threads_.note(name + " opened");
        e.onAdPaid = [n = threads_.note(name + " paid")](const AdValue&) { n(); };
        e.onAdFullScreenContentClosed = threads_.note(name + " closed");
        return e;
    };
    MobileAds::initialize(threads_.note("ready"));
    ASSERT_TRUE(threads_.waitFor("ready"));

    std::shared_ptr<InterstitialAd> interstitial;
    std::shared_ptr<RewardedAd> rewarded;
    // Guards the two pointers, which are set on SDK threads and used on the test's.
    std::mutex mutex;
    InterstitialAd::load("inter", {}, [&, n = threads_.note("interstitial loaded")](auto ad, auto) {
        std::lock_guard lock(mutex);
        // Stored before the note is made, so that once waitFor sees the name the pointer is
        // already set.
        interstitial = ad;
        n();
    });
    RewardedAd::load("reward", {}, [&, n = threads_.note("rewarded loaded")](auto ad, auto) {
        std::lock_guard lock(mutex);
        rewarded = ad;
        n();
    });
    auto banner = BannerView::create("banner", kBannerSize, AdPosition::Bottom);
    BannerEvents b;
    b.onBannerAdLoaded = threads_.note("banner loaded");
    b.onAdPaid = [n = threads_.note("banner paid")](const AdValue&) { n(); };
    // Set before loadAd, so that the loaded event finds its handler.
    banner->setEvents(b);
    banner->loadAd({});

    ASSERT_TRUE(threads_.waitFor("interstitial loaded"));
    ASSERT_TRUE(threads_.waitFor("rewarded loaded"));
    {
        std::lock_guard lock(mutex);
        ASSERT_TRUE(interstitial && rewarded);
        interstitial->setEvents(full("interstitial"));
        // Called with the mutex held. The shown ad's handlers lock only the ledger's own mutex, so
        // they never wait for this one.
        interstitial->show();
    }
    ASSERT_TRUE(threads_.waitFor("interstitial closed"));
    {
        std::lock_guard lock(mutex);
        rewarded->setEvents(full("rewarded"));
        // The reward has its own callback, apart from the event set, and must have arrived by the
        // time the ad is closed.
        rewarded->show([n = threads_.note("reward")](const admob::Reward&) { n(); });
    }
    ASSERT_TRUE(threads_.waitFor("rewarded closed"));
    ASSERT_TRUE(threads_.waitFor("banner paid"));
    expectAllOffThisThread({"ready", "interstitial loaded", "interstitial opened", "interstitial paid",
                            "interstitial closed", "rewarded loaded", "rewarded paid", "reward", "rewarded closed",
                            "banner loaded", "banner paid"});
}

}  // namespace
}  // namespace lq::sdk
