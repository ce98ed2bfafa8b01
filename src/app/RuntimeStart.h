#pragma once
// Hooks the monetization runtime's two load-time entries into the first scene's load
// (MonetizationInitializeOnLoad: activate before it, onGameInitialized after it) and sets
// the SDK stand-ins up for the run.
#include <string>

namespace lq::app {

void startRuntime(const std::string& contentDir);

}  // namespace lq::app
