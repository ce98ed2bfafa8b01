#pragma once
// Demo: answers the "ping" message, and logs the hand's completion ("MatchingComplete") so
// a script can wait for it.
#include <string>

#include "platform/component_type.h"
#include "platform/scene.h"

class DemoReceiver : public lq::Component {
public:
    static void describe(lq::TypeBuilder<DemoReceiver>& t);

    void ping(const std::string& text);
    // Logs "DemoReceiver: <object> got MatchingComplete".
    void MatchingComplete();
};
