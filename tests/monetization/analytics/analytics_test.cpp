// Events and ad revenue through AnalyticsManager to the four networks, before and after
// they start; the revenue campaign's running total.
#include <thread>

#include "monetization/analytics/appmetrica_analytics_network.h"
#include "monetization/analytics/firebase_analytics_network.h"
#include "monetization/analytics/firebase_taichi_campaign.h"
#include "monetization/runtime/MonetizationRunner.h"
#include "monetization/runtime_fixture.h"
#include "platform/prefs.h"

namespace monetization::test {
namespace {

// The values follow the order of the struct's fields: format, platform, source, unit, currency,
// amount and placement. The fixed ones are what the revenue checks below look for.
AdRevenueInfo revenue(double amount, const char* platform = "Admob", AdFormat format = AdFormat::Interstitial) {
    return {format, platform, "AdMob Network", "unit-7", "USD", amount, "Level_End"};
}

// Shared by the tests below: start() brings analytics up, and firebaseEvents() counts the logged
// Firebase events of one name.
class Analytics : public RuntimeFixture {
protected:
    // The host ticks the dispatcher; the campaign's switch is registered as the start-up does.
    void start(bool taichiEnabled = true) {
        // The order matters: the host must exist before anything waits on the dispatcher, and the
        // campaign's switch must have its value before the networks initialise.
        MonetizationRunner::create();
        RemoteConfigManager::addOrUpdateValue(FirebaseTaichiCampaign::kEnabledKey, taichiEnabled);
        AnalyticsManager::initialize();
        // Firebase comes up some frames after initialize() returns, so frames are stepped until it
        // reports ready; an event sent earlier could miss it.
        ASSERT_TRUE(until([] { return AnalyticsManager::isNetworkInitialized<FirebaseAnalyticsNetwork>(); }));
    }
    static int firebaseEvents(const char* name) {
        int n = 0;
        for (const auto& e : calls("firebase", "analytics.logEvent")) n += e["name"] == name;
        return n;
    }
};

// Every parameter but the last becomes a key one level deeper, and the last is the value. "Modes",
// "Match_Mode", "Select" gives two nested objects; a single parameter has no key and stays a bare
// quoted text.
TEST(AppMetricaText, TheParametersBecomeANestedObjectEndingInAText) {
    const struct {
        std::vector<std::string> parameters;
        const char* json;
    } cases[] = {
        {{"x"}, R"("x")"},
        {{"a", "b"}, R"({"a":"b"})"},
        {{"Modes", "Match_Mode", "Select"}, R"({"Modes":{"Match_Mode":"Select"}})"},
        {{"say \"hi\"", "v"}, R"({"say "hi"":"v"})"},  // inserted as they are
    };
    for (const auto& c : cases) EXPECT_EQ(AppMetricaAnalyticsNetwork::getJsonFromParams(c.parameters), c.json);
}

TEST_F(Analytics, EventsBeforeTheStartAreLostAndReachAppMetricaAfterIt) {
    // The same event is sent before and after the start. Only one record is expected in the end,
    // so the early one was dropped and not queued for later.
    AnalyticsManager::sendAppMetricaEvent("GameDataProduction", {"Level", "Start"});
    EXPECT_FALSE(called("appmetrica", "reportEvent"));
    EXPECT_FALSE(AnalyticsManager::isNetworkInitialized<FirebaseAnalyticsNetwork>());
    start();
    AnalyticsManager::sendAppMetricaEvent("GameDataProduction", {"Level", "Start"});
    AnalyticsManager::sendAppMetricaEvent("Extras", {});
    const auto events = calls("appmetrica", "reportEvent");
    ASSERT_EQ(events.size(), 1u) << "an event without parameters is not sent";
    EXPECT_EQ(events[0]["name"], "GameDataProduction");
    EXPECT_EQ(events[0]["json"], R"({"Level":"Start"})");
}

TEST_F(Analytics, RevenueGoesToEveryNetworkOnceStarted) {
    AnalyticsManager::reportAdRevenue(revenue(0.01));
    EXPECT_FALSE(called("adjust", "trackAdRevenue"));
    EXPECT_FALSE(called("appmetrica", "reportAdRevenue"));
    start();
    const struct {
        const char* platform;
        AdFormat format;
        const char* adjustSource;
        const char* appMetricaType;
    } cases[] = {
        {"Admob", AdFormat::Interstitial, "admob_sdk", "Interstitial"},
        {"AppLovin", AdFormat::Rewarded, "applovin_max_sdk", "Rewarded"},
        {"AppLovin", AdFormat::MRec, "applovin_max_sdk", "Mrec"},
        {"Admob", AdFormat::CollapsibleBanner, "admob_sdk", "Banner"},
        {"Other", AdFormat::AppOpen, "", "Other"},
    };
    // The five reports add up to 0.01, far too little for the campaign to log its own event, so
    // the last Firebase event is always this report's impression.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.platform);
        AnalyticsManager::reportAdRevenue(revenue(0.002, c.platform, c.format));
        // No frame is stepped between the report and these reads: on the main thread the networks
        // have the revenue by the time the call returns.
        const auto firebase = calls("firebase", "analytics.logEvent").back();
        EXPECT_EQ(firebase["name"], "ad_impression");
        EXPECT_EQ(firebase["parameters"],
                  (nlohmann::json{{"ad_platform", c.platform}, {"ad_source", "AdMob Network"}, {"ad_unit_name", "unit-7"},
                                  {"ad_format", std::string(adFormatName(c.format))}, {"value", 0.002},
                                  {"currency", "USD"}, {"ad_placement", "Level_End"}}));
        EXPECT_EQ(calls("adjust", "trackAdRevenue").back()["source"], c.adjustSource);
        const auto metrica = calls("appmetrica", "reportAdRevenue").back();
        // AppMetrica gets a coarser type than Firebase: a collapsible banner is a plain "Banner"
        // and an app-open ad is "Other", while Firebase receives the format's own name.
        EXPECT_EQ(metrica["type"], c.appMetricaType);
        EXPECT_EQ(metrica["payload"], (nlohmann::json{{"5.0.1", c.platform}}));
    }
}

TEST_F(Analytics, AdjustStartsWithTheAssetsTokenAndHandsItsAttributionToAppMetrica) {
    // Comes before start() so that AppMetrica is already active when Adjust delivers its
    // attribution; the check for "dropped" further down depends on this.
    AppMetricaAnalyticsNetwork::activate();
    start();
    const auto init = calls("adjust", "initSdk");
    ASSERT_EQ(init.size(), 1u);
    EXPECT_EQ(init[0]["appToken"], "q9k2x7v4m1hc");
    EXPECT_EQ(init[0]["environment"], "sandbox");
    EXPECT_EQ(init[0]["logLevel"], "Info");
    // The attribution arrives some time after Adjust's start, so it is awaited here and not read
    // at once.
    ASSERT_TRUE(until([] { return called("appmetrica", "reportExternalAttribution"); }, 2));
    const auto attribution = calls("appmetrica", "reportExternalAttribution")[0];
    EXPECT_EQ(attribution["source"], "adjust");
    // The attribution is handed on as JSON text inside the record, hence the second parse.
    EXPECT_EQ(nlohmann::json::parse(attribution["json"].get<std::string>())["network"], "Organic");
    EXPECT_FALSE(attribution.contains("dropped"));
    EXPECT_FALSE(log_.contains("q9k2x7v4m1hc")) << "the token stays out of the log";
}

TEST_F(Analytics, WhileFirebaseIsDownRevenueSkipsItAndTheCampaign) {
    // Must come before initialize(), which then finds Firebase unavailable. start() cannot be used
    // here because it insists on Firebase coming up.
    lq::firebase::resetFirebaseAnalytics({lq::firebase::DependencyStatus::UnavailableMissing, {}});
    MonetizationRunner::create();
    AnalyticsManager::initialize();
    seconds(0.2);
    // An amount of 0.2 is above the sum at which the campaign reports, so one report would be
    // enough to set it off if it were counting.
    AnalyticsManager::reportAdRevenue(revenue(0.2));
    seconds(0.1);
    EXPECT_EQ(firebaseEvents("ad_impression"), 0);
    EXPECT_EQ(firebaseEvents("custom_ad_impression"), 0);
    EXPECT_FALSE(lq::PlayerPrefs::hasKey(FirebaseTaichiCampaign::kRevenueKey)) << "not counted";
    EXPECT_EQ(calls("adjust", "trackAdRevenue").size(), 1u);
    EXPECT_EQ(calls("appmetrica", "reportAdRevenue").size(), 1u);
}

TEST_F(Analytics, TheCampaignReportsTheWholeSumEachTimeItReachesTheThreshold) {
    start();
    // What is stored after each report of 0.05: the sum grows to 0.1, and the third report brings
    // it to 0.15, which is sent as a whole and leaves "0".
    const char* stored[] = {"0.05", "0.1", "0"};
    for (const char* expected : stored) {
        AnalyticsManager::reportAdRevenue(revenue(0.05));
        // The campaign adds the amount up on the main thread's next frame, so the stored total is
        // not read before one has passed.
        frame();
        EXPECT_EQ(lq::PlayerPrefs::getString(FirebaseTaichiCampaign::kRevenueKey), expected);
    }
    ASSERT_EQ(firebaseEvents("custom_ad_impression"), 1);
    const auto report = calls("firebase", "analytics.logEvent").back();
    // The sum went through floating-point additions and a stored text, so it is compared within a
    // tolerance.
    EXPECT_NEAR(report["parameters"]["value"].get<double>(), 0.15, 1e-9);
    EXPECT_EQ(report["parameters"]["currency"], "USD");
    const auto monetization = calls("appmetrica", "reportEvent").back();
    EXPECT_EQ(monetization["name"], "Monetization");
    // rfind with position 0 matches only at the start of the text. The expected piece stops after
    // 0.15, so trailing digits from rounding do not matter.
    EXPECT_EQ(monetization["json"].get<std::string>().rfind(R"({"custom_ad_impression":"0.15)", 0), 0u);
}

TEST_F(Analytics, SwitchedOffTheCampaignLeavesTheTotalAlone) {
    start(false);
    // Chosen so that one more 0.05 would reach the threshold and reset the total to "0"; finding
    // "0.1" untouched shows that the campaign neither added nor reported.
    lq::PlayerPrefs::setString(FirebaseTaichiCampaign::kRevenueKey, "0.1");
    AnalyticsManager::reportAdRevenue(revenue(0.05));
    frame();
    EXPECT_EQ(lq::PlayerPrefs::getString(FirebaseTaichiCampaign::kRevenueKey), "0.1");
}

TEST_F(Analytics, AnUnreadableTotalStartsAgainFromZero) {
    start();
    // A text that is no number counts as zero, so the next report stores just its own 0.05 and
    // overwrites the bad value.
    lq::PlayerPrefs::setString(FirebaseTaichiCampaign::kRevenueKey, "a lot");
    AnalyticsManager::reportAdRevenue(revenue(0.05));
    frame();
    EXPECT_EQ(lq::PlayerPrefs::getString(FirebaseTaichiCampaign::kRevenueKey), "0.05");
}

using AnalyticsThreaded = Analytics;
TEST_F(AnalyticsThreaded, RevenueFromAdSdkThreadsIsCountedOnTheMainThread) {
    start();
    // Forty reports of 0.001 make 0.04, well below the campaign's threshold, so the total is not
    // reset midway and shows every report.
    constexpr int kThreads = 4, kEach = 10;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([] {
            for (int i = 0; i < kEach; ++i) AnalyticsManager::reportAdRevenue(revenue(0.001));
        });
    // Frames go on while the reports come in.
    EXPECT_TRUE(until(
        [&] { return calls("adjust", "trackAdRevenue").size() == static_cast<size_t>(kThreads * kEach); }));
    // Joined only after the frames above, because the reports need the main thread to keep
    // stepping in order to be delivered.
    for (auto& t : threads) t.join();
    // Lets the campaign count whatever the last reports queued before the total is read.
    frame();
    // Checked again now that no thread can add more: exactly forty, with none lost and none
    // delivered twice.
    EXPECT_EQ(calls("adjust", "trackAdRevenue").size(), static_cast<size_t>(kThreads * kEach));
    EXPECT_EQ(calls("appmetrica", "reportAdRevenue").size(), static_cast<size_t>(kThreads * kEach));
    // If two threads had updated the stored total at the same time, some additions would be lost
    // and the sum would fall short of 0.04.
    EXPECT_NEAR(std::stod(lq::PlayerPrefs::getString(FirebaseTaichiCampaign::kRevenueKey)), 0.04, 1e-9);
}

}  // namespace
}  // namespace monetization::test
