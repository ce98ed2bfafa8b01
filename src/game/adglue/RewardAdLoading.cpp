/*
 * Puts a panel and a turning circle around full-screen ads. The facade's notifications are queued
 * to the main thread and there call a method on the panel registered at that moment. A timer or
 * the hide notification closes the panel, while the circle turns in a routine of its own.
 */
#include "game/adglue/RewardAdLoading.h"

#include "monetization/ads/ads_manager.h"
#include "monetization/runtime/dispatcher.h"

namespace {

// The facade raises its notifications on whichever thread the ad event came from.
void onMainThread(void (RewardAdLoading::*step)()) {
    // Captures the method and not the panel, so the instance is looked up when the step runs, not
    // when the ad event came.
    monetization::ThreadDispatcher::enqueue([step] {
        if (RewardAdLoading* panel = RewardAdLoading::instance.get()) (panel->*step)();
    });
}

}  // namespace

void RewardAdLoading::describe(lq::TypeBuilder<RewardAdLoading>& t) {
    t.field("rewardLoadingPanel", &RewardAdLoading::rewardLoadingPanel)
        .field("rotatingCircle", &RewardAdLoading::rotatingCircle)
        .handler("ShowLoadingScreen", &RewardAdLoading::ShowLoadingScreen)
        .handler("HideLoadingScreen", &RewardAdLoading::HideLoadingScreen)
        .handler("HidePanel", &RewardAdLoading::HidePanel);
}

void RewardAdLoading::start() {
    instance = this;
    monetization::AdsManager::OnFullScreenAdShown = [] { onMainThread(&RewardAdLoading::ShowLoadingScreen); };
    monetization::AdsManager::OnFullScreenAdHide = [] { onMainThread(&RewardAdLoading::HideLoadingScreen); };
}

void RewardAdLoading::ShowLoadingScreen() {
    // Ends the earlier spinner first; otherwise two shown notifications in a row would leave two
    // routines turning the circle at double speed.
    stopRoutine(spinner_);
    if (rotatingCircle) spinner_ = startRoutine(spin());
    if (rewardLoadingPanel) rewardLoadingPanel.setActive(true);
    invoke("HidePanel", kPanelSeconds);
}

void RewardAdLoading::HideLoadingScreen() {
    HidePanel();
    stopRoutine(spinner_);
}

// Also the target of the timer set in ShowLoadingScreen, which closes the panel but leaves the
// spinner running.
void RewardAdLoading::HidePanel() {
    if (rewardLoadingPanel) rewardLoadingPanel.setActive(false);
}

lq::Routine RewardAdLoading::spin() {
    while (rotatingCircle) {
        // At one degree per 0.1 s step, a full turn takes at least 36 s.
        rotatingCircle.transform().setLocalRotation(rotatingCircle.transform().localRotation() - 1);
        co_await lq::WaitRealSeconds{kSpinStepSeconds};
    }
}
