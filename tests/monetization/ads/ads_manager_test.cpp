// The ads facade over both SDK stand-ins, their threads answering while the main thread
// steps frames: pacing, the serving network, rewards paid once, the banner hand-over,
// banners around an app-open ad, MAX's retries.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/device/DeviceSettings.h"
#include "monetization/ads/admob/admob_units.h"
#include "monetization/ads/applovin/applovin_units.h"
#include "monetization/ads/ads_fixture.h"
#include "monetization/runtime/TestAds.h"
#include "monetization/runtime/preferences.h"
#include "platform/sdk/admob.h"
#include "sdk/admob/admob_stand_in.h"
#include "sdk/ads/ad_screen.h"

namespace monetization::test {
namespace {

using AdsThreaded = AdsFixture;

// The first interstitial's network, as the "Extras" event names it; "" when none was sent.
std::string firstNetworkIndex() {
    // The event log keeps every event since the last TearDown() cleared it, so the scan returns
    // the earliest match. Checking for exactly two parameters first keeps the index reads in
    // range.
    for (const auto& e : MonetizationServices::Analytics::sent())
        if (e.type == MonetizationServices::AnalyticsType::Extras && e.parameters.size() == 2 &&
            e.parameters[0] == "FirstInterstitialNetworkIndex")
            return e.parameters[1];
    return "";
}

// Hands back a copy, so the caller can read it after the screen's own list has changed; a unit
// without a view gives nullopt.
std::optional<lq::sdk::ads::ViewAd> view(const std::string& id) {
    for (const auto& v : lq::sdk::ads::AdScreen::views())
        if (v.adUnitId == id) return v;
    return std::nullopt;
}
// A unit that never got a view counts as not visible, so a false here means either "hidden" or
// "never created".
bool visible(const std::string& id) { return view(id) && view(id)->visible; }

// ---------------------------------------------------------------- interstitial pacing

TEST_F(AdsThreaded, RightAfterTheStartNoInterstitialShowsAndTheTimeLeftIsLogged) {
    // startAds() steps only until the first interstitial is loaded, plus six frames, so the
    // start-up gap is still almost whole. The expected text stops after "9." to accept any
    // fraction: less than a second of the wait may have passed.
    startAds();
    AdsManager::showInterstitial("early", [] {});
    EXPECT_TRUE(log_.contains("ReadyForNextInterstitial : False, TimeLeft : 9."));
    EXPECT_FALSE(recorded("applovin", R"("call":"showInterstitial")"));
}

// A full-screen ad sets the gap from its start; the game clock stands still while it is up.
TEST_F(AdsThreaded, TheInterstitialGapFollowsTheLastFullScreenAd) {
    struct Case {
        const char* before;  // "": none
        double gap;          // game seconds from the earlier ad's close to the ask
        bool shows;
    };
    // The 10.5 second gaps clear the wait and the 5 and 3 second ones do not. The first case has
    // no earlier ad, so it shows that the start-up wait alone has run out by then.
    const Case cases[] = {{"", 0, true}, {"interstitial", 5, false}, {"rewarded", 3, false}, {"interstitial", 10.5, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.before) + " then " + std::to_string(c.gap));
        // gtest has already run SetUp() once, so each case first takes that state down and then
        // builds its own; the last case's state is left to gtest's TearDown(). Every looping test
        // here works this way, and the counts of records below rely on starting afresh.
        TearDown();
        SetUp();
        startAds();
        // Gets past the start-up wait, 630 frames, so that a refusal further down can only come
        // from the earlier ad.
        seconds(10.5);
        if (std::string(c.before) == "interstitial") AdsManager::showInterstitial("first", [] {});
        if (std::string(c.before) == "rewarded") AdsManager::showRewarded("reward", [] {});
        // True when the text is not empty. The gap has to be measured from the close, so the first
        // ad's hidden callback is awaited before any further time is stepped.
        if (*c.before) {
            ASSERT_TRUE(until([] { return count("applovin", R"("callback":"OnAdHiddenEvent")") == 1; }));
        }
        seconds(c.gap);
        int completions = 0;
        AdsManager::showInterstitial("second", [&completions] { ++completions; });
        // The result is ignored on purpose: in the refused cases this steps its full three seconds
        // in vain, which gives a wrongly shown ad time to complete. The two checks below decide.
        until([&] { return completions > 0; }, 3);
        EXPECT_EQ(completions, c.shows ? 1 : 0);
        // The placement tells this ad's record from that of the "first" interstitial, which is in
        // the same log.
        EXPECT_EQ(recorded("applovin", R"("placement":"second")"), c.shows);
    }
}

// ---------------------------------------------------------------- the serving network

TEST_F(AdsThreaded, MaxServesFirstAndAdmobWhenMaxCannot) {
    struct Case {
        const char* name;
        std::function<void()> arrange;
        const char* network;  // "0" MAX, "1" AdMob
    };
    const Case cases[] = {
        {"both fill", [] {}, "0"},
        {"MAX has no fill", [] { set("applovin.interstitial.fill", "fail:no-fill"); }, "1"},
        {"MAX never ready", [] { set("applovin.ready", "false"); }, "1"},
        {"a 2 GB device", [] { lq::engine::deviceSettings().systemMemoryMB = 2048; }, "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        c.arrange();
        startAds();
        // Without this the pacing would refuse the ad on either network, and the case would say
        // nothing about which one serves.
        seconds(10.5);
        int completions = 0;
        AdsManager::showInterstitial("level_end", [&completions] { ++completions; });
        EXPECT_TRUE(until([&] { return completions > 0; }, 5));
        // Another second of frames after the first completion, so that a second run of the
        // callback would be counted.
        seconds(1);
        EXPECT_EQ(completions, 1);
        EXPECT_EQ(firstNetworkIndex(), c.network);
        const bool admob = std::string(c.network) == "1";
        EXPECT_EQ(recorded("admob", R"("call":"show","format":"interstitial")"), admob);
        EXPECT_EQ(recorded("applovin", R"("call":"showInterstitial")"), !admob);
        // The memory size belongs to the device settings, which the fixture's own SetUp() and
        // TearDown() do not touch; it is put back so the 2 GB case does not leak into later tests.
        lq::engine::deviceSettings().systemMemoryMB = 4096;
    }
    // The log capture is a member of the fixture and lives through the TearDown() and SetUp()
    // calls above, so the line logged in the last case can still be found after the loop.
    EXPECT_TRUE(log_.contains("Failed to initialize MAX because 2GB devices are disabled via remote config!"));
}

// ---------------------------------------------------------------- rewards

TEST_F(AdsThreaded, ARewardIsPaidOnceOnTheMainThreadWhateverTheSdkDoes) {
    // Each case sets when the SDK grants the reward relative to the close, and whether its
    // callbacks arrive twice. The caller must be paid once if there was a reward and not at all if
    // there was none.
    struct Case {
        const char* network;  // "applovin" or "admob" (MAX then has no fill)
        const char* reward;
        bool duplicated;
        int paid;
    };
    const Case cases[] = {
        {"applovin", "beforeClose", false, 1}, {"applovin", "beforeClose", true, 1}, {"applovin", "afterClose", true, 1},
        {"applovin", "none", false, 0},        {"admob", "beforeClose", true, 1},    {"admob", "afterClose", true, 1},
        {"admob", "none", false, 0},
    };
    // The test body is what steps the frames, so its own thread is the main thread that callbacks
    // are compared with.
    const auto mainThread = std::this_thread::get_id();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.network) + " " + c.reward + (c.duplicated ? " twice" : ""));
        TearDown();
        SetUp();
        // Only MAX's rewarded unit is left empty; the request then falls through to AdMob while
        // the rest of MAX still starts.
        if (std::string(c.network) == "admob") set("applovin.rewarded.fill", "fail:no-fill");
        set(std::string(c.network) + ".reward", c.reward);
        set(std::string(c.network) + ".rewardDelay", "0.3");
        set(std::string(c.network) + ".duplicateCallbacks", c.duplicated ? "true" : "false");
        startAds();
        // startAds() waits for an interstitial, which says nothing about the rewarded unit, so
        // that load is awaited separately before the show.
        ASSERT_TRUE(loaded(c.network, "rewarded"));
        int paid = 0;
        bool offMain = false;
        AdsManager::showRewarded("coins", [&] {
            ++paid;
            // Or-ing keeps the flag set once any call came from another thread, even if a later
            // call came from the right one.
            offMain |= std::this_thread::get_id() != mainThread;
        });
        const char* hidden = std::string(c.network) == "admob" ? R"("callback":"onAdFullScreenContentClosed")"
                                                               : R"("callback":"OnAdHiddenEvent")";
        ASSERT_TRUE(until([&] { return recorded(c.network, hidden); }));
        // The "afterClose" reward comes 0.3 seconds late, so the count is read a full second after
        // the close, when a late or doubled reward has had time to arrive.
        seconds(1);
        EXPECT_EQ(paid, c.paid);
        EXPECT_FALSE(offMain);
    }
}

