#pragma once
// Adjust SDK: start, ad revenue, third-party (partner) sharing.
//
// Implemented (stand-in, src/sdk/adjust/): start with the app token, environment and log
// level, an attribution after the start (delivered to the attribution-changed handler),
// ad-revenue records, partner sharing records with granular options. Every call is
// recorded (sdk/adjust/adjust_stand_in.h).
// Not implemented: events, sessions, deep links, the advertising id.
//
// Contract
// - Every call may come from any thread and returns at once.
// - The attribution-changed handler runs on the SDK's own worker thread, at most once per
//   start.
// - Records tracked before initSdk are dropped (and recorded as dropped). A start without
//   an app token does not start (one error line; recorded).
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace lq::adjust {

enum class AdjustEnvironment { Sandbox = 0, Production = 1 };
enum class AdjustLogLevel { Verbose = 1, Debug = 2, Info = 3, Warn = 4, Error = 5, Assert = 6, Suppress = 7 };
std::string_view environmentName(AdjustEnvironment environment);  // "sandbox" / "production"
std::string_view logLevelName(AdjustLogLevel level);               // "Verbose", ...

struct AdjustAttribution {
    std::string trackerToken;
    std::string trackerName;
    std::string network;
    std::string campaign;
};

struct AdjustConfig {
    std::string appToken;
    AdjustEnvironment environment = AdjustEnvironment::Sandbox;
    AdjustLogLevel logLevel = AdjustLogLevel::Info;
    std::function<void(const AdjustAttribution&)> attributionChanged;
};

struct AdjustAdRevenue {
    std::string source;  // "applovin_max_sdk", "admob_sdk"; empty: none
    std::optional<double> revenue;
    std::string currency;
    std::string adRevenuePlacement;
    std::string adRevenueNetwork;
    std::string adRevenueUnit;
};

// A partner sharing record; `enabled` empty: the record carries no enabled/disabled state.
struct AdjustThirdPartySharing {
    std::optional<bool> enabled;
    // partner -> key -> value
    std::map<std::string, std::map<std::string, std::string>> granularOptions;
    void addGranularOption(const std::string& partner, const std::string& key, const std::string& value) {
        granularOptions[partner][key] = value;
    }
};

class Adjust {
public:
    static void initSdk(const AdjustConfig& config);
    static void trackAdRevenue(const AdjustAdRevenue& revenue);
    static void trackThirdPartySharing(const AdjustThirdPartySharing& sharing);
};

}  // namespace lq::adjust
