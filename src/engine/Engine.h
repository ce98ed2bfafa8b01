#pragma once
// The engine: owns the registry, the world, the scheduler, the scenes and resources, and
// runs the frame. One Engine is current at a time (the program's, or a test's); the
// platform statics (Time, SceneManager, Resources, GameObject::find...) reach it.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Registry.h"

namespace lq::engine {

class World;
class Scheduler;
class SceneDirector;
class ResourceStore;

struct EngineConfig {
    std::string contentDir;  // empty: the source tree's content/
    // Resources the build made (baked art, synthesised sounds), searched after
    // contentDir's resources/; empty: none.
    std::string generatedDir = LQ_GENERATED_DIR;
    double fixedStep = 1.0 / 60.0;
    bool realTime = false;   // window runs: realtimeSinceStartup reads the wall clock
};

// Where the engine's own systems plug into the frame (see Engine.cpp for the order).
enum class Phase { Input, Animation, Physics, Draw };

struct Clock {
    double time = 0, unscaledTime = 0;
    float deltaTime = 0, unscaledDeltaTime = 0;
    float timeScale = 1;
    int64_t frameCount = 0;
};

class Engine {
public:
    explicit Engine(EngineConfig config = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // Component types are added before the first scene is loaded.
    Registry& registry() { return registry_; }
    World& world() { return *world_; }
    Scheduler& scheduler() { return *scheduler_; }
    SceneDirector& scenes() { return *scenes_; }
    ResourceStore& resources() { return *resources_; }
    Clock& clock() { return clock_; }
    const EngineConfig& config() const { return config_; }

    // `whileSuspended`: the system runs in suspended frames too (see setSuspended).
    void addSystem(Phase phase, std::function<void()> system, bool whileSuspended = false);

    // A suspended engine holds the game still, as a phone does while another activity
    // covers the app: its frames advance real time only (game time and the time step stay
    // at 0) and run only the systems added `whileSuspended`; no component callback, delayed
    // call, routine, tween, animator or physics step runs.
    void setSuspended(bool suspended) { suspended_ = suspended; }
    bool suspended() const { return suspended_; }

    // One frame of `realSeconds` (headless runs pass the fixed step).
    void step(double realSeconds);
    void step() { step(config_.fixedStep); }
    // Steps until `seconds` of real frame time have passed.
    void run(double seconds);

private:
    void runPhase(Phase phase);
    void stepSuspended(double realSeconds);

    EngineConfig config_;
    Registry registry_;
    Clock clock_;
    std::unique_ptr<World> world_;
    std::unique_ptr<Scheduler> scheduler_;
    std::unique_ptr<SceneDirector> scenes_;
    std::unique_ptr<ResourceStore> resources_;
    struct System {
        Phase phase;
        std::function<void()> run;
        bool whileSuspended;
    };
    std::vector<System> systems_;
    bool suspended_ = false;
};

// The current engine; there must be one.
Engine& current();
bool hasEngine();

}  // namespace lq::engine
