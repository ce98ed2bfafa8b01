#pragma once
// Settings of the Firebase dependency check and Analytics stand-in: the "firebaseAnalytics"
// section of the stand-ins' settings file; its records are listed in docs/sdk.md.
//
// Contract
// - setFirebaseAnalyticsBehaviour changes how later calls behave.
// - resetFirebaseAnalytics drops pending completions (waiting for a running one to end),
//   turns collection on, then applies the settings. Not from a completion.
#include <chrono>

#include "platform/sdk/firebase_analytics.h"

namespace lq::sdk {
class SettingsReader;
}

namespace lq::firebase {

struct AnalyticsBehaviour {
    DependencyStatus dependencyStatus = DependencyStatus::Available;
    std::chrono::milliseconds dependencyDelay{100};
};

void resetFirebaseAnalytics(const AnalyticsBehaviour& behaviour = {});
void setFirebaseAnalyticsBehaviour(const AnalyticsBehaviour& behaviour);
// "dependencyStatus" (available, disabled, invalid, missing, other), "dependencyDelay".
void readFirebaseAnalyticsSettings(sdk::SettingsReader& reader, AnalyticsBehaviour& behaviour);

}  // namespace lq::firebase