TEST_F(AdsThreaded, NoRewardedAdReadyIsAToastAndNoReward) {
    set("applovin.rewarded.fill", "fail:no-fill");
    set("admob.rewarded.fill", "fail:no-fill");
    // Succeeds although both rewarded units fail, because it waits for an interstitial load only.
    startAds();
    int paid = 0;
    AdsManager::showRewarded("coins", [&] { ++paid; });
    seconds(1);
    EXPECT_EQ(paid, 0);
    EXPECT_TRUE(log_.contains("toast: Video Ad not Available!"));
}

// A rewarded video asked for while an interstitial is up cannot show: nothing is paid, and
// the unit gets a fresh ad, MAX's when next asked (its unit loads on demand), AdMob's at once.
TEST_F(AdsThreaded, ARewardedAdAskedForOverAnInterstitialPaysNothingAndItsUnitRecovers) {
    for (const std::string network : {"applovin", "admob"}) {
        SCOPED_TRACE(network);
        TearDown();
        SetUp();
        const bool admob = network == "admob";
        // With MAX never ready, AdMob serves both the interstitial and the rewarded ad, so its own
        // recovery is what gets tested.
        if (admob) set("applovin.ready", "false");
        set(network + ".closeAfter", "2");
        startAds();
        ASSERT_TRUE(loaded(network.c_str(), "rewarded"));
        seconds(10.5);
        int paid = 0;
        AdsManager::showInterstitial("level_end", [] {});
        // The second show has to land while the first ad is on screen. Closing after two seconds
        // instead of one leaves room for the ask and its failure.
        ASSERT_TRUE(until([] { return lq::sdk::ads::AdScreen::fullScreenUp(); }, 2));
        AdsManager::showRewarded("coins", [&] { ++paid; });
        const std::string failed = admob ? R"("callback":"onAdFullScreenContentFailed","format":"rewarded")"
                                         : R"("callback":"OnAdDisplayFailedEvent","format":"rewarded")";
        ASSERT_TRUE(until([&] { return recorded(network.c_str(), failed); }, 2));
        // The failure is reported while the interstitial is still up; any new show must wait for
        // the screen to be free, or it would fail the same way.
        ASSERT_TRUE(until([] { return !lq::sdk::ads::AdScreen::fullScreenUp(); }, 5));
        if (!admob) AdsManager::showRewarded("coins", [&] { ++paid; });  // not available; it loads
        const std::string answered = admob ? R"("callback":"load","format":"rewarded")"
                                           : R"("callback":"OnAdLoadedEvent","format":"rewarded")";
        // The first answer is the load from the start and the second is the replacement, so
        // exactly two means one fresh load.
        ASSERT_TRUE(until([&] { return count(network.c_str(), answered) == 2; }, 3)) << "a fresh ad";
        frames(6);  // the record is written on the SDK's thread; the runtime hears of the load after
        EXPECT_EQ(paid, 0);
        AdsManager::showRewarded("coins", [&] { ++paid; });
        // The counter is shared by all the asks, so reaching one here also shows that the refused
        // callbacks were not kept and paid along with this one.
        EXPECT_TRUE(until([&] { return paid == 1; }, 5));
    }
}

