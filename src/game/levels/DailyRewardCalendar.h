#pragma once
// The daily-reward calendar's panel: seven day tiles, today's prize and its claim button,
// whose claim starts the coin panel's daily award.
//
// Contract
// - Start: the calendar is opened (a new player's first prize comes the next day). Nothing
//   to claim: the panel's object hides. Otherwise every tile before today's shows its tick,
//   today's tile its frame, and each tile's amount is the calendar's reward for its day.
// - Claim(): the calendar's claim is stored first, then the coins are paid whole by `coins`
//   (StartDailyReward), so a run killed in between has lost the prize rather than paid it
//   twice. Today's tile shows its tick and the claim button hides. Nothing to claim (a
//   second tap): one log line, nothing else.
// - Closed unclaimed, the panel shows again the next time its screen opens.
// - A tile's parts by position: 0 the tick, 1 today's frame, 2 the amount (Text).
// - Main thread only.
//
// Scene fields: "days" (objects), "claimButton" (object), "coins" (Lacquer_CoinAdding).
// Handlers: "Claim".
#include <vector>

#include "game/levels/Lacquer_CoinAdding.h"
#include "platform/component_type.h"
#include "platform/ref.h"
#include "platform/scene.h"

class DailyRewardCalendar : public lq::Component {
public:
    static void describe(lq::TypeBuilder<DailyRewardCalendar>& t);
    void start() override;

    void Claim();

    std::vector<lq::GameObject> days;
    lq::GameObject claimButton;
    lq::Ref<Lacquer_CoinAdding> coins;

private:
    void showTile(int day, bool claimed, bool today);
};
