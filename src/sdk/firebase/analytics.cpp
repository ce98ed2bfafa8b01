// Firebase dependency check and Analytics stand-in: every call recorded, the check answered
// on its own worker thread.
#include <array>
#include <mutex>

#include "sdk/common/records.h"
#include "sdk/common/settings.h"
#include "sdk/common/worker.h"
#include "sdk/firebase/analytics_stand_in.h"

namespace lq::firebase {
namespace {

constexpr const char* kSdk = "firebase";

// The mutex guards behaviour and collectionEnabled. The worker does its own locking, so
// cancelAll() can and must be called without holding this mutex.
struct State {
    std::mutex mutex;
    AnalyticsBehaviour behaviour;
    bool collectionEnabled = true;
    sdk::Worker worker;  // last: destroyed first, its jobs use the members above
};

// Built on the first call, which C++ makes safe between threads, and destroyed at program exit.
State& state() {
    static State s;
    return s;
}

// Keeps the type the variant holds, so a number is recorded as a JSON number and not as text.
nlohmann::ordered_json valueOf(const Parameter& p) {
    return std::visit([](const auto& v) { return nlohmann::ordered_json(v); }, p.value);
}

}  // namespace

std::string_view dependencyStatusName(DependencyStatus status) {
    // In the order of the enum, whose value is the index; at() throws for a value past the last
    // name.
    static constexpr std::array<std::string_view, 5> kNames{"Available", "UnavailableDisabled", "UnavailableInvalid",
                                                            "UnavailableMissing", "UnavailableOther"};
    return kNames.at(static_cast<size_t>(status));
}

std::string_view consentTypeName(ConsentType type) {
    // Indexed by the enum value too, so a new consent type needs its name at the same position.
    static constexpr std::array<std::string_view, 4> kNames{"AdStorage", "AnalyticsStorage", "AdUserData",
                                                            "AdPersonalization"};
    return kNames.at(static_cast<size_t>(type));
}

std::string_view consentStatusName(ConsentStatus status) {
    return status == ConsentStatus::Granted ? "Granted" : "Denied";
}

void App::checkAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) {
    State& s = state();
    std::lock_guard lock(s.mutex);
    // Recorded before the job is posted, so that even with a delay of zero the call stands ahead
    // of its callback in the records.
    sdk::recordCall(kSdk, "app.checkDependencies");
    const DependencyStatus status = s.behaviour.dependencyStatus;
    // Status and delay are taken now: changing the behaviour later does not alter a check already
    // pending. The job runs on the worker thread without this mutex, so done may call back into
    // Analytics.
    s.worker.post(s.behaviour.dependencyDelay, [status, done = std::move(done)] {
        sdk::recordCallback(kSdk, "app.checkDependencies", {{"status", dependencyStatusName(status)}});
        if (done) done(status);
    });
}

void FirebaseAnalytics::setAnalyticsCollectionEnabled(bool enabled) {
    State& s = state();
    std::lock_guard lock(s.mutex);
    s.collectionEnabled = enabled;
    sdk::recordCall(kSdk, "analytics.setCollectionEnabled", {{"enabled", enabled}});
}

void FirebaseAnalytics::logEvent(std::string_view name, const std::vector<Parameter>& parameters) {
    State& s = state();
    std::lock_guard lock(s.mutex);
    nlohmann::ordered_json params = nlohmann::ordered_json::object();
    // Parameters with the same name collapse into one member, and the last value wins.
    for (const Parameter& p : parameters) params[p.name] = valueOf(p);
    sdk::RecordFields fields = {{"name", name}, {"parameters", params}};
    // An event logged while collection is off is still recorded, marked as dropped, so that a test
    // can see the attempt.
    if (!s.collectionEnabled) fields["dropped"] = true;
    sdk::recordCall(kSdk, "analytics.logEvent", fields);
}

void FirebaseAnalytics::setConsent(const std::map<ConsentType, ConsentStatus>& consent) {
    nlohmann::ordered_json values = nlohmann::ordered_json::object();
    // Only the types present in the map are written, in enum order because the map is sorted by
    // key. No lock is taken, since nothing in State is touched.
    for (const auto& [type, status] : consent) values[std::string(consentTypeName(type))] = consentStatusName(status);
    sdk::recordCall(kSdk, "analytics.setConsent", {{"consent", values}});
}

void setFirebaseAnalyticsBehaviour(const AnalyticsBehaviour& behaviour) {
    State& s = state();
    std::lock_guard lock(s.mutex);
    s.behaviour = behaviour;
}

void readFirebaseAnalyticsSettings(sdk::SettingsReader& r, AnalyticsBehaviour& b) {
    r.choice("dependencyStatus", b.dependencyStatus, {"available", "disabled", "invalid", "missing", "other"});
    r.seconds("dependencyDelay", b.dependencyDelay);
}

void resetFirebaseAnalytics(const AnalyticsBehaviour& behaviour) {
    State& s = state();
    // Must come before the lock. cancelAll() waits for a running job, and that job's done may be
    // waiting for the mutex in logEvent; holding it here would leave both waiting forever.
    s.worker.cancelAll();
    std::lock_guard lock(s.mutex);
    s.behaviour = behaviour;
    s.collectionEnabled = true;
}

}  // namespace lq::firebase
