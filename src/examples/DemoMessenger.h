#pragma once
// Demo: a routine that waits, then sends a message by name to another object.
#include <string>

#include "platform/component_type.h"
#include "platform/routine.h"
#include "platform/scene.h"

class DemoMessenger : public lq::Component {
public:
    static void describe(lq::TypeBuilder<DemoMessenger>& t);

    void start() override;

private:
    lq::Routine deliver();

    lq::GameObject target_;
    std::string message_ = "ping";
    std::string text_;    // the message's argument
    float delay_ = 0.5f;  // game seconds after start
};
