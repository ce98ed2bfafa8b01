#pragma once
// What the AppMetrica stand-in has recorded, for tests and the headless runner's dump.
//
// Records (docs/sdk.md, SDK "appmetrica"): "activate" {apiKey,
// sessionsAutoTracking, nativeCrashReporting, crashReporting, sessionTimeout, logs,
// firstActivationAsUpdate}, "reportEvent" {name, json}, "reportAdRevenue" {revenue,
// currency, network, unit, placement, type, payload}, "reportExternalAttribution" {source,
// json}, "reportUnhandledException" {type, message, stackTrace}; the first three kinds after
// them carry dropped = true before activation.
//
// Contract: callable from any thread; returns copies.
#include <string>
#include <vector>

namespace lq::appmetrica {

struct UnhandledExceptionReport {
    std::string type;
    std::string message;
    std::string stackTrace;
};

std::vector<UnhandledExceptionReport> recordedUnhandledExceptions();
// Forgets the activation; the records of every SDK start afresh (tests).
void clearRecorded();

}  // namespace lq::appmetrica
