/*
 * Switches a screen's own input objects on or off together, from a single test.
 */
#include "monetization/runtime/EventSystemEnabler.h"

#include "platform/event_system.h"

namespace monetization {

void EventSystemEnabler::describe(lq::TypeBuilder<EventSystemEnabler>& t) {
    t.field("m_EventSystem", &EventSystemEnabler::m_EventSystem).field("m_InputModule", &EventSystemEnabler::m_InputModule);
}

void EventSystemEnabler::onEnable() {
    // Tested once, before the first switch: activating m_EventSystem could change the answer that
    // m_InputModule gets.
    const bool own = !lq::EventSystem::active();
    if (m_EventSystem) m_EventSystem.setActive(own);
    if (m_InputModule) m_InputModule.setActive(own);
}

}  // namespace monetization
