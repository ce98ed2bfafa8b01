/*
 * Draws the state held by lq::DailyRewards onto the day tiles and passes a successful claim on to
 * the coin panel. start() opens the calendar before asking it anything, and Claim() redraws just
 * the tile that was claimed.
 */
#include "game/levels/DailyRewardCalendar.h"

#include <string>

#include "platform/calendar.h"
#include "platform/log.h"
#include "platform/ui.h"

namespace {

void setActive(lq::Transform part, bool active) {
    if (lq::GameObject g = part.gameObject()) g.setActive(active);
}

}  // namespace

void DailyRewardCalendar::describe(lq::TypeBuilder<DailyRewardCalendar>& t) {
    t.field("days", &DailyRewardCalendar::days)
        .field("claimButton", &DailyRewardCalendar::claimButton)
        .field("coins", &DailyRewardCalendar::coins)
        .handler("Claim", &DailyRewardCalendar::Claim);
}

void DailyRewardCalendar::showTile(int day, bool claimed, bool today) {
    // Days count from 1 and the list from 0, so day 7 is days[6]; a day beyond the list or an
    // unassigned tile is skipped.
    if (day < 1 || day > static_cast<int>(days.size()) || !days[day - 1]) return;
    const lq::Transform tile = days[day - 1].transform();
    setActive(tile.child(0), claimed);
    setActive(tile.child(1), today);
    if (const lq::GameObject amount = tile.child(2).gameObject())
        if (auto* text = amount.getComponent<lq::Text>()) text->text = std::to_string(lq::DailyRewards::rewardFor(day));
}

void DailyRewardCalendar::start() {
    lq::DailyRewards::open();
    if (!lq::DailyRewards::claimable()) {
        gameObject().setActive(false);
        return;
    }
    const int today = lq::DailyRewards::dayToClaim();
    // With today = 3, tiles 1 and 2 get the tick, tile 3 the frame, and later tiles neither.
    for (int day = 1; day <= static_cast<int>(days.size()); ++day) showTile(day, day < today, day == today);
}

void DailyRewardCalendar::Claim() {
    const int day = lq::DailyRewards::claim();
    if (day == 0) {
        lq::log::info("DailyRewardCalendar: today's prize is taken");
        return;
    }
    showTile(day, true, false);
    if (claimButton) claimButton.setActive(false);
    if (Lacquer_CoinAdding* panel = coins.get()) panel->StartDailyReward();
}
