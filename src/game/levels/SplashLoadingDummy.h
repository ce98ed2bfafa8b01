#pragma once
// Holds the splash back until the privacy policy is accepted: while enabled it listens for
// the acceptance and then activates every object of objsToActive (the splash's bar, which
// then fills and moves on). On a launch after acceptance that happens when it is enabled.
//
// Contract: main thread only. Disabled before the acceptance, it stops listening.
//
// Scene fields: "objsToActive" (list of objects).
#include <cstdint>
#include <vector>

#include "platform/component_type.h"
#include "platform/scene.h"

class SplashLoadingDummy : public lq::Component {
public:
    static void describe(lq::TypeBuilder<SplashLoadingDummy>& t);
    void onEnable() override;
    void onDisable() override;

    std::vector<lq::GameObject> objsToActive;

private:
    void accepted();
    uint64_t token_ = 0;
};
