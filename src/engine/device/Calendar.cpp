/*
 * Turns the local wall clock into day numbers and keeps a daily reward streak on top of them in
 * PlayerPrefs. Two values are stored, the day of the last claim and the streak position it
 * reached; whether a claim is open and which day it counts for are worked out from them at each
 * call. A claim writes both values before it tells the subscribers, so a handler that asks again
 * finds today already claimed.
 */
#include <algorithm>
#include <ctime>
#include <utility>
#include <vector>

#include "engine/device/DeviceSettings.h"
#include "platform/calendar.h"
#include "platform/prefs.h"

namespace lq {
namespace {

constexpr int64_t kSecondsPerDay = 24 * 60 * 60;
// Shown for every day: what the game's coin panel pays for a claim (7 a tick, 20 ticks).
constexpr int kDailyCoins = 140;
constexpr const char* kDayKey = "DailyRewardDay";
constexpr const char* kStreakKey = "DailyRewardStreak";

int64_t localSeconds() {
    const int64_t fixed = engine::deviceSettings().clockSeconds;
    if (fixed >= 0) return fixed;
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // With the zone's offset added, the division in today() turns over at local midnight rather
    // than at midnight UTC.
    return static_cast<int64_t>(now) + local.tm_gmtoff;
}

int lastClaimedDay() { return std::max(0, PlayerPrefs::getInt(kDayKey)); }

int storedStreak() {
    const int streak = PlayerPrefs::getInt(kStreakKey);
    return streak >= 1 && streak <= DailyRewards::kCycleDays ? streak : 0;
}

std::vector<std::pair<DailyRewards::Token, std::function<void(int)>>>& handlers() {
    static std::vector<std::pair<DailyRewards::Token, std::function<void(int)>>> h;
    return h;
}

}  // namespace

int64_t Calendar::today() { return localSeconds() / kSecondsPerDay; }

void DailyRewards::open() {
    // The first opening stores today as if claimed, with streak 0, so the first reward comes the
    // next day, as day 1.
    if (PlayerPrefs::hasKey(kDayKey)) return;
    PlayerPrefs::setInt(kDayKey, static_cast<int>(Calendar::today()));
    PlayerPrefs::setInt(kStreakKey, 0);
}

// A clock set back leaves today at or below the stored day, so nothing is claimable until the date
// passes it.
bool DailyRewards::claimable() { return Calendar::today() > lastClaimedDay(); }

int DailyRewards::dayToClaim() {
    const int streak = storedStreak();
    if (streak == 0 || lastClaimedDay() + 1 != Calendar::today()) return 1;
    // After a full cycle the remainder is 0, which gives day 1 again.
    return streak % kCycleDays + 1;
}

int DailyRewards::claim() {
    if (!claimable()) return 0;
    const int day = dayToClaim();
    PlayerPrefs::setInt(kDayKey, static_cast<int>(Calendar::today()));
    PlayerPrefs::setInt(kStreakKey, day);
    // Copied first: a handler may subscribe or unsubscribe.
    const auto listeners = handlers();
    for (const auto& [token, handler] : listeners)
        if (handler) handler(day);
    return day;
}

int DailyRewards::rewardFor(int day) { return day >= 1 && day <= kCycleDays ? kDailyCoins : 0; }

DailyRewards::Token DailyRewards::subscribePrizeClaimed(std::function<void(int)> handler) {
    static Token next = 1;
    handlers().emplace_back(next, std::move(handler));
    return next++;
}

void DailyRewards::unsubscribePrizeClaimed(Token token) {
    std::erase_if(handlers(), [token](const auto& h) { return h.first == token; });
}

}  // namespace lq
