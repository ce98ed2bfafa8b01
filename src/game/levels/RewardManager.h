#pragma once
// Logs the daily-reward calendar's prizes as they are claimed; one instance for the whole run.
//
// Contract
// - Start: a later copy destroys its own object; the first becomes `instance` and survives
//   scene loads.
// - While enabled, a claim of day d logs "Getting Daily Rewarde Coins././././././ : " + the
//   calendar's reward for d. The coins themselves come from the coin panel.
// - Main thread only.
//
// Scene fields: none.
#include "platform/calendar.h"
#include "platform/component_type.h"
#include "platform/ref.h"

class RewardManager : public lq::Component {
public:
    static void describe(lq::TypeBuilder<RewardManager>& t);
    void start() override;
    void onEnable() override;
    void onDisable() override;

    static inline lq::Ref<RewardManager> instance;

private:
    lq::DailyRewards::Token token_ = 0;
};
