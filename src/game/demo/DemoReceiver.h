/*
 * Declares a component whose one message handler, ping, takes a text to log.
 */
#pragma once
// Demo: answers the "ping" message.
#include <string>

#include "platform/component_type.h"
#include "platform/scene.h"

class DemoReceiver : public lq::Component {
public:
    static void describe(lq::TypeBuilder<DemoReceiver>& t);

    void ping(const std::string& text);
};
