#pragma once
// Every component class of the program, registered in one place.
namespace lq::engine {
class Registry;
}

namespace lq::app {

// Adds every component class (engine's, game's, runtime's) to `registry`, once, before the
// first scene loads. Registering twice aborts (a programmer's error).
void registerComponentTypes(lq::engine::Registry& registry);

}  // namespace lq::app