// With the reward set to come 0.3 seconds after the close, there is a window in which the ad has
// gone but its reward is still on the way. The third round destroys the screen inside that window.
TEST_F(AdsThreaded, TheTestScreenCountsEachRewardAndDropsOneForAScreenThatHasGone) {
    set("applovin.rewardDelay", "0.3");
    set("applovin.reward", "afterClose");
    startAds();
    lq::GameObject screen = lq::GameObject::create("TestAds");
    auto* testAds = screen.addComponent<TestAds>();
    // The label is an object of its own, not part of the screen, so its text can still be read
    // after the screen is destroyed.
    lq::GameObject label = lq::GameObject::create("RewardCounter");
    testAds->RewardCounter = label.addComponent<lq::Text>();
    const std::string loadedAd = R"("callback":"OnAdLoadedEvent","format":"rewarded")";
    const std::string hidden = R"("callback":"OnAdHiddenEvent","format":"rewarded")";
    const std::string reward = R"("callback":"OnAdReceivedRewardEvent")";
    for (int shown = 1; shown <= 3; ++shown) {
        // Each round needs a newly loaded ad, so round three waits for the third load answer. More
        // answers than rounds are accepted, as the next ad may already be in.
        ASSERT_TRUE(until([&] { return count("applovin", loadedAd) >= shown; }));
        testAds->ShowRewarded();
        ASSERT_TRUE(until([&] { return count("applovin", hidden) == shown; }));
        if (shown == 3) lq::GameObject::destroy(screen);  // left before its reward arrives
        ASSERT_TRUE(until([&] { return count("applovin", reward) == shown; }));
        // The record is written when the SDK reports the reward; the frames let the main thread
        // act on it before the label is read.
        frames(2);
        // Rounds one, two and three expect 1, 2 and 2: the last reward has no screen left to count
        // it.
        EXPECT_EQ(label.getComponent<lq::Text>()->text, "Reward Count : " + std::to_string(std::min(shown, 2)));
    }
}

