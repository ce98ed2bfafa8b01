#pragma once
// The calendar: the phone's local day, and the daily-reward calendar that offers one prize a
// day on a cycle of seven days.
//
// Contract
// - Main thread only.
// - Calendar::today(): the local day, counted from 1970-01-01 in the phone's time zone, read
//   from the platform's clock (the system's, unless the settings or a test fixed it).
// - DailyRewards keeps the last claimed day and its place in the cycle in the preferences
//   ("DailyRewardDay", "DailyRewardStreak"; a value that is no whole number reads as none).
//   - open(): the calendar is shown. The first time ever it stores today as its first day,
//     with no prize taken, so a new player's first prize comes the next day.
//   - claimable(): today is after the last claimed day. A clock set back before the stored
//     day gives nothing until the day after it, so turning the clock gains no prize.
//   - dayToClaim(): 1..7, the day of the cycle a claim today takes: the next one after the
//     stored day when that was yesterday (after 7 comes 1 again), otherwise 1.
//   - claim(): stores the claim, then tells every subscriber the day claimed, in subscription
//     order; returns that day. Not claimable: returns 0, stores and tells nothing.
//   - rewardFor(day): the coins the calendar shows for a day of the cycle; 0 outside 1..7.
//   - subscribe/unsubscribe: a handler unsubscribed before a claim does not run.
#include <cstdint>
#include <functional>

namespace lq {

class Calendar {
public:
    static int64_t today();
};

class DailyRewards {
public:
    static constexpr int kCycleDays = 7;
    using Token = uint64_t;

    static void open();
    static bool claimable();
    static int dayToClaim();
    static int claim();
    static int rewardFor(int day);

    static Token subscribePrizeClaimed(std::function<void(int day)> handler);
    static void unsubscribePrizeClaimed(Token token);
};

}  // namespace lq
