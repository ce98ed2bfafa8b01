/*
 * Records engine callbacks and messages as strings in one shared list, mostly in the form
 * "object:event", so tests can compare whole sequences. The fixture starts an engine on the
 * fixture content, registers the component types and empties the list. Tests that care only about
 * later events clear it again after their set-up.
 */
#pragma once
// A component that records what happens to it, for the engine's own tests.
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/core/Scheduler.h"
#include "engine/core/World.h"
#include "platform/component_type.h"
#include "platform/log.h"
#include "platform/routine.h"

namespace lq::test {

// An inline function's static is shared by all files that include it. It outlives the fixture, so
// events from engine shutdown can still be read.
inline std::vector<std::string>& events() {
    static std::vector<std::string> all;
    return all;
}

class Probe : public Component {
public:
    static void describe(TypeBuilder<Probe>& t) {
        // Fields named here can be set from scene files and are carried over to copies. logFrames
        // is left out, so a copy starts with it true whatever the original had.
        t.field("label", &Probe::label)
            .field("speed", &Probe::speed)
            .field("target", &Probe::target)
            .field("other", &Probe::other)
            .field("numbers", &Probe::numbers)
            .handler("Ping", &Probe::Ping)
            .handler("Say", &Probe::Say)
            .handler("Count", &Probe::Count);
    }

    void awake() override { note("awake"); }
    void onEnable() override { note("onEnable"); }
    void start() override { note("start"); }
    void update() override {
        if (logFrames) note("update");
    }
    void lateUpdate() override {
        if (logFrames) note("lateUpdate");
    }
    void onDisable() override { note("onDisable"); }
    void onDestroy() override { note("onDestroy"); }

    void Ping() { note("Ping"); }
    void Say(const std::string& s) { note("Say " + s); }
    void Count(int n) { note("Count " + std::to_string(n)); }

    void note(const std::string& what) { events().push_back(std::string(gameObject().name()) + ":" + what); }

    std::string label;
    float speed = 0;
    GameObject target;
    Ref<Probe> other;
    std::vector<int> numbers;
    bool logFrames = true;
};

// A second type with a handler of the same name, and one without it.
class Echo : public Component {
public:
    static void describe(TypeBuilder<Echo>& t) { t.handler("Ping", &Echo::Ping); }
    // The fixed prefix tells this handler from Probe's when both sit on one object.
    void Ping() { events().push_back("echo:Ping"); }
};

class Silent : public Component {
public:
    static void describe(TypeBuilder<Silent>&) {}
};

// An engine with the test types registered, over the fixture content.
struct EngineFixture {
    EngineFixture() : engine(config()) {
        engine.registry().add<Probe>("Probe");
        engine.registry().add<Echo>("Echo");
        engine.registry().add<Silent>("Silent");
        // Drops what an earlier test or its engine's shutdown left behind.
        events().clear();
    }
    // Static because it is called while the engine member is still being built.
    static engine::EngineConfig config() {
        engine::EngineConfig c;
        c.contentDir = std::string(LQ_SOURCE_DIR) + "/tests/fixtures/content";
        return c;
    }
    engine::Engine engine;
};

}  // namespace lq::test