// ---------------------------------------------------------------- banners

TEST_F(AdsThreaded, TheCollapsibleBannerHandsOverToTheMaxBanner) {
    // In every case the MAX banner must end up alone on screen. The cases differ in whether AdMob
    // is asked at all, whether its ad arrives, and whether it collapses.
    struct Case {
        const char* name;
        int sessions;
        const char* admobFill;
        bool collapsible;
        bool admobFirst;  // the AdMob banner shows before the hand-over
    };
    const Case cases[] = {
        {"first launch", 1, "fill", true, false},
        {"collapsible", 2, "fill", true, true},
        {"not collapsible", 2, "fill", false, true},
        {"load failure", 2, "fail:network-error", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        MonetizationPreferences::SessionCount.set(c.sessions);
        set("admob.banner.fill", c.admobFill);
        set("admob.collapsible", c.collapsible ? "true" : "false");
        set("admob.banner.fillDelay", "0.2");  // the answer comes after the game's asks, as it does
        // The bottom-left position is what the check on the request's extras depends on: it has to
        // reach AdMob as "bottom".
        AdUnitsConfiguration config = units();
        config.BannerSettings.BannerPosition = BannerPosition::BottomLeft;
        startAds(config);
        // The collapsible banner is AdMob's: asked for before AdMob is up, the banner is MAX's.
        if (c.sessions > 1) {
            // startAds() returns as soon as either network has an interstitial, which may be MAX
            // alone. AdMob's own load answer shows that it is up too.
            ASSERT_TRUE(loaded("admob", "interstitial"));
        }
        MonetizationServices::Ads::showBanner();
        MonetizationServices::Ads::showBanner();  // before the AdMob ad arrived: no second request
        if (c.admobFirst) {
            ASSERT_TRUE(until([] { return visible("admob-banner"); }, 2));
            // The AdMob unit hands its arrival on from the SDK's thread.
            if (c.collapsible) {
                // These frames give a wrongly shown MAX banner the chance to appear; the ad
                // collapses after a second, so it is still up three frames later.
                frames(3);
                EXPECT_FALSE(visible("max-banner")) << "hidden while the collapsible ad is up";
            } else {
                EXPECT_TRUE(until([] { return visible("max-banner"); }, 2)) << "up beside a banner that does not collapse";
            }
        }
        // Holds for all four cases: after the collapse, beside or in place of a plain banner,
        // after a failed load, and when AdMob was never asked.
        EXPECT_TRUE(until([] { return visible("max-banner") && !visible("admob-banner"); }, 6));
        // Two asks were made above, so one view proves that the second was absorbed. In the first
        // session no AdMob view may be created.
        EXPECT_EQ(count("admob", R"("call":"createBannerView")"), c.sessions > 1 ? 1 : 0);
        if (c.sessions > 1) {
            EXPECT_TRUE(recorded("admob", R"("call":"loadAd","adUnitId":"admob-banner","extras":{"collapsible":"bottom")"));
        }
    }
}

// An app-open ad hides what the game showed and brings it back after.
TEST_F(AdsThreaded, BannersAndTheMrecComeBackAfterAnAppOpenAd) {
    struct Case {
        bool banner, mrec;
    };
    for (const Case c : {Case{true, true}, Case{false, true}, Case{true, false}}) {
        SCOPED_TRACE(std::to_string(c.banner) + std::to_string(c.mrec));
        TearDown();
        SetUp();
        startAds();
        // All three ads must be loaded beforehand, otherwise a banner missing later could be put
        // down to a slow load and not to the app-open ad.
        ASSERT_TRUE(loaded("applovin", "mrec") && loaded("applovin", "banner") && loaded("applovin", "appOpen"));
        if (c.banner) MonetizationServices::Ads::showBanner();
        if (c.mrec) MonetizationServices::Ads::showMrec(BannerPosition::TopLeft);
        if (c.mrec) MonetizationServices::Ads::showMrec(BannerPosition::TopLeft);  // not moved again
        // Each half reads "if it was asked for, it is visible", so a format the case leaves out
        // does not hold up the wait.
        ASSERT_TRUE(until([&] { return (!c.banner || visible("max-banner")) && (!c.mrec || visible("max-mrec")); }, 3));
        seconds(1.5);  // past the app-open guard the first ask set
        AdsManager::showAppOpen();
        ASSERT_TRUE(until([] { return lq::sdk::ads::AdScreen::fullScreenUp(); }, 2));
        EXPECT_FALSE(visible("max-banner"));
        EXPECT_FALSE(visible("max-mrec"));
        ASSERT_TRUE(until([] { return recorded("applovin", R"("callback":"OnAdHiddenEvent","format":"appOpen")"); }, 3));
        // Comparing with the case's flags checks both directions: what was shown returns, and what
        // was never asked for does not appear by mistake.
        EXPECT_TRUE(until([&] { return visible("max-banner") == c.banner && visible("max-mrec") == c.mrec; }, 2));
        if (c.mrec) {
            EXPECT_EQ(view("max-mrec")->place, lq::sdk::ads::Place::TopLeft);
        }
        // Neither the repeated ask nor the return after the ad may move the MREC again; without an
        // MREC there is no move at all.
        EXPECT_EQ(count("applovin", R"("call":"updateMRecPosition")"), c.mrec ? 1 : 0) << "moved once";
        EXPECT_TRUE(recorded("applovin", R"("call":"showAppOpenAd","format":"appOpen","adUnitId":"max-open","placement":"on_app_pause")"));
    }
}

TEST_F(AdsThreaded, NoAppOpenAdRightAfterAnotherFullScreenAdOrWithItsNetworkDown) {
    set("admob.ready", "false");
    startAds();
    seconds(10.5);
    AdsManager::showInterstitial("level_end", [] {});
    ASSERT_TRUE(until([] { return recorded("applovin", R"("callback":"OnAdHiddenEvent")"); }));
    AdsManager::showAppOpen();  // the interstitial's guard
    // Two seconds of frames show that the ask was refused, not merely slow to be answered.
    seconds(2);
    EXPECT_FALSE(recorded("applovin", R"("call":"showAppOpenAd")"));

    RemoteConfigManager::addOrUpdateValue("AdmobAppOpen", true);  // AdMob's, never started
    // Together with the two seconds above this leaves the guard well behind, so the refusal that
    // follows is due to AdMob being down.
    seconds(1.5);
    AdsManager::showAppOpen();
    seconds(2);
    EXPECT_FALSE(recorded("admob", R"("call":"show","format":"appOpen")"));
    // MAX is up, yet it must not step in when the remote switch names AdMob.
    EXPECT_FALSE(recorded("applovin", R"("call":"showAppOpenAd")"));
}

// The app leaves for the background while an interstitial is up: coming back asks for an
// app-open ad, which the interstitial's guard refuses, and the completion runs once.
TEST_F(AdsThreaded, BackFromTheBackgroundDuringAShowNoAppOpenAdFollows) {
    startAds();
    // An app-open ad is ready to show, so its absence at the end comes from the guard and not from
    // an empty unit.
    ASSERT_TRUE(loaded("applovin", "appOpen"));
    seconds(10.5);
    int completions = 0;
    AdsManager::showInterstitial("level_end", [&] { ++completions; });
    ASSERT_TRUE(until([] { return lq::sdk::ads::AdScreen::fullScreenUp(); }, 2));
    lq::admob::reportAppState(lq::admob::AppState::Background);
    // Half of the interstitial's one second on screen: the app is back in the foreground before
    // the ad closes.
    seconds(0.5);
    lq::admob::reportAppState(lq::admob::AppState::Foreground);
    ASSERT_TRUE(until([] { return recorded("applovin", R"("callback":"OnAdHiddenEvent","format":"interstitial")"); }, 3));
    seconds(1);
    // Proves that the return was noticed; otherwise the missing app-open ad could just mean that
    // the event never arrived.
    EXPECT_TRUE(log_.contains("[Admob] AppStateChanged: Foreground"));
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(recorded("applovin", R"("call":"showAppOpenAd")"));
}

// The app-open ad's load answers while the app is in the background; coming back shows it.
TEST_F(AdsThreaded, ALoadAnsweredInTheBackgroundIsShownOnTheWayBack) {
    set("applovin.appOpen.fillDelay", "1");
    // Returns once an interstitial is in, well before the app-open answer that is held back for a
    // second, so the app can go to the background first.
    startAds();
    lq::admob::reportAppState(lq::admob::AppState::Background);
    ASSERT_TRUE(loaded("applovin", "appOpen"));
    EXPECT_FALSE(recorded("applovin", R"("call":"showAppOpenAd")"));
    lq::admob::reportAppState(lq::admob::AppState::Foreground);
    EXPECT_TRUE(until([] {
        return recorded("applovin", R"("call":"showAppOpenAd","format":"appOpen","adUnitId":"max-open","placement":"on_app_pause")");
    }, 2));
}

// ---------------------------------------------------------------- retries

TEST_F(AdsThreaded, AnExpiredAdmobAppOpenAdIsNotShownAndAskingForOneLoadsAFreshOne) {
    struct Case {
        double heldFor;  // seconds since the ad loaded
        bool shown;
    };
    // The ad lives for two seconds: held for one it is shown, held for 2.5 it is refused and a new
    // load begins.
    const Case cases[] = {{1, true}, {2.5, false}};
    const std::string load = R"("call":"load","format":"appOpen")";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.heldFor);
        TearDown();
        SetUp();
        set("admob.appOpen.expiresAfter", "2");
        set("applovin.ready", "false");
        startAds();
        ASSERT_TRUE(loaded("admob", "appOpen"));
        seconds(c.heldFor);
        // Sends the app-open request to AdMob, the only network up in this test.
        RemoteConfigManager::addOrUpdateValue("AdmobAppOpen", true);
        AdsManager::showAppOpen();
        frames(30);
        EXPECT_EQ(recorded("admob", R"("call":"show","format":"appOpen")"), c.shown);
        // The load at the start counts as one, and the refused ask adds the second.
        EXPECT_EQ(count("admob", load), c.shown ? 1 : 2) << "an expired ad is replaced";
        if (c.shown) continue;
        seconds(1.5);  // the fresh ad, well within its life
        AdsManager::showAppOpen();
        EXPECT_TRUE(until([] { return recorded("admob", R"("call":"show","format":"appOpen")"); }, 2));
    }
}

