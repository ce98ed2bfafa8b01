#include "monetization/runtime/EventSystemEnabler.h"

#include <gtest/gtest.h>

#include "app/component_types.h"
#include "engine/Engine.h"
#include "engine/input/InputSystem.h"
#include "platform/scene.h"

namespace monetization::test {
namespace {

// A screen's own input objects follow whether the engine's UI input runs, each time the
// screen is enabled: on in an engine without one, off once one is running.
TEST(EventSystemEnabler, TheScreensOwnInputRunsOnlyWhileNoOtherIs) {
    lq::engine::Engine engine;
    lq::app::registerComponentTypes(engine.registry());
    lq::GameObject screen = lq::GameObject::create("TestScreen");
    screen.setActive(false);
    auto* enabler = screen.addComponent<EventSystemEnabler>();
    enabler->m_EventSystem = lq::GameObject::create("EventSystem");
    enabler->m_InputModule = lq::GameObject::create("InputModule");
    enabler->m_EventSystem.setActive(false);

    screen.setActive(true);
    EXPECT_TRUE(enabler->m_EventSystem.activeSelf());
    EXPECT_TRUE(enabler->m_InputModule.activeSelf());

    lq::engine::installInput(engine);
    enabler->setEnabled(false);
    EXPECT_TRUE(enabler->m_EventSystem.activeSelf()) << "only enabling looks";
    enabler->setEnabled(true);
    EXPECT_FALSE(enabler->m_EventSystem.activeSelf());
    EXPECT_FALSE(enabler->m_InputModule.activeSelf());
}

}  // namespace
}  // namespace monetization::test
