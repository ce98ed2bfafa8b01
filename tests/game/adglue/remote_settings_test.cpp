// The game's remote settings: its keys registered with their defaults, and each activated
// fetch copied into AdConstants with the out-of-range fallbacks.
#include <gtest/gtest.h>

#include "AdGlueFixture.h"
#include "game/state/Lacquer_GameManager.h"
#include "game/state/SavedKeys.h"
#include "monetization/remoteconfig/remote_config_fixture.h"
#include "platform/log.h"
#include "platform/prefs.h"

namespace lq::test {
namespace {

using monetization::RemoteConfigManager;

struct RemoteSettingsThreaded : AdGlueFixture {
    // Serves `json`, registers the game's defaults as the runtime's start-up does, and reads
    // the settings after the activated fetch, as its fetch-complete handler does.
    void fetch(const std::string& json) {
        remote.serve(json);
        FirebaseInitialize::SetDefValue();
        int fetched = 0;
        RemoteConfigManager::onFetchComplete().subscribe([&fetched] {
            FirebaseInitialize::GetRemoteData();
            ++fetched;
        });
        monetization::test::firebaseUp() = true;
        RemoteConfigManager::initialize();
        ASSERT_TRUE(monetization::test::RemoteConfigFixture::tickUntil([&] { return fetched == 1; }));
    }
    monetization::test::RemoteConfigFixture remote;
};

TEST_F(RemoteSettingsThreaded, EveryKeyIsCopiedFromTheFetchOrItsRegisteredDefault) {
    struct Row {
        const char* served;
        bool admobAppOpen, internetPanel, hideNative;
        double revenue;
        float regular, firstAd;
        int idle;
        const char* title;
    };
    const Row rows[] = {
        {"{}", true, true, false, 0.14f, 30, 45, 30, ""},
        {R"({"AdmobAppOpen": false, "ShowInternetPopup": false, "HideNativeAd": true, "revenue_maxValue": 0.5,
             "NextInterstitialDelay": 7, "NextInterstitialDelayFirstAd": 12, "IdleScreenADThreshold": 9,
             "Notification_Title_01": "Fresh polish"})",
         false, false, true, 0.5, 7, 12, 9, "Fresh polish"},
        {R"({"NextInterstitialDelayFirstAd": 0})", true, true, false, 0.14f, 30, 0, 30, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.served);
        AdConstants::reset();
        RemoteConfigManager::dispose();
        fetch(row.served);
        EXPECT_EQ(AdConstants::AdmobAppOpen, row.admobAppOpen);
        EXPECT_EQ(AdConstants::ShowInternetPanel, row.internetPanel);
        EXPECT_EQ(AdConstants::HideNativeAd, row.hideNative);
        EXPECT_NEAR(AdConstants::revenue_maxValue, row.revenue, 1e-6);
        EXPECT_EQ(AdConstants::NextInterstitialDelay, row.regular);
        EXPECT_EQ(AdConstants::NextInterstitialDelayFirstAd, row.firstAd);
        EXPECT_EQ(AdConstants::IdleScreenADThreshold, row.idle);
        EXPECT_EQ(AdConstants::Notification_Title_01, row.title);
        EXPECT_EQ(AdConstants::Notification_Text_02, "");
    }
}

// Negative delays, an idle threshold below one second and a negative revenue threshold take
// the registered default, one warning each; a value of the wrong type (a network name where
// AdmobAppOpen's bool belongs) is the remote configuration's to refuse, and reads the default
// too. The rest of the fetch still counts.
TEST_F(RemoteSettingsThreaded, OutOfRangeOrMistypedValuesFallBackToTheDefaultsWithOneLineEach) {
    log::Capture capture;
    fetch(R"({"NextInterstitialDelay": -5, "NextInterstitialDelayFirstAd": -1, "IdleScreenADThreshold": 0,
              "revenue_maxValue": -2, "AdmobAppOpen": "max", "HideNativeAd": true})");
    EXPECT_EQ(AdConstants::NextInterstitialDelay, 30);
    EXPECT_EQ(AdConstants::NextInterstitialDelayFirstAd, 45);
    EXPECT_EQ(AdConstants::IdleScreenADThreshold, 30);
    EXPECT_NEAR(AdConstants::revenue_maxValue, 0.14, 1e-6);
    EXPECT_TRUE(AdConstants::AdmobAppOpen);
    EXPECT_TRUE(AdConstants::HideNativeAd);
    int warnings = 0;
    for (const log::Line& line : capture.lines())
        warnings += line.level == LogLevel::Warning && line.text.starts_with("FirebaseInitialize: remote ");
    EXPECT_EQ(warnings, 4);
    EXPECT_TRUE(
        capture.contains("FirebaseInitialize: remote IdleScreenADThreshold = 0 is out of range; using 30"));
    EXPECT_TRUE(capture.contains("RemoteValue of key 'AdmobAppOpen' failed!"));
}

// A fetch arriving while the gate is open re-arms the table with the fetched delays.
TEST_F(RemoteSettingsThreaded, AFetchReArmsThePacingTableWithItsDelays) {
    open("Lacquer_03 ScreenSelection");
    AdsTimerAndCallBack& table = pacingTable();
    table.SetInterstitialFirstAdsWatchedStatus(GameType::Bramble);
    monetization::AdsManager::extendInterstitialTime();
    run(31);
    ASSERT_TRUE(Lacquer_GameManager::ShouldShowAd());
    fetch(R"({"NextInterstitialDelayFirstAd": 5, "NextInterstitialDelay": 100})");
    EXPECT_FALSE(Lacquer_GameManager::ShouldShowAd());
    EXPECT_FALSE(table.ISFirstAdWatch(GameType::Bramble)) << "the first-ad deadline counts again";
    run(5.1);
    EXPECT_TRUE(Lacquer_GameManager::ShouldShowAd());
}

TEST_F(RemoteSettingsThreaded, TheFirstReadOnADeviceCreatesFirstLaunchFirebase) {
    EXPECT_TRUE(FirebaseInitialize::isFirstLaunch());
    EXPECT_EQ(PlayerPrefs::getInt(SavedKeys::kFirstLaunchFirebase), 1);
    EXPECT_FALSE(FirebaseInitialize::isFirstLaunch());
    PlayerPrefs::deleteAll();
    fetch("{}");
    EXPECT_TRUE(PlayerPrefs::hasKey(SavedKeys::kFirstLaunchFirebase));
}

}  // namespace
}  // namespace lq::test
