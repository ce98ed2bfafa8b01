#pragma once
// A loading bar that waits for the privacy policy: once it is accepted the bar fills over
// loadingDuration and the menu opens.
//
// Contract
// - While enabled it listens for the privacy panel's acceptance (a policy accepted earlier
//   counts at once). From then on every frame t grows by frame time / loadingDuration and
//   fillImage's fill is t; at the first frame with t >= 1 scene number 1 loads at once,
//   once. loadingDuration <= 0 loads at the first frame after the acceptance.
// - Main thread only.
//
// Scene fields: "fillImage" (Image), "loadingDuration" (seconds).
#include "monetization/consent/PrivacyPolicyPanel.h"
#include "platform/component_type.h"
#include "platform/ref.h"
#include "platform/ui.h"

class DummySplashLoading : public lq::Component {
public:
    static void describe(lq::TypeBuilder<DummySplashLoading>& t);
    void onEnable() override;
    void onDisable() override;
    void update() override;

    lq::Ref<lq::Image> fillImage;
    float loadingDuration = 2;

private:
    monetization::PrivacyPolicyPanel::Token token_ = 0;
    bool accepted_ = false, done_ = false;
    float t_ = 0;
};
