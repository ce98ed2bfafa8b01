/*
 * Feeds AppMetrica with its launch settings, named events and ad revenue records. An event goes
 * from sendEvent, which turns away empty lists, through getJsonFromParams and on to the SDK as
 * text, while a revenue record is copied field by field with its format mapped by adTypeOf.
 * Nothing is kept between calls except the string buffer of the JSON builder.
 */
#include "monetization/analytics/appmetrica_analytics_network.h"

#include "monetization/analytics/analytics_configurations.h"
#include "monetization/runtime/configurations_path.h"
#include "monetization/runtime/logger.h"
#include "platform/sdk/appmetrica.h"

namespace monetization {
namespace {

// Collapsible banners are reported as plain banners. A format without a case of its own falls to
// Other, so a new AdFormat value is reported that way until it gets a case here.
lq::appmetrica::AdType adTypeOf(AdFormat format) {
    using lq::appmetrica::AdType;
    switch (format) {
        case AdFormat::Interstitial: return AdType::Interstitial;
        case AdFormat::Rewarded: return AdType::Rewarded;
        case AdFormat::Banner:
        case AdFormat::CollapsibleBanner: return AdType::Banner;
        case AdFormat::MRec: return AdType::Mrec;
        default: return AdType::Other;
    }
}

}  // namespace

void AppMetricaAnalyticsNetwork::activate() {
    const auto settings = loadConfiguration<AppMetricaConfiguration>(MonetizationConfigurationsPath::AppMetrica);
    lq::appmetrica::AppMetricaConfig config;
    config.apiKey = settings.ApiKey;
    config.sessionsAutoTracking = settings.SessionsAutoTracking;
    config.nativeCrashReporting = settings.NativeCrashReporting;
    config.crashReporting = settings.CrashReporting;
    config.sessionTimeout = settings.SessionTimeout;
    config.logs = settings.Logs;
    config.firstActivationAsUpdate = false;
    lq::appmetrica::AppMetrica::activate(config);
}

std::string AppMetricaAnalyticsNetwork::getJsonFromParams(const std::vector<std::string>& parameters) {
    static std::string builder;  // shared, reused for every event (main thread)
    builder.clear();
    // For ("a", "b", "c") the loop leaves {"a":{"b": and the steps after it add "c" and 3 - 1 = 2
    // closing braces. A single parameter skips the loop and yields just the quoted text.
    for (size_t i = 0; i + 1 < parameters.size(); ++i) builder += "{\"" + parameters[i] + "\":";
    // Needs a non-empty list, since back() and size() - 1 have no meaning without an element;
    // sendEvent checks this before calling.
    builder += "\"" + parameters.back() + "\"";
    builder.append(parameters.size() - 1, '}');
    return builder;
}

void AppMetricaAnalyticsNetwork::sendEvent(const std::string& eventName, const std::vector<std::string>& parameters) {
    if (parameters.empty()) {
        Message::logWarning(Tag::Appmetrica, "Event " + eventName + " has no parameters; not sent");
        return;
    }
    lq::appmetrica::AppMetrica::reportEvent(eventName, getJsonFromParams(parameters));
}

void AppMetricaAnalyticsNetwork::reportAdRevenue(const AdRevenueInfo& info) {
    lq::appmetrica::AdRevenue revenue;
    revenue.adRevenue = info.Revenue;
    revenue.currency = info.Currency;
    revenue.adNetwork = info.AdSource;
    revenue.adUnitId = info.AdUnitName;
    revenue.adPlacementName = info.AdPlacement;
    revenue.adType = adTypeOf(info.AdFormat);
    revenue.payload = {{kRuntimeVersion, info.Platform}};
    lq::appmetrica::AppMetrica::reportAdRevenue(revenue);
}

}  // namespace monetization
