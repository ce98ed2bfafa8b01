/*
 * Makes the most recently started component the shared instance and lets scene calls hide the
 * panel through the registered handler name.
 */
#include "game/adglue/RewardAdLoading.h"

void RewardAdLoading::describe(lq::TypeBuilder<RewardAdLoading>& t) {
    t.field("rewardLoadingPanel", &RewardAdLoading::rewardLoadingPanel)
        .handler("HideLoadingScreen", &RewardAdLoading::HideLoadingScreen);
}

void RewardAdLoading::start() { instance = this; }

void RewardAdLoading::HideLoadingScreen() { rewardLoadingPanel.setActive(false); }
