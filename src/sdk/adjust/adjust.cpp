// Adjust stand-in: records every call; the attribution arrives on its own worker thread.
#include <array>
#include <mutex>

#include "platform/log.h"
#include "sdk/adjust/adjust_stand_in.h"
#include "sdk/common/records.h"
#include "sdk/common/settings.h"
#include "sdk/common/worker.h"

namespace lq::adjust {
namespace {

constexpr const char* kSdk = "adjust";

struct State {
    std::mutex mutex;
    AdjustBehaviour behaviour;
    bool started = false;
    sdk::Worker worker;  // last: destroyed first, its jobs use the members above
};

State& state() {
    static State s;
    return s;
}

// Takes the mutex itself, and std::mutex is not recursive, so it must not be called where the lock
// is already held, as in initSdk.
bool started() {
    State& s = state();
    std::lock_guard lock(s.mutex);
    return s.started;
}

}  // namespace

std::string_view environmentName(AdjustEnvironment environment) {
    return environment == AdjustEnvironment::Production ? "production" : "sandbox";
}

std::string_view logLevelName(AdjustLogLevel level) {
    static constexpr std::array<std::string_view, 7> kNames{"Verbose", "Debug",  "Info",    "Warn",
                                                            "Error",   "Assert", "Suppress"};
    // Levels are numbered from 1, so level 1 gives index 0, "Verbose", and 7 gives index 6,
    // "Suppress". A level of 0 wraps to the largest size_t and falls to the empty name with other
    // values out of range.
    const auto i = static_cast<size_t>(level) - 1;
    return i < kNames.size() ? kNames[i] : "";
}

void Adjust::initSdk(const AdjustConfig& config) {
    if (config.appToken.empty()) {
        log::error("Adjust: no app token; the SDK does not start");
        sdk::recordCall(kSdk, "initSdk", {{"error", "missing app token"}});
        return;
    }
    State& s = state();
    std::lock_guard lock(s.mutex);
    sdk::recordCall(kSdk, "initSdk", {{"appToken", config.appToken},
                       {"environment", environmentName(config.environment)},
                       {"logLevel", logLevelName(config.logLevel)}});
    // A repeated start is still recorded above but posts no second attribution.
    if (s.started) return;
    s.started = true;
    if (!s.behaviour.deliverAttribution || !config.attributionChanged) return;
    // The job owns copies of the attribution and the handler, so settings changed during the delay
    // do not alter a callback already on its way. It runs without the mutex, so the handler may
    // call back into Adjust.
    s.worker.post(s.behaviour.attributionDelay, [a = s.behaviour.attribution, handler = config.attributionChanged] {
        sdk::recordCallback(kSdk, "attributionChanged", {{"trackerName", a.trackerName},
                           {"network", a.network},
                           {"campaign", a.campaign}});
        handler(a);
    });
}

void Adjust::trackAdRevenue(const AdjustAdRevenue& r) {
    sdk::RecordFields fields = {{"source", r.source}};
    fields["revenue"] = r.revenue ? sdk::RecordFields(*r.revenue) : sdk::RecordFields();
    fields["currency"] = r.currency;
    fields["placement"] = r.adRevenuePlacement;
    fields["network"] = r.adRevenueNetwork;
    fields["unit"] = r.adRevenueUnit;
    // Calls made before a successful start are recorded too, marked as dropped.
    if (!started()) fields["dropped"] = true;
    sdk::recordCall(kSdk, "trackAdRevenue", fields);
}

void Adjust::trackThirdPartySharing(const AdjustThirdPartySharing& sharing) {
    sdk::RecordFields fields = sdk::RecordFields::object();
    // An unset flag leaves the field out, which keeps "not stated" apart from false.
    if (sharing.enabled) fields["enabled"] = *sharing.enabled;
    fields["granularOptions"] = sharing.granularOptions;
    if (!started()) fields["dropped"] = true;
    sdk::recordCall(kSdk, "trackThirdPartySharing", fields);
}

void setAdjustBehaviour(const AdjustBehaviour& behaviour) {
    State& s = state();
    std::lock_guard lock(s.mutex);
    s.behaviour = behaviour;
}

void readAdjustSettings(sdk::SettingsReader& r, AdjustBehaviour& b) {
    r.read("attribution", b.deliverAttribution);
    r.seconds("attributionDelay", b.attributionDelay);
    r.read("network", b.attribution.network);
    b.attribution.trackerName = b.attribution.network;
}

void resetAdjust(const AdjustBehaviour& behaviour) {
    State& s = state();
    // Must come before the lock: cancelAll waits for a running handler, and that handler may
    // itself need the mutex through started().
    s.worker.cancelAll();
    std::lock_guard lock(s.mutex);
    s.behaviour = behaviour;
    s.started = false;
}

}  // namespace lq::adjust
