#pragma once
// Settings of the Firebase dependency check and Analytics stand-in.
//
// Records (sdk/common/call_journal.h, SDK "firebase"): "checkDependencies" and its answer
// "dependencies" {status}, "setCollectionEnabled" {enabled}, "logEvent" {name, parameters
// {name: value}, dropped (collection disabled)}, "setConsent" {consent {type: status}}.
//
// Contract: resetFirebaseAnalytics drops pending completions (waiting for a running one to
// end), turns collection on, then applies the settings. Not from a completion.
#include <chrono>

#include "platform/sdk/firebase_analytics.h"

namespace lq::firebase {

struct AnalyticsBehaviour {
    DependencyStatus dependencyStatus = DependencyStatus::Available;
    std::chrono::milliseconds dependencyDelay{100};
};

void resetFirebaseAnalytics(const AnalyticsBehaviour& behaviour = {});

}  // namespace lq::firebase
