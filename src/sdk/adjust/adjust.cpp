// Adjust stand-in: records every call; the attribution arrives on its own worker thread.
#include <array>
#include <mutex>

#include "platform/log.h"
#include "sdk/adjust/adjust_stand_in.h"
#include "sdk/common/call_journal.h"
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
    const auto i = static_cast<size_t>(level) - 1;
    return i < kNames.size() ? kNames[i] : "";
}

void Adjust::initSdk(const AdjustConfig& config) {
    if (config.appToken.empty()) {
        log::error("Adjust: no app token; the SDK does not start");
        sdk::record(kSdk, {{"call", "initSdk"}, {"error", "missing app token"}});
        return;
    }
    State& s = state();
    std::lock_guard lock(s.mutex);
    sdk::record(kSdk, {{"call", "initSdk"},
                       {"appToken", config.appToken},
                       {"environment", environmentName(config.environment)},
                       {"logLevel", logLevelName(config.logLevel)}});
    if (s.started) return;
    s.started = true;
    if (!s.behaviour.deliverAttribution || !config.attributionChanged) return;
    s.worker.post(s.behaviour.attributionDelay, [a = s.behaviour.attribution, handler = config.attributionChanged] {
        sdk::record(kSdk, {{"call", "attribution"},
                           {"trackerName", a.trackerName},
                           {"network", a.network},
                           {"campaign", a.campaign}});
        handler(a);
    });
}

void Adjust::trackAdRevenue(const AdjustAdRevenue& r) {
    nlohmann::json entry = {{"call", "trackAdRevenue"}, {"source", r.source},     {"currency", r.currency},
                            {"placement", r.adRevenuePlacement}, {"network", r.adRevenueNetwork},
                            {"unit", r.adRevenueUnit}};
    entry["revenue"] = r.revenue ? nlohmann::json(*r.revenue) : nlohmann::json();
    if (!started()) entry["dropped"] = true;
    sdk::record(kSdk, std::move(entry));
}

void Adjust::trackThirdPartySharing(const AdjustThirdPartySharing& sharing) {
    nlohmann::json entry = {{"call", "trackThirdPartySharing"}, {"granularOptions", sharing.granularOptions}};
    if (sharing.enabled) entry["enabled"] = *sharing.enabled;
    if (!started()) entry["dropped"] = true;
    sdk::record(kSdk, std::move(entry));
}

void resetAdjust(const AdjustBehaviour& behaviour) {
    State& s = state();
    s.worker.cancelAll();
    std::lock_guard lock(s.mutex);
    s.behaviour = behaviour;
    s.started = false;
}

}  // namespace lq::adjust
