#include "engine/Engine.h"

#include <cassert>

#include "engine/core/Scheduler.h"
#include "engine/core/World.h"
#include "engine/resources/ResourceStore.h"
#include "engine/scene/SceneDirector.h"

namespace lq::engine {

namespace {
Engine* gEngine = nullptr;
}

Engine& current() {
    assert(gEngine && "no engine is running");
    return *gEngine;
}
bool hasEngine() { return gEngine != nullptr; }

Engine::Engine(EngineConfig config) : config_(std::move(config)) {
    if (config_.contentDir.empty()) config_.contentDir = std::string(LQ_SOURCE_DIR) + "/content";
    world_ = std::make_unique<World>(registry_);
    scheduler_ = std::make_unique<Scheduler>(*world_);
    world_->onComponentStopped = [this](ComponentId id, bool destroyed) {
        scheduler_->stopAll(id);
        if (destroyed) scheduler_->cancel(id, {});
    };
    std::vector<std::string> roots{config_.contentDir + "/resources"};
    if (!config_.generatedDir.empty()) roots.push_back(config_.generatedDir);
    resources_ = std::make_unique<ResourceStore>(*world_, std::move(roots));
    scenes_ = std::make_unique<SceneDirector>(*world_, *resources_, config_.contentDir + "/scenes");
    gEngine = this;
    setCurrentWorld(world_.get());
}

Engine::~Engine() {
    // Quitting disables and destroys every live object with its callbacks, so components
    // leave the static events they joined; the scene's objects first, then the survivors.
    for (Space space : {Space::Scene, Space::Persistent}) {
        const std::vector<ObjectId> roots = world_->roots(space);
        for (ObjectId root : roots) world_->destroyNow(root);
    }
    // Scenes and resources next: their objects' destroy callbacks may still use the engine.
    scenes_.reset();
    resources_.reset();
    scheduler_.reset();
    world_.reset();
    setCurrentWorld(nullptr);
    gEngine = nullptr;
}

void Engine::addSystem(Phase phase, std::function<void()> system, bool whileSuspended) {
    systems_.push_back({phase, std::move(system), whileSuspended});
}

void Engine::runPhase(Phase phase) {
    for (const System& system : systems_)
        if (system.phase == phase && (!suspended_ || system.whileSuspended)) system.run();
}

void Engine::stepSuspended(double realSeconds) {
    clock_.unscaledDeltaTime = static_cast<float>(realSeconds);
    clock_.deltaTime = 0;
    clock_.unscaledTime += realSeconds;
    ++clock_.frameCount;
    scheduler_->setClock(clock_.time, clock_.unscaledTime, clock_.frameCount);
    for (Phase phase : {Phase::Input, Phase::Animation, Phase::Physics, Phase::Draw}) runPhase(phase);
}

// The frame, in order. Everything the game sees happen within a frame happens here.
void Engine::step(double realSeconds) {
    if (suspended_) return stepSuspended(realSeconds);
    clock_.unscaledDeltaTime = static_cast<float>(realSeconds);
    clock_.deltaTime = static_cast<float>(realSeconds * clock_.timeScale);
    clock_.unscaledTime += realSeconds;
    clock_.time += clock_.deltaTime;
    ++clock_.frameCount;
    scheduler_->setClock(clock_.time, clock_.unscaledTime, clock_.frameCount);

    runPhase(Phase::Input);          // 1. touches, mouse, keys, UI pointer events
    world_->runStarts();             // 2. start before the first update
    world_->runUpdates();            // 3. update
    scheduler_->runDue();            // 4. delayed calls, then routines
    scheduler_->resumeRoutines();
    runPhase(Phase::Animation);      // 5. tweens, animators
    runPhase(Phase::Physics);        // 6. 2D physics and trigger contacts
    world_->runLateUpdates();        // 7. late update
    world_->flushDestroyed();        // 8. deferred destroys, before drawing
    runPhase(Phase::Draw);           // 9. compose the frame
    scheduler_->resumeEndOfFrame();  // 10. routines waiting for the drawn frame
    world_->flushDestroyed();
    scenes_->applyPendingLoad();     // 11. a requested scene switch
}

void Engine::run(double seconds) {
    const int frames = static_cast<int>(seconds / config_.fixedStep + 0.5);
    for (int i = 0; i < frames; ++i) step();
}

}  // namespace lq::engine