TEST(ApplovinInterstitial, RetriesWaitTwiceAsLongEachTimeUpToAMinuteAndAHalf) {
    // The wait is two to the power of the failure count and stops growing at the sixth: five
    // failures give 32 seconds, six give 64, and so do seven and twenty.
    const std::pair<int, float> cases[] = {{1, 2}, {2, 4}, {3, 8}, {4, 16}, {5, 32}, {6, 64}, {7, 64}, {20, 64}};
    for (auto [failures, seconds] : cases) EXPECT_EQ(ApplovinInterstitial::retryDelay(failures), seconds) << failures;
}

// When the SDK's record has each call (or callback) of that name (and format, when given),
// in real seconds.
std::vector<double> callTimes(const char* sdk, const std::string& call, const char* kind = "call",
                              const std::string& format = "") {
    std::vector<double> times;
    for (const std::string& line : lq::sdk::Records::lines(sdk)) {
        // Records of other kinds lack some of these keys; value() then yields an empty text, which
        // fails the match instead of throwing. An empty format accepts every format.
        const auto j = nlohmann::json::parse(line);
        if (j.value(kind, "") == call && (format.empty() || j.value("format", "") == format))
            times.push_back(j["realTime"].get<double>());
    }
    return times;
}

TEST_F(AdsThreaded, FailedMaxLoadsAreRetriedAfterTheirBackoff) {
    set("applovin.interstitial.fill", R"(["fail:no-fill", "fail:network-error", "fill", "fail:no-fill"])");
    set("applovin.rewarded.fill", "fail:internal-error");
    startAds();
    // The interstitial loads fall at about 0, 2 and 6 seconds, and the third one fills. Nine
    // seconds cover all three and would also reveal a load too many.
    seconds(9);
    const std::vector<double> loads = callTimes("applovin", "loadInterstitial");
    ASSERT_EQ(loads.size(), 3u) << "the first load and two retries";
    // Each retry counts from the failure's arrival (an SDK thread starved by a busy machine
    // answers late, and the wait starts then).
    const std::vector<double> failures = callTimes("applovin", "OnAdLoadFailedEvent", "callback", "interstitial");
    // Guards the two index reads below.
    ASSERT_GE(failures.size(), 2u);
    EXPECT_NEAR(loads[1] - failures[0], 2, 0.1);
    EXPECT_NEAR(loads[2] - failures[1], 4, 0.1);
    // Every rewarded load fails here, yet nine seconds hold only the first load and one more,
    // where the interstitial's backoff made three.
    EXPECT_EQ(callTimes("applovin", "loadRewardedAd").size(), 2u) << "one retry until an ad was ready";
}

