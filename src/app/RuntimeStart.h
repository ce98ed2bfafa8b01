#pragma once
// Starts the monetization runtime after the first scene has loaded: its host object and
// the remote configuration, fetched by the Remote Config stand-in from
// content/sdk/remote_config.json. The runtime's own start-up sequence takes this place
// once it exists.
#include <string>

namespace lq::app {

void startRuntimeAfterFirstScene(const std::string& contentDir);

}  // namespace lq::app
