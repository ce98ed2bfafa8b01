/*
 * Adds up ad revenue in the preferences and sends one event when the sum reaches a threshold.
 * reportAdRevenue() only queues the amount; count() then checks Firebase and the remote switch,
 * adds the amount to the stored total, and either reports and resets the total or stores it back.
 * The total is kept as text, so text() and parse() must stay a matching pair.
 */
#include "monetization/analytics/firebase_taichi_campaign.h"

#include <charconv>

#include "monetization/analytics/analytics_manager.h"
#include "monetization/analytics/firebase_analytics_network.h"
#include "monetization/remoteconfig/remote_config_manager.h"
#include "monetization/runtime/dispatcher.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/sdk/firebase_analytics.h"

namespace monetization {
namespace {

// Without a precision argument to_chars writes the shortest text that reads back as the same
// double, so storing the total loses nothing.
std::string text(double value) {
    char buf[64];
    auto end = std::to_chars(buf, buf + sizeof buf, value).ptr;
    return std::string(buf, end);
}

double parse(const std::string& s) {
    double value = 0;
    auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    // The whole text must be a number: an empty text or one with trailing characters counts as 0.
    return ec == std::errc() && ptr == s.data() + s.size() ? value : 0;
}

double threshold() {
    const RemoteValue<double> value = RemoteConfigManager::getRemoteValue<double>(FirebaseTaichiCampaign::kThresholdKey);
    return value.source() == FetchSource::StaticValue ? FirebaseTaichiCampaign::kDefaultThreshold : value.value();
}

}  // namespace

void FirebaseTaichiCampaign::reportAdRevenue(const AdRevenueInfo& info) {
    ThreadDispatcher::enqueue([self = weak_from_this(), revenue = info.Revenue] {
        if (auto campaign = self.lock()) campaign->count(revenue);
    });
}

void FirebaseTaichiCampaign::count(double r) {
    if (!firebaseInitialized) firebaseInitialized = AnalyticsManager::isNetworkInitialized<FirebaseAnalyticsNetwork>();
    if (!firebaseInitialized) return;
    // When switched off, the amount is skipped but the total stored so far stays for later.
    if (!RemoteConfigManager::getRemoteValue<bool>(kEnabledKey).value()) return;
    const double t = threshold();
    lq::log::info("RevenueAds:" + text(r));
    custom_revenue = parse(lq::PlayerPrefs::getString(kRevenueKey, "0"));
    currentAccumulatedRevenue = custom_revenue + r;
    const std::string total = text(currentAccumulatedRevenue);
    lq::log::info("RevenueAds!:" + total);
    lq::log::info("RevenueAds!:" + total + ":" + text(t));
    // Reaching the threshold exactly is enough. With 0.125 stored, a revenue of 0.0625 and a
    // threshold of 0.14, the sum 0.1875 is sent whole and 0 is stored; the excess is not carried
    // over.
    if (t <= currentAccumulatedRevenue) {
        lq::firebase::FirebaseAnalytics::logEvent("custom_ad_impression",
                                                  {{"value", currentAccumulatedRevenue}, {"currency", std::string("USD")}});
        AnalyticsManager::sendAppMetricaEvent("Monetization", {"custom_ad_impression", total});
        lq::log::info("RevenueAds!:" + total + ":" + text(t));
        lq::PlayerPrefs::setString(kRevenueKey, "0");
    } else {
        lq::PlayerPrefs::setString(kRevenueKey, total);
    }
}

}  // namespace monetization
