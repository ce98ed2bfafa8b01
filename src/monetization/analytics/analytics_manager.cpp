/*
 * Builds the analytics networks, starts those that need it here, and passes events and ad revenue
 * on to them. The networks live in one global struct, guarded by an atomic flag that is raised
 * once the struct is complete. Each report checks that flag first and is dropped while it is down.
 */
#include "monetization/analytics/analytics_manager.h"

#include <atomic>

#include "monetization/analytics/adjust_analytics_network.h"
#include "monetization/analytics/appmetrica_analytics_network.h"
#include "monetization/analytics/firebase_analytics_network.h"
#include "monetization/analytics/firebase_taichi_campaign.h"
#include "monetization/remoteconfig/remote_config_manager.h"

namespace monetization {
namespace {

// Built once by initialize() before `initialized` is published; read-only afterwards, so
// SDK threads read the arrays without a lock.
struct Networks {
    std::shared_ptr<FirebaseAnalyticsNetwork> firebase;
    std::shared_ptr<AdjustAnalyticsNetwork> adjust;
    std::shared_ptr<AppMetricaAnalyticsNetwork> appMetrica;
    std::shared_ptr<FirebaseTaichiCampaign> taichi;
    // These lists hold plain pointers into the shared_ptr members above, so they are valid only as
    // long as those owners are.
    std::vector<IAnalyticsInitialization*> InitializableNetworks;
    std::vector<AppMetricaAnalyticsNetwork*> EventsNetworks;
    std::vector<IAnalyticsAdRevenueService*> RevenueNetworks;
};

Networks gNetworks;
std::atomic<bool> gInitialized{false};

}  // namespace

void AnalyticsManager::initialize() {
    if (gInitialized.load()) return;
    Networks& n = gNetworks;
    // The query is evaluated when called, not here, and answers false until the flag is raised at
    // the end of this function.
    RemoteConfigManager::setFirebaseUpQuery([] { return isNetworkInitialized<FirebaseAnalyticsNetwork>(); });
    n.firebase = std::make_shared<FirebaseAnalyticsNetwork>();
    n.adjust = std::make_shared<AdjustAnalyticsNetwork>();
    n.appMetrica = std::make_shared<AppMetricaAnalyticsNetwork>();
    n.taichi = std::make_shared<FirebaseTaichiCampaign>();
    // Only networks in this list are started by the loop below and searched by
    // isNetworkInitialized().
    n.InitializableNetworks = {n.firebase.get(), n.adjust.get()};
    n.EventsNetworks = {n.appMetrica.get()};
    n.RevenueNetworks = {n.firebase.get(), n.taichi.get(), n.adjust.get(), n.appMetrica.get()};
    for (IAnalyticsInitialization* network : n.InitializableNetworks) network->initialize();
    // The release store pairs with the acquire load in initialized(): a thread that sees true also
    // sees the filled lists.
    gInitialized.store(true, std::memory_order_release);
}

bool AnalyticsManager::initialized() { return gInitialized.load(std::memory_order_acquire); }

void AnalyticsManager::sendAppMetricaEvent(const std::string& eventName, const std::vector<std::string>& parameters) {
    if (!initialized() || gNetworks.EventsNetworks.empty()) return;
    gNetworks.EventsNetworks.front()->sendEvent(eventName, parameters);
}

void AnalyticsManager::reportAdRevenue(const AdRevenueInfo& adRevenueInfo) {
    if (!initialized()) return;
    for (IAnalyticsAdRevenueService* network : gNetworks.RevenueNetworks) network->reportAdRevenue(adRevenueInfo);
}

const std::vector<IAnalyticsInitialization*>& AnalyticsManager::initializableNetworks() {
    return gNetworks.InitializableNetworks;
}

void AnalyticsManager::dispose() {
    // The flag goes down before the lists are emptied, so a report that begins afterwards stops at
    // its check. initialize() can then build everything anew.
    gInitialized = false;
    gNetworks = Networks{};
}

}  // namespace monetization
