#pragma once
// Remote-config services: typed values by key, each with its source.
//
// Lookup order of FirebaseRemoteConfigService::getRemoteValue<T>(key), every step logged
// under tag Firebase:
//   1st  Firebase Remote Config, only while Firebase is up (the readiness query): its
//        answer stands, even Firebase's static zero value. A value that cannot be read as
//        T logs "... failed!" and the exception, and the lookup goes on.
//   2nd  the local defaults table (source DefaultValue).
//   3rd  the type's zero value (source StaticValue).
// Types read: bool, int32_t, int64_t, float, double, std::string; any other T reads its
// zero value with source StaticValue (after the "1st" line when Firebase is up).
// A default read as another type than it was added with: integers convert to integers in
// range and to floating point, floating point converts to floating point; otherwise one
// warning line and the default is passed over (3rd).
//
// Contract
// - Main thread only. Firebase's completions come back to the main thread through
//   ThreadDispatcher; one that arrives after its service was destroyed is dropped.
// - Values added after initialize() stay in the local table; Firebase keeps the defaults
//   it was handed.
// - A failed or unfinished fetch logs one line to the debug console; defaults keep serving
//   and OnFetchComplete is not raised.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "monetization/remoteconfig/remote_value.h"
#include "monetization/runtime/event.h"

namespace monetization {

// A default value, as the runtime and the game register them.
using RemoteDefault = std::variant<bool, int32_t, int64_t, float, double, std::string>;

// The value kinds a lookup converts to (Other: no conversion, the zero value).
enum class ValueKind { Boolean, Int32, Int64, Single, Double, String, Other };

template <class T> constexpr ValueKind kindOf() {
    if constexpr (std::is_same_v<T, bool>) return ValueKind::Boolean;
    else if constexpr (std::is_same_v<T, int32_t>) return ValueKind::Int32;
    else if constexpr (std::is_same_v<T, int64_t>) return ValueKind::Int64;
    else if constexpr (std::is_same_v<T, float>) return ValueKind::Single;
    else if constexpr (std::is_same_v<T, double>) return ValueKind::Double;
    else if constexpr (std::is_same_v<T, std::string>) return ValueKind::String;
    else return ValueKind::Other;
}

// A lookup's answer; `value` holds the alternative of the asked kind (none for Other).
struct RemoteLookup {
    std::optional<RemoteDefault> value;
    FetchSource source = FetchSource::StaticValue;
};

class BaseRemoteConfigService {
public:
    virtual ~BaseRemoteConfigService() = default;

    // Raised on the main thread, once per activated fetch, in subscription order.
    Event<> OnFetchComplete;

    virtual void initialize() = 0;
    virtual void addOrUpdateValue(std::string_view key, RemoteDefault value) = 0;
    virtual RemoteLookup lookup(std::string_view key, ValueKind kind) = 0;

    template <class T> RemoteValue<T> getRemoteValue(std::string_view key) {
        RemoteLookup found = lookup(key, kindOf<T>());
        if constexpr (kindOf<T>() == ValueKind::Other) return RemoteValue<T>(T{}, found.source);
        else return RemoteValue<T>(found.value ? std::get<T>(*found.value) : T{}, found.source);
    }

protected:
    void invokeOnFetchComplete() { OnFetchComplete.raise(); }
};

class FirebaseRemoteConfigService : public BaseRemoteConfigService,
                                    public std::enable_shared_from_this<FirebaseRemoteConfigService> {
public:
    // `isFirebaseUp` answers whether the Firebase analytics network is initialised.
    explicit FirebaseRemoteConfigService(std::function<bool()> isFirebaseUp);

    // Hands the defaults to Firebase, then fetches (cache expiration 0) and activates.
    // The service must be owned by a shared_ptr.
    void initialize() override;
    void addOrUpdateValue(std::string_view key, RemoteDefault value) override;
    RemoteLookup lookup(std::string_view key, ValueKind kind) override;

private:
    std::optional<RemoteLookup> valueFromRemote(std::string_view key, ValueKind kind) const;
    std::optional<RemoteLookup> valueFromDefaults(std::string_view key, ValueKind kind) const;
    void startFetch();
    void fetchComplete(bool completed);
    void activated();
    // Wraps a member as a completion that runs on the main thread while this service lives.
    template <class... Args> std::function<void(Args...)> onMainThread(void (FirebaseRemoteConfigService::*member)(Args...));

    std::function<bool()> isFirebaseUp_;
    std::map<std::string, RemoteDefault, std::less<>> defaults_;
};

// The plain text of a value as log lines print it: bools "True"/"False", numbers in their
// shortest form, strings as they are, no value "".
std::string plainText(const std::optional<RemoteDefault>& value);

}  // namespace monetization
