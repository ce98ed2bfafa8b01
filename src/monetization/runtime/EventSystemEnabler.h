#pragma once
// Gives a screen its own UI input only when none runs: each time it is enabled, the
// screen's own event dispatcher and input module objects are switched on when no UI event
// dispatcher is active, and off when one is (the usual case: the game's).
//
// Contract: main thread only. Empty fields are skipped.
#include "platform/component_type.h"
#include "platform/scene.h"

namespace monetization {

class EventSystemEnabler : public lq::Component {
public:
    static void describe(lq::TypeBuilder<EventSystemEnabler>& t);

    lq::GameObject m_EventSystem;
    lq::GameObject m_InputModule;

    void onEnable() override;
};

}  // namespace monetization
