// The small ad controls of the scenes: the scene-named interstitial, the tap relay, the
// short-lived notice and the interstitial countdown text.
#include <gtest/gtest.h>

#include "AdGlueFixture.h"
#include "game/adglue/Lacquer_AdCountDown.h"
#include "game/adglue/Lacquer_AdsClick.h"
#include "game/adglue/Lacquer_AppMetricaReportEvent.h"
#include "game/adglue/Lacquer_ShowInterstial.h"
#include "game/adglue/ShowInGameAd.h"
#include "platform/log.h"
#include "platform/physics2d.h"
#include "platform/ui.h"

namespace lq::test {
namespace {

// Drives the small ad controls frame by frame in the selection scene and checks what they leave
// behind: objects shown or hidden, placements asked for, text and log lines. The tests add a
// component, fill in its public fields where it has some to set, and then step the engine so that
// start-up code finds them. The countdown switch onTime is static and outlives a test, so the
// destructor turns it off. A tap takes two frames, one with the finger down and one with it up.
struct AdControls : AdGlueFixture {
    AdControls() { open("Lacquer_03 ScreenSelection"); }
    ~AdControls() override { Lacquer_ShowInterstial::onTime = false; }
    void tap(Vec2 world) {
        input().fingerDown(1, screenOf(world));
        engine.step();
        input().fingerUp(1, screenOf(world));
        engine.step();
    }
};

TEST_F(AdControls, ShowInGameAdRestartsTimeHidesItsObjectAndAsksUnderTheScenesName) {
    GameObject loading = openInterstitialGate();
    run(0.1);
    GameObject offer = GameObject::create("Offer");
    auto* control = GameObject::create("Control").addComponent<ShowInGameAd>();
    control->inGameAdObj = offer;
    engine.step();
    // Time is stopped first, as in a paused game. The request waits out a second of game time, so
    // it can arrive below only because ShowAd sets the scale back to 1.
    Time::setTimeScale(0);
    control->ShowAd();
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_FALSE(offer.activeSelf());
    EXPECT_TRUE(loading.activeSelf());
    run(1.05);
    EXPECT_EQ(placements(), std::vector<std::string>{"Lacquer_03 ScreenSelection"});
}

TEST_F(AdControls, ATapOnTheObjectSendsItsMessageToTheTarget) {
    GameObject loading = openInterstitialGate();
    engine.step();
    // The overlay is opened by hand, with no request running behind it, so the relayed
    // Close_Loading is what closes it.
    loading.setActive(true);
    GameObject overlay = ShowAdsLoading::instance->gameObject();
    GameObject button = box("Button", {1, 1, 0});
    auto* click = button.addComponent<Lacquer_AdsClick>();
    click->TragetObject = overlay;
    click->SendMessageToTraget = "Close_Loading";
    engine.step();
    tap({-2, -2});
    EXPECT_TRUE(loading.activeSelf()) << "a tap elsewhere";
    tap({1, 1});
    EXPECT_FALSE(loading.activeSelf());
}

TEST_F(AdControls, TheNoticeHidesItselfTwoSecondsAfterEachShowing) {
    GameObject notice = GameObject::create("Notice");
    notice.addComponent<Lacquer_AdCountDown>();
    engine.step();
    EXPECT_EQ(Lacquer_AdCountDown::Instance.get(), notice.getComponent<Lacquer_AdCountDown>());
    // The second pass shows the object after it has hidden itself, which proves that the two
    // seconds start anew with a showing and not just once at creation.
    for (int showing = 0; showing < 2; ++showing) {
        SCOPED_TRACE(showing);
        notice.setActive(true);
        run(1.9);
        EXPECT_TRUE(notice.activeSelf());
        run(0.2);
        EXPECT_FALSE(notice.activeSelf());
    }
}

TEST_F(AdControls, TheCountdownTextRunsOnlyWhileOnTimeIsSet) {
    GameObject o = GameObject::create("Inter");
    auto* countdown = o.addComponent<Lacquer_ShowInterstial>();
    countdown->t = GameObject::create("Text").addComponent<Text>();
    engine.step();
    EXPECT_EQ(Lacquer_ShowInterstial::inter, o);
    run(1);
    EXPECT_FLOAT_EQ(countdown->timer, 3);
    Lacquer_ShowInterstial::onTime = true;
    // Of the 3 seconds about 1.5 are left here, and the text reads a whole 1. The later 1.6 bring
    // the total to 3.1, past the end.
    run(1.5);
    EXPECT_EQ(countdown->t->text, "1");
    log::Capture capture;
    run(1.6);
    EXPECT_TRUE(capture.contains("adCall in Update"));
}

TEST_F(AdControls, TheReportHookOnlyLogs) {
    auto* hook = GameObject::create("Report").addComponent<Lacquer_AppMetricaReportEvent>();
    engine.step();
    struct Row {
        bool landscape;
        int reports;
    };
    for (const Row& row : {Row{false, 1}, Row{true, 0}}) {
        SCOPED_TRACE(row.landscape);
        hook->islandScape = row.landscape;
        log::Capture capture;
        hook->onPointerClick({});
        int reports = 0;
        // The comparison adds 1 for a matching line and 0 for another.
        for (const log::Line& line : capture.lines()) reports += line.text == "Report Event././././././.";
        EXPECT_EQ(reports, row.reports);
    }
    log::Capture capture;
    hook->nextLandScape();
    // Stops the test on a wrong count, because the lines below index the list.
    ASSERT_EQ(capture.lines().size(), 2u);
    EXPECT_EQ(capture.lines()[0].text, "Scene Name : Lacquer_03 ScreenSelection");
    EXPECT_EQ(capture.lines()[1].text, "Report Event././././././.");
    EXPECT_TRUE(monetization::MonetizationServices::Analytics::sent().empty()) << "nothing reported";
}

}  // namespace
}  // namespace lq::test
