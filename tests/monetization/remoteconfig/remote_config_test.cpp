#include <gtest/gtest.h>

#include "monetization/monetization_services.h"
#include "monetization/remoteconfig/remote_config_manager.h"
#include "platform/log.h"
#include "monetization/remoteconfig/remote_config_fixture.h"

using monetization::FetchSource;
using monetization::RemoteConfigManager;
using monetization::test::firebaseUp;
using monetization::test::RemoteConfigFixture;
using lq::firebase::FetchOutcome;

namespace {

// The source is compared as well because the value alone is ambiguous: a 0 can be a real setting
// or the last-resort answer for an unknown key.
template <class T> void expectValue(const monetization::RemoteValue<T>& v, const T& value, FetchSource source) {
    EXPECT_EQ(v.value(), value);
    EXPECT_EQ(v.source(), source);
}

// Registers defaults, brings Firebase up and waits for the activated fetch.
void fetchAndActivate() {
    int fetched = 0;
    // Subscribing comes before initialize() so that the completion can't be missed. Waiting for a
    // count of exactly 1 would also time out if two completions arrived within one tick.
    RemoteConfigManager::onFetchComplete().subscribe([&] { ++fetched; });
    firebaseUp() = true;
    RemoteConfigManager::initialize();
    // A fatal assertion returns from this helper only, so after a timeout the calling test still
    // goes on to its own checks.
    ASSERT_TRUE(RemoteConfigFixture::tickUntil([&] { return fetched == 1; }));
}

}  // namespace

TEST(RemoteConfig, BeforeFirebaseDefaultsAnswerThenZeroValues) {
    RemoteConfigFixture f;
    RemoteConfigManager::addOrUpdateValue("Taichi_Enabled", true);
    // The capture starts after the default is registered; otherwise the lines logged by that call
    // would upset the count of 2 below.
    lq::log::Capture capture;
    expectValue(RemoteConfigManager::getRemoteValue<bool>("Taichi_Enabled"), true, FetchSource::DefaultValue);
    expectValue(RemoteConfigManager::getRemoteValue<int>("Nowhere"), 0, FetchSource::StaticValue);
    auto lines = capture.lines();
    ASSERT_EQ(lines.size(), 2u);
    // The ordinal in the text tells which stage answered. Before Firebase is up, a local default
    // is reported as 2nd and the zero value for an unknown key as 3rd.
    EXPECT_EQ(lines[0].text, "[Firebase] 2nd RemoteValue of key 'Taichi_Enabled' is 'True' with source 'DefaultValue'");
    EXPECT_EQ(lines[1].text, "[Firebase] 3rd RemoteValue of key 'Nowhere' is '0' with source 'StaticValue'");
}

TEST(RemoteConfig, AddingLogsAddedOrUpdatedAndReplaces) {
    RemoteConfigFixture f;
    lq::log::Capture capture;
    RemoteConfigManager::addOrUpdateValue("Delay", 3);
    RemoteConfigManager::addOrUpdateValue("Delay", 7);
    auto lines = capture.lines();
    // Two calls give four lines. The first reports the key as added, the second reports the same
    // key as updated, at warning level, and the later value 7 replaces 3.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].text, "[Firebase] RemoteKey Added : Delay");
    EXPECT_EQ(lines[1].text, "defaults length 1");
    EXPECT_EQ(lines[2].text, "[Firebase] RemoteKey Updated : Delay");
    EXPECT_EQ(lines[2].level, lq::LogLevel::Warning);
    EXPECT_EQ(monetization::MonetizationServices::Remote::getRemoteValue<int>("Delay"), 7);
}

TEST(RemoteConfig, DefaultsConvertBetweenNumbersButNotAcrossKinds) {
    RemoteConfigFixture f;
    RemoteConfigManager::addOrUpdateValue("Count", 12);
    RemoteConfigManager::addOrUpdateValue("Ratio", 0.5);
    RemoteConfigManager::addOrUpdateValue("Name", "abc");
    lq::log::Capture capture;
    // The stored 12 is read as a wider integer and as a floating-point number, and 0.5 has an
    // exact float form, so these comparisons need no tolerance.
    expectValue(RemoteConfigManager::getRemoteValue<int64_t>("Count"), int64_t{12}, FetchSource::DefaultValue);
    expectValue(RemoteConfigManager::getRemoteValue<double>("Count"), 12.0, FetchSource::DefaultValue);
    expectValue(RemoteConfigManager::getRemoteValue<float>("Ratio"), 0.5f, FetchSource::DefaultValue);
    expectValue(RemoteConfigManager::getRemoteValue<std::string>("Name"), std::string("abc"),
                FetchSource::DefaultValue);
    // Truncating 0.5 would also give 0, so it is the StaticValue source that shows the default was
    // refused and not converted.
    expectValue(RemoteConfigManager::getRemoteValue<int>("Ratio"), 0, FetchSource::StaticValue);
    expectValue(RemoteConfigManager::getRemoteValue<bool>("Name"), false, FetchSource::StaticValue);
    EXPECT_TRUE(capture.contains("2nd RemoteValue of key 'Ratio' has a default of another type"));
}

