#pragma once
// Demo: turns its object at a steady speed that the scene file sets.
#include "platform/component_type.h"
#include "platform/scene.h"

class DemoSpinner : public lq::Component {
public:
    static void describe(lq::TypeBuilder<DemoSpinner>& t);

    void start() override;
    void update() override;

private:
    float degreesPerSecond_ = 90;  // game time; negative turns clockwise
};
