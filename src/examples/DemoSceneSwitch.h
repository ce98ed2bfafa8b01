#pragma once
// Demo: loads another scene a while after it starts, through a delayed call by name.
#include <string>

#include "platform/component_type.h"
#include "platform/scene.h"

class DemoSceneSwitch : public lq::Component {
public:
    static void describe(lq::TypeBuilder<DemoSceneSwitch>& t);

    void start() override;
    void switchScene();

private:
    std::string nextScene_;
    float delay_ = 1.5f;  // game seconds after start
};
