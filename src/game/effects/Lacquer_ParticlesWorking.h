#pragma once
// A one-shot effect object: each time it is enabled it plays its own sound (soundCheck) and,
// RestartTime seconds later, is destroyed (isDistroy) or deactivated, ready to run again.
//
// Contract
// - Enabling it again before its time is up starts the time afresh (one end, not two).
// - Main thread only.
//
// Scene fields: "RestartTime" (seconds, 3), "isDistroy". Handlers: "EndEffect".
#include "platform/component_type.h"

class Lacquer_ParticlesWorking : public lq::Component {
public:
    static void describe(lq::TypeBuilder<Lacquer_ParticlesWorking>& t);
    void onEnable() override;
    void EndEffect();

    int RestartTime = 3;
    bool isDistroy = false;
};
