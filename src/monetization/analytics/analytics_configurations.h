#pragma once
// Settings assets of the analytics networks: "Configurations/AdjustToken" and
// "Configurations/AppMetricaSettings" (runtime/configuration_reader.h). Member names in the
// JSON are the field names; enums are stored as their numbers.
#include <string>

#include "monetization/runtime/configuration_reader.h"
#include "platform/sdk/adjust.h"

namespace monetization {

struct AdjustConfiguration {
    std::string AppToken;  // a secret: recorded, never logged
    lq::adjust::AdjustEnvironment Environment = lq::adjust::AdjustEnvironment::Sandbox;
    lq::adjust::AdjustLogLevel LogLevel = lq::adjust::AdjustLogLevel::Info;
};

struct AppMetricaConfiguration {
    std::string ApiKey;
    bool Logs = false;
    bool CrashReporting = true;
    bool NativeCrashReporting = true;
    bool SessionsAutoTracking = true;
    int SessionTimeout = 10;  // seconds
};

// LogLevel is stored as Adjust's number (1 verbose ... 7 suppress).
void readConfiguration(ConfigReader& r, AdjustConfiguration& c);
void readConfiguration(ConfigReader& r, AppMetricaConfiguration& c);

}  // namespace monetization
