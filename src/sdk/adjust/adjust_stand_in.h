#pragma once
// Settings of the Adjust stand-in: the "adjust" section of the stand-ins' settings file;
// its records are listed in docs/sdk.md.
//
// Contract
// - setAdjustBehaviour changes how later calls behave.
// - resetAdjust drops pending callbacks (waiting for a running one to end), forgets the
//   start, then applies the settings. Not from a callback.
#include <chrono>

#include "platform/sdk/adjust.h"

namespace lq::sdk {
class SettingsReader;
}

namespace lq::adjust {

struct AdjustBehaviour {
    AdjustAttribution attribution{"abc123", "Organic", "Organic", ""};
    std::chrono::milliseconds attributionDelay{200};
    bool deliverAttribution = true;
};

void resetAdjust(const AdjustBehaviour& behaviour = {});
void setAdjustBehaviour(const AdjustBehaviour& behaviour);
// "attribution" (deliver one after the start), "attributionDelay", "network" (the
// attribution's network and tracker name).
void readAdjustSettings(sdk::SettingsReader& reader, AdjustBehaviour& behaviour);

}  // namespace lq::adjust
