// Firebase Remote Config stand-in: values from a local JSON file, completions on its own
// worker thread after the configured delays.
#include <charconv>
#include <fstream>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>

#include "platform/log.h"
#include "platform/sdk/firebase.h"
#include "sdk/common/records.h"
#include "sdk/common/settings.h"
#include "sdk/common/worker.h"
#include "sdk/firebase/remote_config_stand_in.h"

namespace lq::firebase {
namespace {

using Values = std::map<std::string, std::string, std::less<>>;

constexpr std::string_view kSdk = "firebase";

// Values move from fetched to active when activateAsync is called, and getValue reads active and
// defaults only. The mutex guards every member but the worker, which locks for itself.
struct State {
    std::mutex mutex;
    RemoteConfigBehaviour behaviour;
    Values defaults;
    Values fetched;
    Values active;
    bool fetchedPending = false;  // fetched values not activated yet
    ConfigInfo info;
    std::chrono::steady_clock::time_point lastSuccess;
    // Declared last so that it is destroyed first: its jobs use the members above.
    sdk::Worker worker;
};

State& state() {
    static State s;
    return s;
}

// Defaults are kept as text, as remote values are, so getValue can answer from either map in the
// same way.
std::string textOf(const DefaultValue& value) {
    struct {
        std::string operator()(bool b) const { return b ? "true" : "false"; }
        std::string operator()(int64_t i) const { return std::to_string(i); }
        std::string operator()(double d) const {
            char buf[32];
            // to_chars writes the shortest text that reads back as the same double, whatever the
            // locale: 0.1 gives "0.1". 32 characters hold any double in this form.
            auto end = std::to_chars(buf, buf + sizeof buf, d).ptr;
            return std::string(buf, end);
        }
        std::string operator()(const std::string& s) const { return s; }
    } visitor;
    return std::visit(visitor, value);
}

std::string textOf(const nlohmann::json& value) {
    // dump() would put quotes around a string, so strings are taken out as they are; true becomes
    // "true" and [1, 2] becomes "[1,2]".
    return value.is_string() ? value.get<std::string>() : value.dump();
}

// The server's answer; nullopt (and one log line) when the file cannot serve.
std::optional<Values> readServer(const RemoteConfigBehaviour& b) {
    Values values;
    // No file is a server without values, not an error: the fetch succeeds with an empty map, and
    // activating it empties the active values.
    if (b.valuesFile.empty()) return values;
    std::ifstream in(b.valuesFile);
    // The false makes bad JSON come back as a discarded value instead of an exception, which would
    // otherwise leave the worker's job.
    nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
    if (!in || doc.is_discarded() || !doc.is_object()) {
        log::error("firebase stand-in: cannot read remote values from " + b.valuesFile +
                   " (missing, or not one JSON object); the fetch fails");
        return std::nullopt;
    }
    for (const auto& [key, value] : doc.items()) {
        if (value.is_null()) continue;
        values[key] = textOf(value);
    }
    // Done after the file is read, so it overrides the file's value and also adds keys the file
    // does not have.
    for (const std::string& key : b.malformedKeys) values[key] = kMalformedText;
    return values;
}

int64_t nowMs() {
    using namespace std::chrono;
    // Wall-clock time for the info given to the app; the age of the cache is measured on the
    // steady clock instead, which setting the system time cannot move.
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

// Runs on the worker thread when the fetch delay is over. The behaviour is read here and not at
// the call, so an outcome or file set while a fetch is pending applies to that fetch.
void finishFetch(const std::function<void(bool)>& done) {
    State& s = state();
    bool completed = true;
    {
        // The lock covers only this block: RemoteConfig::info() below takes the same mutex, which
        // is not recursive, and done may call getValue or activateAsync.
        std::lock_guard lock(s.mutex);
        switch (s.behaviour.outcome) {
            case FetchOutcome::Timeout: completed = false; break;
            // The fetch still counts as completed, so done gets true here; the caller learns of
            // the failure from info(). Earlier fetched values and their pending flag stay.
            case FetchOutcome::Failure: s.info.lastFetchStatus = LastFetchStatus::Failure; break;
            case FetchOutcome::Success:
                if (auto values = readServer(s.behaviour)) {
                    // Replaces the whole set, so a key gone from the file is gone after the next
                    // activation. The active values do not change yet.
                    s.fetched = std::move(*values);
                    s.fetchedPending = true;
                    s.info = {LastFetchStatus::Success, nowMs()};
                    s.lastSuccess = std::chrono::steady_clock::now();
                } else {
                    s.info.lastFetchStatus = LastFetchStatus::Failure;
                }
                break;
        }
    }
    sdk::recordCallback(kSdk, "remoteConfig.fetch",
                        {{"completed", completed}, {"status", lastFetchStatusName(RemoteConfig::info().lastFetchStatus)}});
    done(completed);
}

}  // namespace

void resetRemoteConfig(const RemoteConfigBehaviour& behaviour) {
    State& s = state();
    // Before the lock, because a running finishFetch needs the mutex to end, and cancelAll() waits
    // for it.
    s.worker.cancelAll();
    std::lock_guard lock(s.mutex);
    s.behaviour = behaviour;
    s.defaults.clear();
    s.fetched.clear();
    s.active.clear();
    s.fetchedPending = false;
    s.info = {};
}

void setRemoteConfigBehaviour(const RemoteConfigBehaviour& behaviour) {
    State& s = state();
    std::lock_guard lock(s.mutex);
    s.behaviour = behaviour;
}

void readRemoteConfigSettings(sdk::SettingsReader& r, RemoteConfigBehaviour& b) {
    r.file("values", b.valuesFile);
    r.seconds("fetchDelay", b.fetchDelay);
    r.seconds("callDelay", b.callDelay);
    r.choice("outcome", b.outcome, {"success", "failure", "timeout"});
    r.read("malformedKeys", b.malformedKeys);
}

void RemoteConfig::setDefaultsAsync(Defaults defaults, std::function<void()> done) {
    State& s = state();
    std::lock_guard lock(s.mutex);
    // The new set replaces the old one instead of merging with it. getValue sees it as soon as
    // this call returns; only the completion waits for callDelay.
    s.defaults.clear();
    for (const auto& [key, value] : defaults) s.defaults[key] = textOf(value);
    sdk::recordCall(kSdk, "remoteConfig.setDefaults", {{"count", s.defaults.size()}});
    s.worker.post(s.behaviour.callDelay, [done = std::move(done)] {
        sdk::recordCallback(kSdk, "remoteConfig.setDefaults");
        done();
    });
}

void RemoteConfig::fetchAsync(uint64_t cacheExpirationSeconds, std::function<void(bool)> done) {
    State& s = state();
    std::lock_guard lock(s.mutex);
    sdk::recordCall(kSdk, "remoteConfig.fetch", {{"cacheExpiration", cacheExpirationSeconds}});
    // With an expiration of 3600, a fetch 600 seconds after a success is answered from the cache;
    // with 0 the age is never below the limit, so each call fetches. A failed fetch in between
    // changes the status and so ends the caching.
    const bool cached = s.info.lastFetchStatus == LastFetchStatus::Success &&
                        std::chrono::steady_clock::now() - s.lastSuccess <
                            std::chrono::seconds(cacheExpirationSeconds);
    if (cached) {
        // Nothing is read and fetchedPending stays as it is, so an activation after a cached fetch
        // reports a change only if earlier values were still waiting.
        s.worker.post(s.behaviour.callDelay, [done = std::move(done)] {
            sdk::recordCallback(kSdk, "remoteConfig.fetch", {{"completed", true}, {"cached", true}});
            done(true);
        });
        return;
    }
    s.worker.post(s.behaviour.fetchDelay, [done = std::move(done)] { finishFetch(done); });
}

ConfigInfo RemoteConfig::info() {
    State& s = state();
    std::lock_guard lock(s.mutex);
    return s.info;
}

void RemoteConfig::activateAsync(std::function<void(bool)> done) {
    State& s = state();
    std::lock_guard lock(s.mutex);
    const bool changed = s.fetchedPending;
    // The values change at the call, before done runs. changed means that a fetch succeeded since
    // the last activation, not that any value differs; a second activation without a new fetch
    // reports false.
    if (changed) s.active = s.fetched;
    s.fetchedPending = false;
    sdk::recordCall(kSdk, "remoteConfig.activate");
    // The result is captured, so a fetch that ends before this job runs does not alter it.
    s.worker.post(s.behaviour.callDelay, [done = std::move(done), changed] {
        sdk::recordCallback(kSdk, "remoteConfig.activate", {{"changed", changed}});
        done(changed);
    });
}

ConfigValue RemoteConfig::getValue(std::string_view key) {
    State& s = state();
    std::lock_guard lock(s.mutex);
    // An active remote value wins over the default even when its text is empty. Fetched values
    // that are not activated are not looked at, and a key in neither map gives a default-built
    // ConfigValue.
    if (auto it = s.active.find(key); it != s.active.end()) return {it->second, ValueSource::Remote};
    if (auto it = s.defaults.find(key); it != s.defaults.end()) return {it->second, ValueSource::Default};
    return {};
}

}  // namespace lq::firebase