TEST(RemoteConfigFetchThreaded, FetchedValuesAnswerFirstOnceFirebaseIsUp) {
    RemoteConfigFixture f;
    f.serve(R"({"Level_Delay": 7, "Title": "Spring", "AdsSettings": {"NextInterstitialDelay": 25}})");
    RemoteConfigManager::addOrUpdateValue("Level_Delay", 1);
    RemoteConfigManager::addOrUpdateValue("Only_Default", 5);
    RemoteConfigManager::addOrUpdateValue("AdsSettings", toJson(monetization::RemoteConfiguration{}));
    lq::log::Capture capture;
    fetchAndActivate();
    EXPECT_TRUE(capture.contains("Enabling firebase RemoteConfig"));
    EXPECT_TRUE(capture.contains("RemoteConfig Fetching remote data..."));
    EXPECT_TRUE(capture.contains("RemoteConfig data loaded and ready for use. Last fetch time "));

    // Dropping the start-up lines lets the indexes below match the four reads one to one.
    capture.clear();
    expectValue(RemoteConfigManager::getRemoteValue<int>("Level_Delay"), 7, FetchSource::RemoteValue);
    expectValue(RemoteConfigManager::getRemoteValue<int>("Only_Default"), 5, FetchSource::DefaultValue);
    expectValue(RemoteConfigManager::getRemoteValue<double>("Nowhere"), 0.0, FetchSource::StaticValue);
    // The key was fetched, but its text "Spring" isn't handed out as a char. The read ends in the
    // zero value, and the log shows that '\0' as an empty string.
    expectValue(RemoteConfigManager::getRemoteValue<char>("Title"), '\0', FetchSource::StaticValue);
    auto lines = capture.lines();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].text, "[Firebase] 1st RemoteValue of key 'Level_Delay' is '7' with source 'RemoteValue'");
    // Once Firebase is up, defaults and zero values are also reported as 1st, so the ordinal alone
    // doesn't say that a value was fetched; the source does.
    EXPECT_EQ(lines[1].text, "[Firebase] 1st RemoteValue of key 'Only_Default' is '5' with source 'DefaultValue'");
    EXPECT_EQ(lines[2].text, "[Firebase] 1st RemoteValue of key 'Nowhere' is '0' with source 'StaticValue'");
    EXPECT_EQ(lines[3].text, "[Firebase] 1st RemoteValue of key 'Title' is '' with source 'StaticValue'");

    const auto& config = RemoteConfigManager::configuration();
    EXPECT_EQ(config.NextInterstitialDelay, 25);
    // The fetched AdsSettings object holds only the delay, so the three switches keep the true
    // they had from the registered default.
    EXPECT_TRUE(config.ShowInternetPopup && config.UseAdmobCollapsible && config.DisableMaxOn2GBDevices);
}

TEST(RemoteConfigFetchThreaded, UnconvertibleRemoteValueFallsBackToTheLocalDefault) {
    RemoteConfigFixture f;
    // One value has the wrong form and one the wrong size: 9000000000 is above the 32-bit limit of
    // 2147483647 but fits in 64 bits, so the same key fails as int and succeeds as int64_t.
    f.serve(R"({"Level_Delay": "abc", "Huge": 9000000000})");
    RemoteConfigManager::addOrUpdateValue("Level_Delay", 4);
    fetchAndActivate();
    lq::log::Capture capture;
    expectValue(RemoteConfigManager::getRemoteValue<int>("Level_Delay"), 4, FetchSource::DefaultValue);
    // This key has no registered default, so the failed conversion falls through to 0, unlike
    // Level_Delay, which falls back to 4.
    expectValue(RemoteConfigManager::getRemoteValue<int>("Huge"), 0, FetchSource::StaticValue);
    expectValue(RemoteConfigManager::getRemoteValue<int64_t>("Huge"), int64_t{9'000'000'000}, FetchSource::RemoteValue);
    auto lines = capture.lines();
    // The first read alone writes three lines: the failure, the reason, and the fallback answer.
    // The later reads add more, hence a lower bound, which also guards the indexing.
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0].text, "[Firebase] 1st RemoteValue of key 'Level_Delay' failed!");
    EXPECT_EQ(lines[0].level, lq::LogLevel::Error);
    EXPECT_TRUE(lines[1].text.starts_with("[Firebase] Exception > Message : value 'abc' is not a 64-bit integer"));
    EXPECT_EQ(lines[2].text, "[Firebase] 2nd RemoteValue of key 'Level_Delay' is '4' with source 'DefaultValue'");
    EXPECT_TRUE(capture.contains("Value was either too large or too small for an Int32."));
}

