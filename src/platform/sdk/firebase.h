#pragma once
// Firebase SDK: Remote Config.
//
// Implemented (stand-in, src/sdk/firebase/): in-app defaults, fetch with a cache
// expiration (values read from a local JSON file after a delay), the last fetch's status
// and time, activate, per-key values with their source and their string, boolean, 64-bit
// integer and double readings. Its behaviour (file, delays, failures) is set by the
// stand-in's settings (sdk/firebase/remote_config_stand_in.h).
// Not implemented yet: the dependency check, Analytics.
//
// Contract
// - Every call may come from any thread.
// - Asynchronous calls return at once; their completion runs exactly once, on the SDK's
//   own worker thread (never on the caller's), unless the SDK is shut down first.
// - Readings: a value whose text does not convert throws ConversionError. A key with no
//   value anywhere reads as the static value: source Static, text "", false, 0, 0.0.
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace lq::firebase {

// Numbered as the runtime's FetchSource numbers them.
enum class ValueSource : int32_t { Static = 0, Remote = 1, Default = 2 };

enum class LastFetchStatus { Success, Failure, Pending };
std::string_view lastFetchStatusName(LastFetchStatus status);  // "Success", "Failure", "Pending"

struct ConfigInfo {
    LastFetchStatus lastFetchStatus = LastFetchStatus::Pending;  // Pending: no fetch finished yet
    int64_t fetchTimeMs = 0;  // end of the last successful fetch, ms since the Unix epoch; 0: never
};

class ConversionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class ConfigValue {
public:
    ConfigValue() = default;
    ConfigValue(std::string text, ValueSource source) : text_(std::move(text)), source_(source) {}

    ValueSource source() const { return source_; }
    const std::string& stringValue() const { return text_; }
    // "1", "true", "t", "yes", "y", "on" (any case) read true; "0", "false", "f", "no", "n",
    // "off" and "" read false; anything else throws.
    bool booleanValue() const;
    int64_t longValue() const;    // whole text as a decimal integer in range, else throws
    double doubleValue() const;   // whole text as a decimal number, else throws

private:
    std::string text_;
    ValueSource source_ = ValueSource::Static;
};

using DefaultValue = std::variant<bool, int64_t, double, std::string>;
using Defaults = std::vector<std::pair<std::string, DefaultValue>>;

class RemoteConfig {
public:
    // Replaces the in-app defaults.
    static void setDefaultsAsync(Defaults defaults, std::function<void()> done);
    // Fetches unless a successful fetch is younger than `cacheExpirationSeconds` (0: always).
    // `done(completed)`: completed is false when the fetch did not finish (timed out); the
    // outcome is then read from info().
    static void fetchAsync(uint64_t cacheExpirationSeconds, std::function<void(bool completed)> done);
    static ConfigInfo info();
    // Makes the last fetched values the active ones; `done(changed)`.
    static void activateAsync(std::function<void(bool changed)> done);
    // Active fetched value, else the default, else the static value.
    static ConfigValue getValue(std::string_view key);
};

}  // namespace lq::firebase
