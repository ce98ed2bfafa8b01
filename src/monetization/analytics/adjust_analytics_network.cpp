/*
 * Starts the Adjust SDK from its settings asset and turns each paid impression into an Adjust
 * ad-revenue record. Attribution travels the other way: Adjust calls forwardAttribution(), which
 * hands the data to AppMetrica as JSON. Revenue passes only after initialize() has set the atomic
 * flag.
 */
#include "monetization/analytics/adjust_analytics_network.h"

#include <nlohmann/json.hpp>

#include "monetization/analytics/analytics_configurations.h"
#include "monetization/runtime/configurations_path.h"
#include "monetization/runtime/logger.h"
#include "platform/sdk/appmetrica.h"

namespace monetization {
namespace {

void forwardAttribution(const lq::adjust::AdjustAttribution& a) {
    const nlohmann::json json = {{"trackerToken", a.trackerToken},
                                 {"trackerName", a.trackerName},
                                 {"network", a.network},
                                 {"campaign", a.campaign}};
    lq::appmetrica::AppMetrica::reportExternalAttribution("adjust", json.dump());
}

// The match is exact and case-sensitive: "AppLovin" gives "applovin_max_sdk", and an unlisted
// platform gives an empty source.
std::string sourceOf(const std::string& platform) {
    if (platform == "AppLovin") return "applovin_max_sdk";
    if (platform == "Admob") return "admob_sdk";
    return {};
}

}  // namespace

void AdjustAnalyticsNetwork::initialize() {
    Message::log(Tag::Adjust, "KVO_AdjustAnalyticsInitiazling...");
    const auto settings = loadConfiguration<AdjustConfiguration>(MonetizationConfigurationsPath::Adjust);
    lq::adjust::AdjustConfig config;
    config.appToken = settings.AppToken;
    config.environment = settings.Environment;
    config.logLevel = settings.LogLevel;
    // The handler goes into the config before initSdk() receives it. It is a free function, so it
    // does not depend on this object's lifetime.
    config.attributionChanged = &forwardAttribution;
    lq::adjust::Adjust::initSdk(config);
    // Set last, so a report from another thread cannot reach Adjust before initSdk() has returned.
    isInitialized_ = true;
}

void AdjustAnalyticsNetwork::reportAdRevenue(const AdRevenueInfo& info) {
    if (!isInitialized()) return;
    lq::adjust::AdjustAdRevenue revenue;
    revenue.source = sourceOf(info.Platform);
    revenue.revenue = info.Revenue;
    revenue.currency = info.Currency;
    revenue.adRevenuePlacement = info.AdPlacement;
    revenue.adRevenueNetwork = info.AdSource;
    revenue.adRevenueUnit = info.AdUnitName;
    lq::adjust::Adjust::trackAdRevenue(revenue);
}

}  // namespace monetization
