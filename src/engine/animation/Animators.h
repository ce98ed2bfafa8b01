#pragma once
// The Animation-phase system that advances every animator of the running engine.
namespace lq::engine {

class Engine;

// Registers the controller asset loader (".controller.json") and adds the animators' advance to the Animation phase, after
// the tweens if installTweens ran first. Call once per engine, before the first frame.
// The Animator component type is registered with the others (src/app/component_types.cpp).
void installAnimators(Engine& engine);

}  // namespace lq::engine
