#pragma once
// AppMetrica SDK: activation, events, ad revenue, external attribution, unhandled
// exceptions.
//
// Implemented (stand-in, src/sdk/appmetrica/): every call below is recorded
// (sdk/appmetrica/appmetrica_stand_in.h); events, revenue and attribution reported before
// activation are recorded as dropped.
// Not implemented: user profiles, e-commerce, deep links, sessions beyond the settings.
//
// Contract
// - Callable from any thread; the report is taken before the call returns.
// - An event's JSON text is passed on as it is; text that is not JSON is still accepted
//   (the record keeps it as a text).
#include <map>
#include <string>
#include <string_view>

namespace lq::appmetrica {

struct AppMetricaConfig {
    std::string apiKey;
    bool sessionsAutoTracking = true;
    bool nativeCrashReporting = true;
    bool crashReporting = true;
    int sessionTimeout = 10;  // seconds
    bool logs = false;
    bool firstActivationAsUpdate = false;
};

enum class AdType { Native, Banner, Rewarded, Interstitial, Mrec, Other };
std::string_view adTypeName(AdType type);  // "Native", "Banner", ...

struct AdRevenue {
    double adRevenue = 0;
    std::string currency;
    std::string adNetwork;
    std::string adUnitId;
    std::string adPlacementName;
    AdType adType = AdType::Other;
    std::map<std::string, std::string> payload;
};

class AppMetrica {
public:
    static void activate(const AppMetricaConfig& config);
    static void reportEvent(std::string_view name, std::string_view json);
    static void reportAdRevenue(const AdRevenue& revenue);
    // Attribution of another SDK ("adjust"), as its JSON text.
    static void reportExternalAttribution(std::string_view source, std::string_view json);
    // An exception the app caught without handling it: its type name, message and trace
    // (the trace may be empty).
    static void reportUnhandledException(std::string_view type, std::string_view message,
                                         std::string_view stackTrace);
};

}  // namespace lq::appmetrica