TEST(RemoteConfigFetchThreaded, MalformedAdsSettingsKeepsTheConfiguration) {
    RemoteConfigFixture f;
    auto behaviour = RemoteConfigFixture::quick();
    behaviour.malformedKeys = {"AdsSettings"};
    f.serve("{}", behaviour);
    RemoteConfigManager::addOrUpdateValue("AdsSettings", R"({"NextInterstitialDelay": 12})");
    // Registering the default under this key already updates the configuration, before any fetch.
    EXPECT_EQ(RemoteConfigManager::configuration().NextInterstitialDelay, 12);
    lq::log::Capture capture;
    fetchAndActivate();
    // 12 differs from the built-in delay of 10, so this tells keeping the current settings apart
    // from resetting them.
    EXPECT_EQ(RemoteConfigManager::configuration().NextInterstitialDelay, 12);
    EXPECT_TRUE(capture.contains("AdsSettings is not a JSON object"));
}

TEST(RemoteConfigFetchThreaded, FailedOrUnfinishedFetchLogsAndKeepsServingDefaults) {
    struct Case {
        const char* name;
        FetchOutcome outcome;
        bool missingFile;
        const char* line;
    } cases[] = {
        {"failure", FetchOutcome::Failure, false, "RemoteConfig FetchComplete was unsuccessful info.LastFetchStatus : Failure"},
        {"timeout", FetchOutcome::Timeout, false, "RemoteConfig Retrieval hasn't finished."},
        {"missing file", FetchOutcome::Success, true, "RemoteConfig FetchComplete was unsuccessful info.LastFetchStatus : Failure"},
    };
    for (const Case& c : cases) {
        // The fixture is rebuilt for each case, which clears the manager and turns the Firebase
        // switch off again; defaults, subscription and switch must therefore be set up anew below.
        RemoteConfigFixture f;
        auto behaviour = RemoteConfigFixture::quick();
        behaviour.outcome = c.outcome;
        f.serve(R"({"Level_Delay": 9})", behaviour);
        if (c.missingFile) {
            // serve() works on its own copy of the settings and fills in the path of the file it
            // wrote, so a missing file can only be set afterwards, with a second reset.
            behaviour.valuesFile = "/nonexistent/remote.json";
            lq::firebase::resetRemoteConfig(behaviour);
        }
        RemoteConfigManager::addOrUpdateValue("Level_Delay", 2);
        int fetched = 0;
        RemoteConfigManager::onFetchComplete().subscribe([&] { ++fetched; });
        lq::log::Capture capture;
        firebaseUp() = true;
        RemoteConfigManager::initialize();
        // A failed fetch doesn't raise the completion event, so the log line is what the loop
        // waits for. The capture has to exist before initialize() for that line to be seen.
        ASSERT_TRUE(RemoteConfigFixture::tickUntil([&] { return capture.contains(c.line); })) << c.name;
        EXPECT_EQ(fetched, 0) << c.name;
        EXPECT_EQ(RemoteConfigManager::getRemoteValue<int>("Level_Delay").value(), 2) << c.name;
    }
}

TEST(RemoteConfigFetchThreaded, DisposeDropsCompletionsInFlight) {
    RemoteConfigFixture f;
    f.serve(R"({"Level_Delay": 9})");
    int fetched = 0;
    RemoteConfigManager::onFetchComplete().subscribe([&] { ++fetched; });
    firebaseUp() = true;
    RemoteConfigManager::initialize();
    RemoteConfigManager::dispose();
    lq::log::Capture capture;
    // The defaults' completion still arrives, finds no service and is dropped: no fetch.
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(100);
    RemoteConfigFixture::tickUntil([&] { return std::chrono::steady_clock::now() > until; });
    EXPECT_FALSE(capture.contains("RemoteConfig Fetching remote data..."));
    EXPECT_EQ(fetched, 0);
}
