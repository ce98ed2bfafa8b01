#pragma once
// The Animation-phase system that moves every particle system of the running engine on by
// the frame's game time (platform/particles.h).
namespace lq::engine {

class Engine;

// Adds the particles' advance to the Animation phase, after the animators if
// installAnimators ran first. Call once per engine, before the first frame; the system lives
// as long as the engine. ParticleSystem is registered with the other component types
// (src/app/component_types.cpp).
void installParticles(Engine& engine);

}  // namespace lq::engine
