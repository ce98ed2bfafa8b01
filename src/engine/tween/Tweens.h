#pragma once
// The tween store of the running engine and the Animation-phase system that advances it.
#include "platform/tween.h"

namespace lq::engine {

class Engine;

// Creates the engine's tween store and adds its advance to the Animation phase. Call once
// per engine, before the first frame; the store lives as long as the engine.
void installTweens(Engine& engine);

}  // namespace lq::engine
