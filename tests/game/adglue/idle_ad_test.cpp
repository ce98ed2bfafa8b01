// The idle countdown badge, the idle screen and the "IdleAD" request.
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "AdGlueFixture.h"
#include "game/adglue/Lacquer_IdleScreenBanner.h"
#include "game/state/Lacquer_AppController.h"
#include "platform/ui.h"

namespace lq::test {
namespace {

// Plays through idle time on the game clock and checks when the countdown badge, the idle screen
// and the ad request appear. The constructor builds a holder with the badge and its text below it,
// a separate hidden idle screen with three jokes, and the timer component that links them, and
// then runs one frame to start it. play() advances frame by frame and feeds in touches;
// badgeShownWithin() uses it to find the first moment the badge is visible. The joke position is
// static, so it is reset for each test.
struct IdleAd : AdGlueFixture {
    IdleAd() {
        Lacquer_IdleScreenBanner::randomJokeId = 0;  // as at launch
        open("Lacquer_03 ScreenSelection");
        GameObject holder = GameObject::create("IdleAd");
        badge = GameObject::create("Badge");
        badge.transform().setParent(holder.transform(), false);
        badge.transform().setLocalScale({1.5f, 1.5f, 1});
        // The badge starts hidden, so its active state can stand for a running countdown.
        badge.setActive(false);
        GameObject count = GameObject::create("Count");
        count.transform().setParent(badge.transform(), false);
        countText = count.addComponent<Text>();

        screen = GameObject::create("IdleScreen");
        screen.setActive(false);
        auto* banner = screen.addComponent<Lacquer_IdleScreenBanner>();
        banner->jokeHeading = GameObject::create("Heading").addComponent<Text>();
        banner->jokeLine = GameObject::create("Line").addComponent<Text>();
        banner->jokes = {{"A", "a"}, {"B", "b"}, {"C", "c"}};
        heading = banner->jokeHeading.get();

        idle = holder.addComponent<Lacquer_AdTimerIndicationScript>();
        idle->countDownText = countText;
        idle->idleBannerScreen = screen;
        engine.step();
    }

    // Runs frames for `seconds`, `each` after every one, with `touches` (seconds from now,
    // finger down then up) played on the way.
    struct Touch {
        double down, up;
    };
    void play(double seconds, const std::vector<Touch>& touches = {},
              const std::function<void(double)>& each = {}) {
        const double start = Time::time();
        while (Time::time() - start < seconds) {
            const double t = Time::time() - start;
            for (const Touch& touch : touches) {
                // Each event falls into one frame's window, which includes its start but not its
                // end, so it is sent once. It is sent before the step, so that same frame sees it.
                // Touch times count from the start of this play() call, not from the start of the
                // test.
                if (t <= touch.down && touch.down < t + 1.0 / 60) input().fingerDown(1, {360, 640});
                if (t <= touch.up && touch.up < t + 1.0 / 60) input().fingerUp(1, {360, 640});
            }
            engine.step();
            // The time is read again after the step, so the callback gets the time at the end of
            // the frame.
            if (each) each(Time::time() - start);
        }
    }
    // When the badge first shows within `seconds`, in seconds from now.
    std::optional<double> badgeShownWithin(double seconds, const std::vector<Touch>& touches = {}) {
        // Holds the first sighting only. The run does not stop there but uses up all of `seconds`,
        // so callers must count the rest as time already spent in the countdown. It stays empty
        // when the badge never shows.
        std::optional<double> at;
        play(seconds, touches, [&](double t) {
            if (!at && badge.activeSelf()) at = t;
        });
        return at;
    }

    GameObject badge, screen;
    Ref<Text> countText;
    Text* heading = nullptr;
    Lacquer_AdTimerIndicationScript* idle = nullptr;
};

TEST_F(IdleAd, AfterTheThresholdTheBadgeCountsDownThenTheIdleScreenAndTheIdleAdFollow) {
    struct Reading {
        std::string text;
        double from;
    };
    std::vector<Reading> readings;
    std::optional<double> screenAt, requestAt;
    play(36, {}, [&](double t) {
        // A reading is stored only when the text changes, with the time it first appeared. The
        // empty test comes first because back() needs an element.
        if (badge.activeSelf() && (readings.empty() || readings.back().text != countText->text))
            readings.push_back({countText->text, t});
        if (!screenAt && screen.activeSelf()) screenAt = t;
        if (!requestAt && !placements().empty()) requestAt = t;
    });
    ASSERT_EQ(readings.size(), 4u);
    const char* expected[] = {"0:03", "0:02", "0:01", "0:00"};
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(expected[i]);
        EXPECT_EQ(readings[i].text, expected[i]);
        // Four readings of one second each, from 30 s for "0:03" to 33 s for "0:00", which puts
        // the idle screen at 34 s.
        EXPECT_NEAR(readings[i].from, 30 + static_cast<double>(i), 0.05);
    }
    ASSERT_TRUE(screenAt && requestAt);
    EXPECT_NEAR(*screenAt, 34, 0.05);
    EXPECT_NEAR(*requestAt - *screenAt, 0.5, 0.02);
    EXPECT_EQ(placements(), std::vector<std::string>{"IdleAD"});
    EXPECT_FALSE(badge.activeSelf());
    EXPECT_TRUE(monetization::AdsManager::MRecStatus) << "the idle screen's MREC";
    EXPECT_TRUE(Lacquer_DialogueBanner::IsDialogueOpen);
    EXPECT_TRUE(Lacquer_AppController::IsDialog);
    EXPECT_EQ(heading->text, "A");

