// The game's interstitial pacing table and the in-game pattern that asks it.
#include <gtest/gtest.h>

#include "AdGlueFixture.h"
#include "game/adglue/Lacquer_SimpleAdsCaller.h"
#include "game/state/Lacquer_GameManager.h"
#include "platform/log.h"

namespace lq::test {
namespace {

struct Pacing : AdGlueFixture {
    Pacing() { open("Lacquer_03 ScreenSelection"); }
    static bool open_() { return Lacquer_GameManager::ShouldShowAd(); }
};

TEST_F(Pacing, RightAfterLaunchTheGateIsShutUntilTheFirstPushBack) {
    EXPECT_FALSE(open_()) << "no table";
    AdsTimerAndCallBack& table = pacingTable();
    EXPECT_EQ(AdsTimerAndCallBack::Instance.get(), &table);
    run(120);
    EXPECT_FALSE(open_()) << "delays but no deadline";
    EXPECT_FALSE(table.ISFirstAdWatch(GameType::Bramble));
    monetization::AdsManager::extendInterstitialTime();  // the networks start
    run(29.9);
    EXPECT_FALSE(open_());
    run(0.2);
    EXPECT_TRUE(open_()) << "30 s (the start value) after the push-back";
}

// Each row: the delays set, whether the first ad counts as shown, and the gate just before
// and just after the deadline that counts.
TEST_F(Pacing, TheDeadlineThatCountsIsTheFirstAdsUntilTheFirstAdIsMarkedShown) {
    struct Row {
        float firstAd, regular;
        bool firstShown;
        double deadline;
    };
    AdsTimerAndCallBack& table = pacingTable();
    for (const Row& row :
         {Row{2, 5, false, 2}, Row{5, 2, false, 5}, Row{2, 5, true, 5}, Row{5, 2, true, 2}}) {
        SCOPED_TRACE(testing::Message()
                     << row.firstAd << "/" << row.regular << (row.firstShown ? " shown" : ""));
        table.SetInterstitialDelay(GameType::Bramble, row.firstAd, row.regular, false);
        if (row.firstShown) table.SetInterstitialFirstAdsWatchedStatus(GameType::Bramble);
        table.ExtendInterstitialTime(GameType::Bramble);
        EXPECT_EQ(table.ISFirstAdWatch(GameType::Bramble), row.firstShown);
        run(row.deadline - 0.05);
        EXPECT_FALSE(open_());
        run(0.1);
        EXPECT_TRUE(open_());
    }
}

TEST_F(Pacing, NewDelaysWaitForTheNextPushBackAndADelayOfZeroOpensOnTheNextFrame) {
    AdsTimerAndCallBack& table = pacingTable();
    table.SetInterstitialDelay(GameType::Bramble, 10, 10, false);
    table.ExtendInterstitialTime(GameType::Bramble);
    table.SetInterstitialDelay(GameType::Bramble, 0, 0, false);
    run(5);
    EXPECT_FALSE(open_()) << "the deadline set with 10 s stands";
    table.ExtendInterstitialTimeForAll({GameType::Bramble});
    EXPECT_FALSE(open_()) << "an excluded game is not pushed back";
    table.ExtendInterstitialTimeForAll();
    EXPECT_FALSE(open_()) << "strictly after the deadline";
    run(1.0 / 60);
    EXPECT_TRUE(open_());
}

// Every push-back at S shuts the open gate and opens it again just after S + the first-ad
// delay: the facade's (an interstitial or rewarded shown, the networks' start) and the remote
// read (which takes AdConstants' delays from the registered defaults: 45 s).
TEST_F(Pacing, EveryPushBackShutsTheGateForTheFirstAdDelay) {
    struct Row {
        const char* what;
        void (*pushBack)();
        double firstAd;
    };
    FirebaseInitialize::SetDefValue();
    pacingTable();
    monetization::AdsManager::extendInterstitialTime();
    run(31);
    ASSERT_TRUE(open_());
    for (const Row& row :
         {Row{"facade", &monetization::AdsManager::extendInterstitialTime, 30},
          Row{"remote read", &FirebaseInitialize::GetRemoteData, 45},
          Row{"facade after the read", &monetization::AdsManager::extendInterstitialTime, 45}}) {
        SCOPED_TRACE(row.what);
        row.pushBack();
        EXPECT_FALSE(open_());
        run(row.firstAd - 0.1);
        EXPECT_FALSE(open_());
        run(0.2);
        EXPECT_TRUE(open_());
    }
}

TEST_F(Pacing, TheGameClockStopsWithTheTimeScale) {
    AdsTimerAndCallBack& table = pacingTable();
    table.SetInterstitialDelay(GameType::Bramble, 1, 1, false);
    table.ExtendInterstitialTime(GameType::Bramble);
    Time::setTimeScale(0);
    run(3);
    EXPECT_FALSE(open_());
    Time::setTimeScale(1);
    run(1.1);
    EXPECT_TRUE(open_());
}

TEST_F(Pacing, ALaterTableRemovesItselfAndTheFirstKeepsItsDeadlines) {
    AdsTimerAndCallBack& first = pacingTable();
    first.SetInterstitialDelay(GameType::Bramble, 0, 0, false);
    first.ExtendInterstitialTime(GameType::Bramble);
    GameObject copy = GameObject::create("Copy");
    copy.addComponent<AdsTimerAndCallBack>();
    engine.step();
    engine.step();
    EXPECT_FALSE(copy);
    EXPECT_EQ(AdsTimerAndCallBack::Instance.get(), &first);
    EXPECT_TRUE(open_());
}

// The pattern: gate, overlay, one second, overlay hidden, request with the placement.
TEST_F(Pacing, ThePatternShowsTheOverlayForASecondThenAsksWithItsPlacement) {
    GameObject loading = openInterstitialGate();
    run(0.1);
    log::Capture capture;
    ASSERT_TRUE(ShowAdsLoading::beginInGameAd());
    EXPECT_TRUE(loading.activeSelf());
    run(0.5);
    ASSERT_TRUE(ShowAdsLoading::beginInGameAd()) << "a second call within the second";
    run(0.5);
    ShowAdsLoading::finishInGameAd("InGameAd");
    EXPECT_FALSE(loading.activeSelf());
    ShowAdsLoading::finishInGameAd("InGameAd");
    EXPECT_EQ(placements(), (std::vector<std::string>{"InGameAd", "InGameAd"}))
        << "both asked; the facade's own gate lets at most one through";
    std::vector<std::string> lines;
    for (const log::Line& l : capture.lines())
        if (l.text == "1" || l.text == "2") lines.push_back(l.text);
    EXPECT_EQ(lines, (std::vector<std::string>{"1", "2", "1", "2"}));

    AdsTimerAndCallBack::Instance->SetInterstitialDelay(GameType::Bramble, 60, 60, false);
    AdsTimerAndCallBack::Instance->ExtendInterstitialTime(GameType::Bramble);
    EXPECT_FALSE(ShowAdsLoading::beginInGameAd()) << "gate shut";
    EXPECT_FALSE(loading.activeSelf());
}

// The app covered during the overlay's second (an ad or another app in front): the game holds
// still, and the request comes once a second of game time has passed after its return.
TEST_F(Pacing, TheOverlaysSecondIsGameTimeAndWaitsOutTheAppBeingCovered) {
    GameObject loading = openInterstitialGate();
    run(0.1);
    auto* caller = GameObject::create("Banners").addComponent<Lacquer_SimpleAdsCaller>();
    engine.step();
    caller->ShowAd();
    run(0.5);
    engine.setSuspended(true);
    run(5);
    engine.setSuspended(false);
    EXPECT_TRUE(loading.activeSelf());
    EXPECT_TRUE(placements().empty());
    run(0.45);
    EXPECT_TRUE(placements().empty());
    run(0.1);
    EXPECT_EQ(placements(), std::vector<std::string>{"InGameAd"});
    EXPECT_FALSE(loading.activeSelf());
}

}  // namespace
}  // namespace lq::test
