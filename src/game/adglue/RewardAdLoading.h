#pragma once
// The ad-loading panel shown around full-screen ads, with its spinner.
//
// Contract
// - Start: registers as `instance` and becomes the ads facade's full-screen notifications
//   (OnFullScreenAdShown: ShowLoadingScreen, OnFullScreenAdHide: HideLoadingScreen),
//   replacing earlier ones. The facade may raise them on an SDK thread: they are passed to
//   the main thread, and do nothing once there is no panel.
// - ShowLoadingScreen(): shows rewardLoadingPanel, turns rotatingCircle by -1 degree every
//   0.1 real seconds (the time scale does not hold it) and hides the panel 0.35 s later.
// - HideLoadingScreen(): hides the panel and stops the spinner.
// - Main thread only.
//
// Scene fields: "rewardLoadingPanel" (object), "rotatingCircle" (object). Handlers:
// "ShowLoadingScreen", "HideLoadingScreen".
#include "platform/component_type.h"
#include "platform/ref.h"
#include "platform/routine.h"

class RewardAdLoading : public lq::Component {
public:
    static void describe(lq::TypeBuilder<RewardAdLoading>& t);
    void start() override;

    // The live panel, or empty.
    static inline lq::Ref<RewardAdLoading> instance;

    static constexpr float kSpinStepSeconds = 0.1f;
    static constexpr float kPanelSeconds = 0.35f;

    void ShowLoadingScreen();
    void HideLoadingScreen();

    lq::GameObject rewardLoadingPanel;
    lq::GameObject rotatingCircle;

private:
    lq::Routine spin();
    void HidePanel();
    lq::RoutineHandle spinner_;
};
