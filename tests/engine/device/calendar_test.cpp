/*
 * Tests the local day number and the daily prize built on it, with the device clock set by hand. A
 * prize depends on two stored preferences, the day of the last claim and the streak reached, so
 * tests write these directly or arrive at them by claiming. Device and preferences are cleared
 * before and after each test, because both outlive the test object.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/device/DeviceSettings.h"
#include "platform/calendar.h"
#include "platform/prefs.h"

namespace {

using lq::DailyRewards;
using lq::PlayerPrefs;

// Seconds in a day; a clock value divided by it gives the day number, and a day number times it
// gives that day's midnight.
constexpr int64_t kDay = 24 * 60 * 60;
constexpr int kToday = 20820;  // a day in 2027

void setClock(int64_t seconds) { lq::engine::deviceSettings().clockSeconds = seconds; }

class DailyRewardsTest : public testing::Test {
protected:
    void SetUp() override {
        lq::engine::resetDevice();
        PlayerPrefs::deleteAll();
        // Noon, so that no test sits on a day boundary unless it sets the clock there itself.
        setClock(kToday * kDay + 12 * 3600);
    }
    void TearDown() override {
        lq::engine::resetDevice();
        PlayerPrefs::deleteAll();
    }
};

TEST_F(DailyRewardsTest, TheLocalDayTurnsAtMidnight) {
    // The last second before midnight belongs to the day before, midnight itself to the new day,
    // and the new day lasts through its second 86399.
    for (const auto& [seconds, day] : {std::pair<int64_t, int64_t>{kToday * kDay - 1, kToday - 1},
                                       {kToday * kDay, kToday},
                                       {kToday * kDay + kDay - 1, kToday},
                                       {0, 0}}) {
        setClock(seconds);
        EXPECT_EQ(lq::Calendar::today(), day) << seconds;
    }
}

// What a claim today takes, from what the last claim left (stored as a player's phone has it).
TEST_F(DailyRewardsTest, AClaimTakesTheNextDayOfTheCycleOnlyAfterYesterday) {
    const struct {
        const char* what;
        std::string lastDay, streak;  // empty: not stored
        // The expected cycle day: the stored streak plus one after a claim yesterday, 3 to 4,
        // wrapping from 7 to 1. A gap or an unusable stored value starts at 1, while a last claim
        // today or in the future gives 0.
        int claimed;                  // 0: nothing to claim
    } cases[] = {
        {"claimed yesterday, day 3", std::to_string(kToday - 1), "3", 4},
        {"claimed yesterday, day 7: the cycle starts again", std::to_string(kToday - 1), "7", 1},
        {"a day missed", std::to_string(kToday - 2), "3", 1},
        {"claimed today", std::to_string(kToday), "3", 0},
        {"a clock set back before the last claim", std::to_string(kToday + 5), "2", 0},
        {"never claimed", "", "", 1},
        {"a streak out of range", std::to_string(kToday - 1), "99", 1},
        {"a negative streak", std::to_string(kToday - 1), "-1", 1},
        {"a day stored as text", "yesterday", "3", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A successful claim in the case before has written both keys, so they are removed first.
        PlayerPrefs::deleteAll();
        const auto store = [](const char* key, const std::string& v) {
            if (v.empty()) return;
            // Text made only of digits and minus signs is stored as an integer; "yesterday" goes
            // in as a string, which puts the wrong type under a key that is read as a number.
            if (v.find_first_not_of("-0123456789") == std::string::npos) PlayerPrefs::setInt(key, std::stoi(v));
            else PlayerPrefs::setString(key, v);
        };
        store("DailyRewardDay", c.lastDay);
        store("DailyRewardStreak", c.streak);
        std::vector<int> told;
        const auto token = DailyRewards::subscribePrizeClaimed([&](int day) { told.push_back(day); });
        EXPECT_EQ(DailyRewards::claimable(), c.claimed != 0);
        EXPECT_EQ(DailyRewards::claim(), c.claimed);
        EXPECT_EQ(told, c.claimed ? std::vector<int>{c.claimed} : std::vector<int>{});
        if (c.claimed) {
            EXPECT_EQ(PlayerPrefs::getInt("DailyRewardDay"), kToday);
            EXPECT_EQ(PlayerPrefs::getInt("DailyRewardStreak"), c.claimed);
            EXPECT_FALSE(DailyRewards::claimable());
            // The first claim has stored today as the last day, so the same rule that refuses
            // "claimed today" now applies.
            EXPECT_EQ(DailyRewards::claim(), 0) << "a second claim the same day";
        }
        // The handler refers to this pass's local vector, so it must be removed before the vector
        // goes.
        DailyRewards::unsubscribePrizeClaimed(token);
    }
}

// A new player's calendar starts on the day it is first shown; its first prize comes the next
// day, and from then on one a day across midnight.
TEST_F(DailyRewardsTest, ANewPlayersFirstPrizeComesTheNextDay) {
    // Opening is what delays the first prize: with nothing stored and no open, a claim would give
    // day 1 at once, as the "never claimed" case above shows.
    DailyRewards::open();
    EXPECT_FALSE(DailyRewards::claimable());
    setClock((kToday + 1) * kDay - 1);
    DailyRewards::open();
    EXPECT_FALSE(DailyRewards::claimable()) << "a second open the same day starts nothing anew";
    setClock((kToday + 1) * kDay);
    EXPECT_EQ(DailyRewards::dayToClaim(), 1);
    EXPECT_EQ(DailyRewards::claim(), 1);
    // Thirty seconds past the next midnight is already the following day, so the streak goes on to
    // 2; the prizes follow calendar days, not 24 hours from the last claim.
    setClock((kToday + 2) * kDay + 30);
    EXPECT_EQ(DailyRewards::claim(), 2);
}

TEST_F(DailyRewardsTest, AnUnsubscribedHandlerIsNotTold) {
    // Yesterday's date makes a prize claimable, so that the claim below has something to announce.
    PlayerPrefs::setInt("DailyRewardDay", kToday - 1);
    int told = 0;
    const auto gone = DailyRewards::subscribePrizeClaimed([&](int) { told += 10; });
    const auto kept = DailyRewards::subscribePrizeClaimed([&](int) { told += 1; });
    DailyRewards::unsubscribePrizeClaimed(gone);
    DailyRewards::claim();
    // The different weights tell the outcomes apart: 1 means only the kept handler ran, 10 only
    // the removed one, 11 both.
    EXPECT_EQ(told, 1);
    DailyRewards::unsubscribePrizeClaimed(kept);
    // The cycle has days 1 to 7; the days just outside it give no reward.
    EXPECT_EQ(DailyRewards::rewardFor(0), 0);
    EXPECT_EQ(DailyRewards::rewardFor(8), 0);
    EXPECT_GT(DailyRewards::rewardFor(7), 0);
}

}  // namespace
