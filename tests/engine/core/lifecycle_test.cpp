/*
 * Pins down which callbacks components get and in what order. Most cases are rows in a table: a
 * short script acts on a fresh engine, and the complete event list must equal the expected one, so
 * an extra callback fails as surely as a missing one. Separate tests cover spawning in the middle
 * of a frame, exceptions and engine shutdown, which need component types or scopes of their own.
 * Awake, enable and disable callbacks run at once, while start, updates and destruction need a
 * step.
 */
#include <gtest/gtest.h>

#include <functional>

#include "Probe.h"

namespace lq::test {
namespace {

using Events = std::vector<std::string>;

// The name becomes part of the test's name, so it must be unique and made of letters, digits and
// underscores.
struct LifecycleCase {
    const char* name;
    std::function<void(engine::Engine&)> act;
    Events expected;
};

// Frame callbacks are left out of the record unless a case asks for them.
Probe* probeOn(GameObject o) {
    // On an active object awake and onEnable are recorded before this returns; the flag is cleared
    // in time for the first update.
    auto* p = o.addComponent<Probe>();
    p->logFrames = false;
    return p;
}

class Lifecycle : public ::testing::TestWithParam<LifecycleCase> {};

TEST_P(Lifecycle, CallbacksComeInTheEnginesOrder) {
    EngineFixture f;
    events().clear();
    GetParam().act(f.engine);
    // Compared while the engine is alive, so shutdown callbacks are not in the list.
    EXPECT_EQ(events(), GetParam().expected);
}

const LifecycleCase kCases[] = {
    {"AddToActiveObject",
     [](engine::Engine& e) {
         GameObject o = GameObject::create("p");
         auto* p = o.addComponent<Probe>();
         p->note("added");  // awake and onEnable ran inside addComponent, before this
         // The first step runs start ahead of update; the second has no start, as it runs once per
         // component.
         e.step();
         e.step();
     },
     {"p:awake", "p:onEnable", "p:added", "p:start", "p:update", "p:lateUpdate", "p:update", "p:lateUpdate"}},
    {"AddToInactiveObjectWaitsForActivation",
     [](engine::Engine& e) {
         GameObject o = GameObject::create("p");
         o.setActive(false);
         probeOn(o);
         e.step();
         events().push_back("activate");
         o.setActive(true);
         e.step();
     },
     {"activate", "p:awake", "p:onEnable", "p:start"}},
    {"DeactivateAndReactivate",
     [](engine::Engine& e) {
         GameObject o = GameObject::create("p");
         probeOn(o);
         e.step();
         o.setActive(false);
         // Reactivation repeats onEnable but neither awake nor, in the next step, start.
         o.setActive(true);
         e.step();
     },
     {"p:awake", "p:onEnable", "p:start", "p:onDisable", "p:onEnable"}},
    {"ParentDeactivationReachesChildren",
     [](engine::Engine&) {
         GameObject parent = GameObject::create("parent");
         GameObject child = GameObject::create("child");
         child.transform().setParent(parent.transform());
         probeOn(parent);
         probeOn(child);
         parent.setActive(false);
         // The child is already inactive through its parent, so clearing its own flag records
         // nothing.
         child.setActive(false);
         parent.setActive(true);  // child stays inactive by its own flag
         child.setActive(true);
     },
     {"parent:awake", "parent:onEnable", "child:awake", "child:onEnable", "parent:onDisable", "child:onDisable",
      "parent:onEnable", "child:onEnable"}},
    {"DisabledComponentIsAwokenButNotEnabled",
     [](engine::Engine& e) {
         GameObject o = GameObject::create("p");
         o.setActive(false);
         Probe* p = probeOn(o);
         // Set while the object is inactive, so there is no onDisable to record. Start follows in
         // the first step after enabling.
         p->setEnabled(false);
         o.setActive(true);
         e.step();
         p->setEnabled(true);
         e.step();
     },
     {"p:awake", "p:onEnable", "p:start"}},
    {"InstantiateRunsCallbacksOfTheCopy",
     [](engine::Engine& e) {
         GameObject templ = GameObject::create("root");
         templ.setActive(false);
         GameObject kid = GameObject::create("kid");
         kid.transform().setParent(templ.transform());
         probeOn(templ);
         probeOn(kid);
         // The template is inactive, so the originals record nothing. Only the copied root gets
         // "(Clone)" in its name. Awake and onEnable run together object by object, whereas start,
         // update and lateUpdate each pass over both objects before the next begins.
         GameObject copy = GameObject::instantiate(templ);
         copy.setActive(true);
         e.step();
     },
     // logFrames is no registered field, so the copies log their frames.
     {"root(Clone):awake", "root(Clone):onEnable", "kid:awake", "kid:onEnable", "root(Clone):start", "kid:start", "root(Clone):update",
      "kid:update", "root(Clone):lateUpdate", "kid:lateUpdate"}},
    {"DestroyIsDeferredToTheEndOfTheFrame",
     [](engine::Engine& e) {
         GameObject o = GameObject::create("p");
         probeOn(o);
         e.step();
         // Until the next step ends the handle still tests true. The second call must not lead to
         // a second onDisable or onDestroy.
         GameObject::destroy(o);
         GameObject::destroy(o);  // twice is harmless
         events().push_back(o ? "still there" : "gone");
         e.step();
         events().push_back(o ? "still there" : "gone");
     },
     {"p:awake", "p:onEnable", "p:start", "still there", "p:onDisable", "p:onDestroy", "gone"}},
    {"DestroyingAComponentLeavesTheObject",
     [](engine::Engine& e) {
         GameObject o = GameObject::create("p");
         Probe* p = probeOn(o);
         // Destroyed before its first frame, so start is missing from the expected list.
         GameObject::destroy(p);
         e.step();
         events().push_back(o.getComponent<Probe>() ? "component left" : "component gone");
         events().push_back(o ? "object left" : "object gone");
     },
     {"p:awake", "p:onEnable", "p:onDisable", "p:onDestroy", "component gone", "object left"}},
};

// GoogleTest finds this by its name and argument type and prints the case name instead of the raw
// bytes.
void PrintTo(const LifecycleCase& c, std::ostream* os) { *os << c.name; }

// The last argument names the tests after their cases, as in
// Engine/Lifecycle.CallbacksComeInTheEnginesOrder/AddToActiveObject.
INSTANTIATE_TEST_SUITE_P(Engine, Lifecycle, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LifecycleFrames, ObjectsCreatedDuringUpdateStartNextFrame) {
    struct Spawner : Component {
        static void describe(TypeBuilder<Spawner>&) {}
        void update() override {
            // Without this guard the second step would spawn another object and add its events.
            if (spawned) return;
            spawned = true;
            GameObject::create("late").addComponent<Probe>();
        }
        bool spawned = false;
    };
    EngineFixture f;
    f.engine.registry().add<Spawner>("Spawner");
    GameObject::create("s").addComponent<Spawner>();
    events().clear();
    // The new Probe is awoken inside the running update, but gets no start, update or lateUpdate
    // in that frame, not even the lateUpdate still to come.
    f.engine.step();
    EXPECT_EQ(events(), (Events{"late:awake", "late:onEnable"}));
    f.engine.step();
    EXPECT_EQ(events(), (Events{"late:awake", "late:onEnable", "late:start", "late:update", "late:lateUpdate"}));
}

TEST(LifecycleFrames, ExceptionInACallbackIsLoggedAndTheFrameGoesOn) {
    struct Thrower : Component {
        static void describe(TypeBuilder<Thrower>&) {}
        void update() override { throw std::runtime_error("boom"); }
    };
    EngineFixture f;
    f.engine.registry().add<Thrower>("Thrower");
    GameObject o = GameObject::create("t");
    o.addComponent<Thrower>();
    probeOn(o);
    // probeOn() switched frame logging off, and the last check needs it on.
    o.getComponent<Probe>()->logFrames = true;
    log::Capture capture;
    f.engine.step();
    EXPECT_TRUE(capture.contains("Thrower.update threw: boom"));
    // The lateUpdate on the same object shows that the frame went on after the exception.
    EXPECT_EQ(events().back(), "t:lateUpdate");
}

}  // namespace
}  // namespace lq::test

namespace lq::test {
namespace {

TEST(LifecycleFrames, QuittingDisablesAndDestroysEveryObject) {
    {
        // The inner scope ends the engine's life before the check; the event list lives on.
        EngineFixture f;
        GameObject survivor = GameObject::create("kept");
        survivor.addComponent<Probe>()->logFrames = false;
        GameObject::dontDestroyOnLoad(survivor);
        GameObject::create("scene").addComponent<Probe>()->logFrames = false;
        f.engine.step();
        events().clear();
    }
    // Scene objects go first and survivors last, although "kept" was created earlier.
    EXPECT_EQ(events(), (std::vector<std::string>{"scene:onDisable", "scene:onDestroy", "kept:onDisable",
                                                  "kept:onDestroy"}));
}

}  // namespace
}  // namespace lq::test
