#pragma once
// The ad-loading panel shown around full-screen ads.
//
// First, minimal version: registration as `instance` when it starts, and hiding the panel.
// Not implemented yet: the spinner, showing the panel, the facade's notifications.
//
// Scene fields: "rewardLoadingPanel" (object). Main thread only.
#include "platform/component_type.h"
#include "platform/ref.h"

class RewardAdLoading : public lq::Component {
public:
    static void describe(lq::TypeBuilder<RewardAdLoading>& t);
    void start() override;

    // The live panel, or empty.
    static inline lq::Ref<RewardAdLoading> instance;

    // Hides rewardLoadingPanel (nothing when it is not set).
    void HideLoadingScreen();

    lq::GameObject rewardLoadingPanel;
};
