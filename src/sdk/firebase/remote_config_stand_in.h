#pragma once
// Settings of the Firebase Remote Config stand-in: the "remoteConfig" section of the
// stand-ins' settings file (docs/sdk.md), and its controls for tests.
//
// The stand-in serves remote values from a local JSON file: one object, key to value.
// Strings are served as they are, booleans as "true"/"false", numbers in their JSON text,
// objects and arrays as their JSON text; null members are skipped.
//
// Contract
// - setRemoteConfigBehaviour changes how later calls behave; values and pending completions
//   stay.
// - resetRemoteConfig drops every pending completion (waiting for a running one to end),
//   forgets defaults, fetched and active values and the fetch info, then applies the
//   settings. Not to be called from a completion.
#include <chrono>
#include <string>
#include <vector>

namespace lq::sdk {
class SettingsReader;
}

namespace lq::firebase {

enum class FetchOutcome {
    Success,  // values read from `valuesFile`
    Failure,  // status Failure; nothing fetched
    Timeout,  // the fetch never finishes: done(false), status unchanged
};

struct RemoteConfigBehaviour {
    // Empty: the server has no values. A missing or malformed file fails the fetch
    // (status Failure) with one log line.
    std::string valuesFile;
    std::chrono::milliseconds fetchDelay{1000};
    std::chrono::milliseconds callDelay{0};  // setDefaults and activate
    FetchOutcome outcome = FetchOutcome::Success;
    // Fetched values of these keys come back as a text that no reading converts and that
    // is not JSON.
    std::vector<std::string> malformedKeys;
};

inline constexpr const char* kMalformedText = "#malformed{";

void resetRemoteConfig(const RemoteConfigBehaviour& behaviour = {});
void setRemoteConfigBehaviour(const RemoteConfigBehaviour& behaviour);

// The settings section: "values", "fetchDelay", "callDelay", "outcome", "malformedKeys".
void readRemoteConfigSettings(sdk::SettingsReader& reader, RemoteConfigBehaviour& behaviour);

}  // namespace lq::firebase