// ---------------------------------------------------------------- before the start

TEST_F(AdsThreaded, BeforeTheNetworksStartNothingIsShownAndNoCallbackRuns) {
    int calls = 0;
    MonetizationServices::Ads::showBanner();
    MonetizationServices::Ads::showMrec(BannerPosition::Bottom);
    AdsManager::showInterstitial("early", [&] { ++calls; });
    AdsManager::showRewarded("early", [&] { ++calls; });
    seconds(1);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(log_.contains("toast: Video Ad not Available!"));
    // No call of any kind reached MAX, so the early asks were dropped before the SDK.
    EXPECT_TRUE(lq::sdk::Records::lines("applovin").empty());
    // The same ask gives a different toast offline. Reachability is a device setting outside the
    // fixture, so it is restored at the end.
    lq::engine::deviceSettings().reachability = lq::NetworkReachability::NotReachable;
    AdsManager::showRewarded("offline", [&] { ++calls; });
    EXPECT_TRUE(log_.contains("toast: Sorry, No Internet Connection!"));
    lq::engine::deviceSettings().reachability = lq::NetworkReachability::ViaLocalArea;
}

// Checked by the compiler: making the controller copyable or movable breaks the build, and the
// test has nothing to do at run time.
TEST(AdNetworkController, StaysWhereItWasMade) {
    static_assert(!std::is_copy_constructible_v<AdNetworkController> && !std::is_move_constructible_v<AdNetworkController> &&
                  !std::is_copy_assignable_v<AdNetworkController> && !std::is_move_assignable_v<AdNetworkController>);
}

}  // namespace
}  // namespace monetization::test