    // Twice the 30 s threshold, long enough for another round if counting had gone on by itself.
    play(60);
    EXPECT_EQ(placements().size(), 1u) << "reached: nothing counts until started again";
}

// Each row: the touches (seconds from the start), and when the badge shows.
TEST_F(IdleAd, ATouchBeforeTheBadgeRestartsTheIdleTime) {
    struct Row {
        const char* what;
        std::vector<Touch> touches;
        double badgeAt;
    };
    // The 30 s run from the release of the last touch: a finger held from 10 s to 20 s moves the
    // badge to 50 s, not 40 s.
    const std::vector<Row> rows{
        {"untouched", {}, 30},
        {"a tap at 10 s", {{10, 10.05}}, 40},
        {"taps at 10 s and 25 s", {{10, 10.05}, {25, 25.05}}, 55},
        {"held from 10 s to 20 s", {{10, 20}}, 50},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // The rows share one component, so its countdown, idle time and reached mark are all put
        // back before each row.
        idle->StopAD();
        idle->idleTimer = 0;
        idle->adTimerReached = false;
        const auto at = badgeShownWithin(row.badgeAt + 1, row.touches);
        ASSERT_TRUE(at);
        EXPECT_NEAR(*at, row.badgeAt, 0.1);
        // The badge has been up for about a second of its four, so this stops it before the idle
        // screen can open.
        idle->StopAD();
    }
}

TEST_F(IdleAd, ADialogDropsTheCountdownAndCountingWaitsToBeStartedAgain) {
    Lacquer_DialogueBanner::IsDialogueOpen = true;
    // The threshold passes at 30 s while the dialog is open and is marked as reached with no badge
    // shown. Closing the dialog does not clear that mark; AdTimerStartAgain does, and the full 30
    // s begin again.
    EXPECT_FALSE(badgeShownWithin(40));
    Lacquer_DialogueBanner::IsDialogueOpen = false;
    EXPECT_FALSE(badgeShownWithin(40)) << "the reached threshold holds";
    idle->AdTimerStartAgain();
    const auto at = badgeShownWithin(31);
    ASSERT_TRUE(at);
    EXPECT_NEAR(*at, 30, 0.1);
}

TEST_F(IdleAd, StopAdDuringTheCountdownHidesTheBadgeAndCountsAgain) {
    ASSERT_TRUE(badgeShownWithin(31));
    // The badge came up at 30 s and the clock stood at 31 s, so the stop falls at 32.5 s, in the
    // middle of the countdown.
    play(1.5);
    idle->StopAD();
    EXPECT_FALSE(badge.activeSelf());
    EXPECT_FLOAT_EQ(idle->adTime, 3);
    // Runs to 35.5 s, past the 34 s at which the idle screen would have opened. These 3 s already
    // count towards the next badge, which leaves 27.
    play(3);
    EXPECT_FALSE(screen.activeSelf()) << "the stopped countdown brings no idle screen";
    EXPECT_TRUE(placements().empty());
    const auto at = badgeShownWithin(31);
    ASSERT_TRUE(at);
    EXPECT_NEAR(*at, 30 - 3, 0.1) << "counting went on from the stop";
}

// A new threshold (a remote read) counts at once; one read while the badge counts changes nothing.
TEST_F(IdleAd, AThresholdArrivingMidCountTakesEffectAtOnce) {
    // 15 s are already counted, so lowering the threshold to 10 means it has been passed, and the
    // badge shows almost at once.
    play(15);
    AdConstants::IdleScreenADThreshold = 10;
    const auto at = badgeShownWithin(1);
    ASSERT_TRUE(at);
    EXPECT_LT(*at, 0.1);
    AdConstants::IdleScreenADThreshold = 1;
    // With the second played above, this reaches about 5.6 s after the badge appeared. The request
    // is due at about 4.5 s (four seconds of badge, then half a second), and exactly one is
    // expected.
    play(4.6);
    EXPECT_EQ(placements(), std::vector<std::string>{"IdleAD"});
}

TEST_F(IdleAd, TheJokesComeInOrderAcrossShowingsAndTheScreenGivesBackTheMrec) {
    std::vector<std::string> seen;
    // Four showings of three jokes, so the last one wraps round to "A". No frame runs in between:
    // the heading is set, and the flags below are changed, within setActive itself.
    for (int i = 0; i < 4; ++i) {
        screen.setActive(true);
        seen.push_back(heading->text);
        screen.setActive(false);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"A", "B", "C", "A"}));
    EXPECT_FALSE(Lacquer_DialogueBanner::IsDialogueOpen);
    EXPECT_TRUE(Lacquer_AppController::IsSetTopBanner);
    EXPECT_FALSE(Lacquer_AppController::IsDialog);
}

}  // namespace
}  // namespace lq::test
