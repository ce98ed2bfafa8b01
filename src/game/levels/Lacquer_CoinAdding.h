#pragma once
// The coin award panel: the level end (150 coins, 300 after a rewarded video, then on to
// the next level), the selection screen's award and the daily reward, each counted up on the
// panel's counter with coins flying to it.
//
// Contract
// - An award is paid whole when it starts: "totalCoin" grows by the full amount (and the
//   matching progress steps, for a matching level's end) in one go, so a run killed during
//   the counting has paid it exactly once. The ticks only count the shown number up and
//   spawn the coins.
// - Ticks, each rescheduling itself by name; `loop` counts from 1:
//   level end, plain (NoThanks)       15 a tick, ticks 1-10 count, 16 ticks, 0.1 s, flying coin,
//                                     then flaseMe 1 s later
//   level end, doubled (the video)    30 a tick, ticks 1-10, 16 ticks, 0.3 s, shrinking coin and
//                                     the panel's sound each tick, then flaseMe at once
//   selection screen (SelectionCoin)  15 a tick, ticks 1-10, 16 ticks, 0.1 s, flying coin, then
//                                     reset only
//   daily reward (DailRewardCall)     7 a tick, ticks 1-20, 20 ticks, 0.1 s, flying coin, then
//                                     click sound, watchVideo shown, flaseDailyReward 2 s later
// - One award at a time: while one runs (from its start to its end step, or until its panel
//   is destroyed) another is refused with one log line; a video reward arriving after "No thanks" pays nothing more.
// - flaseMe(): loop 1, coinAdding 150, fingerList cleared; special: specialLevel cleared and
//   the special selection fade-loads; matching: levelName = LevelNames["levelName"] and the
//   play scene fade-loads. flaseDailyReward(): the main selection fade-loads, `sound` plays.
// - Start: with levelSelection it becomes CoinAd; with RateUs `drag` hides; with
//   DailyReward the balance is written. Every enable of a levelComplete panel shows
//   watchVideo and writes the balance.
// - The counter is the Text of particals' parent's first child (none: nothing counts).
// - Main thread only.
//
// Scene fields: "chestBox", "coin", "coin1", "particals", "watchVideo", "drag", "sound",
// "ClamBtn" (objects), "RateUs", "DailyReward", "levelSelection", "levelComplete" (bools).
#include "platform/component_type.h"
#include "platform/ref.h"
#include "platform/scene.h"

namespace lq {
class Text;
}

class Lacquer_CoinAdding : public lq::Component {
public:
    static void describe(lq::TypeBuilder<Lacquer_CoinAdding>& t);
    void start() override;
    void onEnable() override;
    void onDestroy() override;

    static constexpr int kAward = 150;
    static inline int coinAdding = kAward;
    static inline lq::Ref<Lacquer_CoinAdding> CoinAd;
    // An award is being counted.
    static inline bool awarding = false;

    void CollectMoreCoin();
    void NoThanks();
    // The level-end video's reward: doubles the award and counts it (GiveReward calls it).
    void DoubleReward();
    void StartSelectionCoin();
    void StartDailyReward();
    void delay();
    void delay2();
    void SelectionCoin();
    void DailRewardCall();
    void CoinMinus();
    void flaseMe();
    void flaseDailyReward();

    lq::GameObject chestBox, coin, coin1, particals, watchVideo, drag, sound, ClamBtn;
    bool RateUs = false, DailyReward = false, levelSelection = false, levelComplete = false;
    int loop = 1;
    float f = 0;
    bool first = false;

private:
    bool begin(int amount, bool advancesMatching);
    void end();
    // One tick: counts while loop <= paying, spawns a coin; false once the chain is over.
    bool tick(int perTick, int paying, int ticks, bool flying);
    void flyCoin();
    void shrinkCoin();
    lq::Text* counter() const;
    void showBalance();
    bool awardingHere_ = false;
};
