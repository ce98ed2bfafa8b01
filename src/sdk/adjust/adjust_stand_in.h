#pragma once
// Settings of the Adjust stand-in.
//
// Records (sdk/common/call_journal.h, SDK "adjust"): "initSdk" {appToken, environment,
// logLevel} (or {error} without a token), "attribution" {trackerName, network, campaign},
// "trackAdRevenue" {source, revenue, currency, placement, network, unit, dropped},
// "trackThirdPartySharing" {enabled (when set), granularOptions, dropped}.
//
// Contract: resetAdjust drops pending callbacks (waiting for a running one to end), forgets
// the start, then applies the settings. Not from a callback.
#include <chrono>

#include "platform/sdk/adjust.h"

namespace lq::adjust {

struct AdjustBehaviour {
    AdjustAttribution attribution{"abc123", "Organic", "Organic", ""};
    std::chrono::milliseconds attributionDelay{200};
    bool deliverAttribution = true;
};

void resetAdjust(const AdjustBehaviour& behaviour = {});

}  // namespace lq::adjust
