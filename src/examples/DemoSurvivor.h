#pragma once
// Demo: an object that survives scene loads and says so after each one. It saves how many
// scenes it has been in during this run under kDemoScenesSeenKey.
#include <string>

#include "platform/component_type.h"
#include "platform/scene.h"

inline constexpr const char* kDemoScenesSeenKey = "DemoScenesSeen";

class DemoSurvivor : public lq::Component {
public:
    static void describe(lq::TypeBuilder<DemoSurvivor>& t);

    void awake() override;
    void update() override;

private:
    std::string scene_;
    int scenesSeen_ = 0;
};
