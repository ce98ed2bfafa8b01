// AppMetrica stand-in: every report recorded; nothing leaves the device.
#include <array>
#include <atomic>

#include "platform/log.h"
#include "platform/sdk/appmetrica.h"
#include "sdk/appmetrica/appmetrica_stand_in.h"
#include "sdk/common/records.h"

namespace lq::appmetrica {
namespace {

constexpr const char* kSdk = "appmetrica";
std::atomic<bool> gActivated{false};

void recordReport(std::string_view call, sdk::RecordFields fields) {
    // A report made before activation is still recorded, but marked as dropped; afterwards the
    // field is absent. The fields are taken by value so the mark can be added.
    if (!gActivated.load()) fields["dropped"] = true;
    sdk::recordCall(kSdk, call, fields);
}

}  // namespace

std::string_view adTypeName(AdType type) {
    static constexpr std::array<std::string_view, 6> kNames{"Native", "Banner", "Rewarded",
                                                            "Interstitial", "Mrec", "Other"};
    // The names must follow the order of AdType. at() throws std::out_of_range for a value past
    // the sixth name.
    return kNames.at(static_cast<size_t>(type));
}

void AppMetrica::activate(const AppMetricaConfig& c) {
    // Recorded directly, not through recordReport, which would mark this very call as dropped
    // because the flag is set only after it.
    sdk::recordCall(kSdk, "activate", {{"apiKey", c.apiKey},
                       {"sessionsAutoTracking", c.sessionsAutoTracking},
                       {"nativeCrashReporting", c.nativeCrashReporting},
                       {"crashReporting", c.crashReporting},
                       {"sessionTimeout", c.sessionTimeout},
                       {"logs", c.logs},
                       {"firstActivationAsUpdate", c.firstActivationAsUpdate}});
    gActivated = true;
}

void AppMetrica::reportEvent(std::string_view name, std::string_view json) {
    // The JSON is kept as plain text and not parsed here, so malformed text is recorded as it
    // came.
    recordReport("reportEvent", {{"name", name}, {"json", json}});
}

void AppMetrica::reportAdRevenue(const AdRevenue& r) {
    recordReport("reportAdRevenue", {{"revenue", r.adRevenue},
                  {"currency", r.currency},
                  {"network", r.adNetwork},
                  {"unit", r.adUnitId},
                  {"placement", r.adPlacementName},
                  {"type", adTypeName(r.adType)},
                  {"payload", r.payload}});
}

void AppMetrica::reportExternalAttribution(std::string_view source, std::string_view json) {
    recordReport("reportExternalAttribution", {{"source", source}, {"json", json}});
}

void AppMetrica::reportUnhandledException(std::string_view type, std::string_view message,
                                          std::string_view stackTrace) {
    // Bypasses recordReport as well, so an exception reported before activation carries no dropped
    // mark.
    sdk::recordCall(kSdk, "reportUnhandledException", {{"type", type},
                       {"message", message},
                       {"stackTrace", stackTrace}});
    log::info("AppMetrica unhandled exception: " + std::string(type) + ": " + std::string(message));
}

std::vector<UnhandledExceptionReport> recordedUnhandledExceptions() {
    std::vector<UnhandledExceptionReport> out;
    for (const std::string& line : sdk::Records::lines(kSdk)) {
        // The reports are rebuilt from the recorded lines, with no list of their own. A line that
        // is not valid JSON makes parse throw; one without a call name is passed over. The three
        // fields read below are those reportUnhandledException writes.
        const nlohmann::json e = nlohmann::json::parse(line);
        if (e.value("call", "") == "reportUnhandledException")
            out.push_back({e["type"], e["message"], e["stackTrace"]});
    }
    return out;
}

void clearRecorded() {
    sdk::Records::setFolder(sdk::Records::folder());
    // Back to the state before activate: reports are marked as dropped until it is called again.
    gActivated = false;
}

}  // namespace lq::appmetrica
