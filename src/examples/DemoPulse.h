#pragma once
// Demo: makes its object breathe — an endless back-and-forth scale tween from its start.
//
// Scene fields: "scale" (the uniform scale at the top of a breath), "seconds" (one way).
#include "platform/component_type.h"
#include "platform/scene.h"

class DemoPulse : public lq::Component {
public:
    static void describe(lq::TypeBuilder<DemoPulse>& t);

    void start() override;

private:
    float scale_ = 1.1f;
    float seconds_ = 0.8f;
};
