/*
 * Fills the two analytics settings structs from their JSON members, with one overload per struct.
 * Each enum read also passes its lowest and highest accepted number, such as 1 and 7 for LogLevel.
 */
#include "monetization/analytics/analytics_configurations.h"

namespace monetization {

void readConfiguration(ConfigReader& r, AdjustConfiguration& c) {
    r.read("AppToken", c.AppToken);
    r.readEnum("Environment", c.Environment, 0, 1);
    r.readEnum("LogLevel", c.LogLevel, 1, 7);
}

void readConfiguration(ConfigReader& r, AppMetricaConfiguration& c) {
    r.read("ApiKey", c.ApiKey);
    r.read("Logs", c.Logs);
    r.read("CrashReporting", c.CrashReporting);
    r.read("NativeCrashReporting", c.NativeCrashReporting);
    r.read("SessionsAutoTracking", c.SessionsAutoTracking);
    r.read("SessionTimeout", c.SessionTimeout);
}

}  // namespace monetization
