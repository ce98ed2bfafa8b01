#pragma once
// Starts the SDK stand-ins for the run (their settings file and records), and the
// monetization runtime after the first scene has loaded: its host object and the remote
// configuration. The runtime's own start-up sequence takes this place once it exists.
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

// After the first scene: the host, the remote configuration, and a second later the ad
// networks with the ad units of "Configurations/AdUnitsSettings".
void startRuntimeAfterFirstScene();
// The run is over: the ads manager forgets its networks (the stand-ins must be stopped).
void stopRuntime();

}  // namespace lq::app
