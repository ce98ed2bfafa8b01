#pragma once
// The Animation-phase system that advances every animator of the running engine.
namespace lq::engine {

class Engine;

// Registers the Animator component type and the controller asset loader
// (".controller.json") and adds the animators' advance to the Animation phase, after
// the tweens if installTweens ran first. Call once per engine, before the first frame.
void installAnimators(Engine& engine);

}  // namespace lq::engine
