/*
 * Answers typed lookups by trying Firebase, then the local table, then a zero value, with
 * std::optional carrying "no answer, go on" between the steps. Starting the service runs a chain
 * of asynchronous calls: hand over defaults, fetch, check the result, activate, raise the event.
 * Each link is wrapped by onMainThread(), so the members run from the dispatcher and touch the
 * service only while it still exists. Conversions keep the variant's alternative equal to the
 * asked kind.
 */
#include "monetization/remoteconfig/remote_config_service.h"

#include <charconv>
#include <chrono>
#include <ctime>
#include <limits>
#include <stdexcept>

#include "monetization/runtime/dispatcher.h"
#include "monetization/runtime/logger.h"
#include "platform/log.h"
#include "platform/sdk/firebase.h"

namespace monetization {
namespace {

namespace fb = lq::firebase;

// Without a format argument to_chars writes the shortest text that reads back to the same number,
// so 0.1f prints as 0.1 and not as its longer double expansion. The text has no terminator, hence
// the range constructor.
template <class Number> std::string shortest(Number n) {
    char buf[64];
    auto end = std::to_chars(buf, buf + sizeof buf, n).ptr;
    return std::string(buf, end);
}

// The literal types matter: getRemoteValue() calls std::get<T> on the result, which throws if the
// variant holds another alternative. A plain 0 for Int64 would not do.
std::optional<RemoteDefault> zeroOf(ValueKind kind) {
    switch (kind) {
        case ValueKind::Boolean: return false;
        case ValueKind::Int32: return int32_t{0};
        case ValueKind::Int64: return int64_t{0};
        case ValueKind::Single: return 0.0f;
        case ValueKind::Double: return 0.0;
        case ValueKind::String: return std::string();
        case ValueKind::Other: return std::nullopt;
    }
    return std::nullopt;
}

// Throws instead of narrowing. 3000000000 would otherwise turn into -1294967296 and pass for a
// real answer; the exception is caught in valueFromRemote(), and the lookup moves on to the
// defaults.
int32_t toInt32(int64_t value) {
    if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max())
        throw std::out_of_range("Value was either too large or too small for an Int32.");
    return static_cast<int32_t>(value);
}

// Throws when the remote text does not read as `kind`.
std::optional<RemoteDefault> readRemote(const fb::ConfigValue& v, ValueKind kind) {
    switch (kind) {
        case ValueKind::Boolean: return v.booleanValue();
        case ValueKind::Int32: return toInt32(v.longValue());
        case ValueKind::Int64: return v.longValue();
        case ValueKind::Single: return static_cast<float>(v.doubleValue());
        case ValueKind::Double: return v.doubleValue();
        case ValueKind::String: return v.stringValue();
        case ValueKind::Other: return std::nullopt;
    }
    return std::nullopt;
}

// A stored default as `kind`; nullopt when the types do not convert (see the header).
std::optional<RemoteDefault> fromDefault(const RemoteDefault& stored, ValueKind kind) {
    return std::visit(
        [kind](const auto& v) -> std::optional<RemoteDefault> {
            using V = std::decay_t<decltype(v)>;
            // bool is deliberately in neither group, so a bool default answers only a Boolean
            // lookup and is never read as 0 or 1.
            constexpr bool kInteger = std::is_same_v<V, int32_t> || std::is_same_v<V, int64_t>;
            constexpr bool kFloating = std::is_floating_point_v<V>;
            if (kind == kindOf<V>()) return v;
            if constexpr (kInteger) {
                const auto wide = static_cast<int64_t>(v);
                if (kind == ValueKind::Int64) return wide;
                // The range test is done in 64 bits before narrowing. A stored 5000000000 asked
                // for as Int32 fails it, matches none of the floating kinds below and ends as
                // nullopt.
                if (kind == ValueKind::Int32 && wide >= std::numeric_limits<int32_t>::min() &&
                    wide <= std::numeric_limits<int32_t>::max())
                    return static_cast<int32_t>(wide);
            }
            if constexpr (kInteger || kFloating) {
                if (kind == ValueKind::Single) return static_cast<float>(v);
                if (kind == ValueKind::Double) return static_cast<double>(v);
            }
            return std::nullopt;
        },
        stored);
}

fb::DefaultValue toFirebase(const RemoteDefault& value) {
    return std::visit(
        [](const auto& v) -> fb::DefaultValue {
            using V = std::decay_t<decltype(v)>;
            // bool has to be picked out before the integral branch, because std::is_integral_v is
            // true for it as well and would send it as an int64_t. Both integer widths go out as
            // int64_t and both floating types as double.
            if constexpr (std::is_same_v<V, bool> || std::is_same_v<V, std::string>) return v;
            else if constexpr (std::is_integral_v<V>) return static_cast<int64_t>(v);
            else return static_cast<double>(v);
        },
        value);
}

void logAnswer(const char* order, std::string_view key, const RemoteLookup& answer) {
    Message::log(Tag::Firebase, std::string(order) + " RemoteValue of key '" + std::string(key) + "' is '" +
                                    plainText(answer.value) + "' with source '" +
                                    std::string(fetchSourceName(answer.source)) + "'");
}

std::string utcTime(int64_t epochMs) {
    // The division drops the milliseconds: 1500 becomes second 1 and prints as 1970-01-01 00:00:01
    // UTC.
    const std::time_t seconds = static_cast<std::time_t>(epochMs / 1000);
    std::tm tm{};
    gmtime_r(&seconds, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M:%S UTC", &tm);
    return buf;
}

}  // namespace

std::string_view fetchSourceName(FetchSource source) {
    switch (source) {
        case FetchSource::StaticValue: return "StaticValue";
        case FetchSource::RemoteValue: return "RemoteValue";
        case FetchSource::DefaultValue: return "DefaultValue";
    }
    // Reached when the enum holds a number outside its names, which the cast in valueFromRemote()
    // could produce.
    return "StaticValue";
}

std::string plainText(const std::optional<RemoteDefault>& value) {
    if (!value) return {};
    return std::visit(
        [](const auto& v) -> std::string {
            using V = std::decay_t<decltype(v)>;
            // bool needs its own branch, since to_chars does not accept it.
            if constexpr (std::is_same_v<V, bool>) return v ? "True" : "False";
            else if constexpr (std::is_same_v<V, std::string>) return v;
            else return shortest(v);
        },
        *value);
}

FirebaseRemoteConfigService::FirebaseRemoteConfigService(std::function<bool()> isFirebaseUp)
    : isFirebaseUp_(std::move(isFirebaseUp)) {}

void FirebaseRemoteConfigService::addOrUpdateValue(std::string_view key, RemoteDefault value) {
    // The map's transparent comparator lets a string_view be searched without building a string.
    // An update replaces the whole variant, so a key first added as int32_t can become a string,
    // and later lookups convert from the new type.
    if (auto it = defaults_.find(key); it != defaults_.end()) {
        Message::logWarning(Tag::Firebase, "RemoteKey Updated : " + std::string(key));
        it->second = std::move(value);
    } else {
        Message::log(Tag::Firebase, "RemoteKey Added : " + std::string(key));
        defaults_.emplace(std::string(key), std::move(value));
    }
    lq::log::info("defaults length " + std::to_string(defaults_.size()));
}

RemoteLookup FirebaseRemoteConfigService::lookup(std::string_view key, ValueKind kind) {
    // An engaged optional ends the search whatever its source says, so a local default is not
    // consulted once Firebase has answered.
    if (auto remote = valueFromRemote(key, kind)) return *remote;
    if (auto local = valueFromDefaults(key, kind)) return *local;
    const RemoteLookup none{zeroOf(kind), FetchSource::StaticValue};
    logAnswer("3rd", key, none);
    return none;
}

std::optional<RemoteLookup> FirebaseRemoteConfigService::valueFromRemote(std::string_view key,
                                                                         ValueKind kind) const {
    // Tests the std::function itself first, because calling an empty one throws, and this line is
    // outside the try block.
    if (!isFirebaseUp_ || !isFirebaseUp_()) return std::nullopt;
    try {
        const fb::ConfigValue value = fb::RemoteConfig::getValue(key);
        // For Other this starting answer is final: no value and StaticValue. It is still returned
        // as an answer, so the defaults are skipped.
        RemoteLookup answer{zeroOf(kind), FetchSource::StaticValue};
        if (kind != ValueKind::Other)
            answer = {readRemote(value, kind), static_cast<FetchSource>(static_cast<int32_t>(value.source()))};
        logAnswer("1st", key, answer);
        return answer;
    } catch (const std::exception& e) {
        Message::logError(Tag::Firebase, "1st RemoteValue of key '" + std::string(key) + "' failed!");
        Message::logException(Tag::Firebase, e);
        return std::nullopt;
    }
}

std::optional<RemoteLookup> FirebaseRemoteConfigService::valueFromDefaults(std::string_view key,
                                                                           ValueKind kind) const {
    auto it = defaults_.find(key);
    if (it == defaults_.end()) return std::nullopt;
    auto value = fromDefault(it->second, kind);
    // A default that does not convert is treated like a missing one, which lets lookup() fall
    // through to the zero value.
    if (!value) {
        Message::logWarning(Tag::Firebase, "2nd RemoteValue of key '" + std::string(key) +
                                               "' has a default of another type; not used");
        return std::nullopt;
    }
    RemoteLookup answer{std::move(value), FetchSource::DefaultValue};
    logAnswer("2nd", key, answer);
    return answer;
}

template <class... Args>
std::function<void(Args...)> FirebaseRemoteConfigService::onMainThread(
    void (FirebaseRemoteConfigService::*member)(Args...)) {
    // Captures a weak pointer, not `this`, so a pending completion neither extends the service's
    // life nor dangles. It is locked inside the queued action, and the locked pointer keeps the
    // service alive for the length of the call. A service not owned by a shared_ptr yields an
    // empty pointer here, and the member would never run.
    std::weak_ptr<FirebaseRemoteConfigService> self = weak_from_this();
    return [self, member](Args... args) {
        ThreadDispatcher::enqueue([self, member, args...] {
            if (auto alive = self.lock()) (alive.get()->*member)(args...);
        });
    };
}

void FirebaseRemoteConfigService::initialize() {
    lq::log::info("Enabling firebase RemoteConfig");
    fb::Defaults defaults;
    // Copies the table as it stands now, so defaults must be registered before this call to reach
    // Firebase.
    for (const auto& [key, value] : defaults_) defaults.emplace_back(key, toFirebase(value));
    fb::RemoteConfig::setDefaultsAsync(std::move(defaults), onMainThread(&FirebaseRemoteConfigService::startFetch));
}

void FirebaseRemoteConfigService::startFetch() {
    lq::log::info("RemoteConfig Fetching remote data...");
    // Zero expiration means no cached result counts as fresh enough to replace the request.
    fb::RemoteConfig::fetchAsync(0, onMainThread(&FirebaseRemoteConfigService::fetchComplete));
}

void FirebaseRemoteConfigService::fetchComplete(bool completed) {
    if (!completed) {
        lq::log::error("RemoteConfig Retrieval hasn't finished.");
        return;
    }
    // The completion flag says only that the fetch ended; whether it succeeded is read from the
    // info.
    const fb::ConfigInfo info = fb::RemoteConfig::info();
    if (info.lastFetchStatus != fb::LastFetchStatus::Success) {
        lq::log::error("RemoteConfig FetchComplete was unsuccessful info.LastFetchStatus : " +
                       std::string(fb::lastFetchStatusName(info.lastFetchStatus)));
        return;
    }
    // The activation result is ignored, so subscribers are notified for either value. The wrapper
    // is built here, before the call, and the callback only invokes it.
    fb::RemoteConfig::activateAsync([done = onMainThread(&FirebaseRemoteConfigService::activated)](bool) { done(); });
}

void FirebaseRemoteConfigService::activated() {
    lq::log::info("RemoteConfig data loaded and ready for use. Last fetch time " +
                  utcTime(fb::RemoteConfig::info().fetchTimeMs) + ".");
    // Raised only after activation, so subscribers that look values up again read the activated
    // ones.
    invokeOnFetchComplete();
}

}  // namespace monetization
