#pragma once
// Starts the SDK stand-ins for the run (their settings file and records), and hooks the
// monetization runtime's two load-time entries into the first scene's load
// (MonetizationInitializeOnLoad: activate before it, onGameInitialized after it).
#include <string>

namespace lq::engine {
class Engine;
}

namespace lq::app {

struct Options;

// The stand-ins' settings from --sdk (or content/sdk/settings.json), their records under
// --out when given, else under the data folder's "records"; their clock follows the
// engine's frames from now on.
void startStandIns(engine::Engine& engine, const Options& options);

void startRuntime();

}  // namespace lq::app
