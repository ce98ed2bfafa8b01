#pragma once
// Shows the splash's objects once the privacy policy is accepted.
//
// Contract
// - While enabled it listens for the privacy panel's acceptance; then every object of
//   objsToActive is shown. A policy accepted earlier shows them when it is enabled.
// - Main thread only.
//
// Scene fields: "objsToActive" (objects).
#include <vector>

#include "monetization/consent/PrivacyPolicyPanel.h"
#include "platform/component_type.h"
#include "platform/scene.h"

class SplashLoadingDummy : public lq::Component {
public:
    static void describe(lq::TypeBuilder<SplashLoadingDummy>& t);
    void onEnable() override;
    void onDisable() override;

    std::vector<lq::GameObject> objsToActive;

private:
    monetization::PrivacyPolicyPanel::Token token_ = 0;
};
