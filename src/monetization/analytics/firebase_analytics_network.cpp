/*
 * Brings Firebase up in steps and turns ad revenue into Firebase events. initialize() starts the
 * dependency check, whose answer is queued to the main thread and lands in onDependencies(); that
 * method does the real start and raises the atomic flag which reportAdRevenue() tests first.
 */
#include "monetization/analytics/firebase_analytics_network.h"

#include "monetization/remoteconfig/remote_config_manager.h"
#include "monetization/runtime/dispatcher.h"
#include "monetization/runtime/logger.h"
#include "platform/sdk/firebase_analytics.h"

namespace monetization {

void FirebaseAnalyticsNetwork::initialize() {
    Message::log(Tag::Firebase, "KVO_FirebaseAnalyticsInitializing...");
    // Calling this again takes the network down until the new answer arrives, and revenue reported
    // in between is dropped.
    isInitialized_ = false;
    // The pending check holds only a weak reference, so it does not prolong the network's life.
    // The lock is taken inside the queued task, just before the object is used.
    std::weak_ptr<FirebaseAnalyticsNetwork> self = weak_from_this();
    lq::firebase::App::checkAndFixDependenciesAsync([self](lq::firebase::DependencyStatus status) {
        const bool available = status == lq::firebase::DependencyStatus::Available;
        ThreadDispatcher::enqueue([self, available] {
            if (auto network = self.lock()) network->onDependencies(available);
        });
    });
}

void FirebaseAnalyticsNetwork::onDependencies(bool available) {
    if (!available) return;
    Message::log(Tag::Firebase, "KVO_Successfully initialized");
    lq::firebase::FirebaseAnalytics::setAnalyticsCollectionEnabled(true);
    Message::log(Tag::Firebase, "KVO_Analytics collection enabled");
    RemoteConfigManager::initialize();
    // Raised last, so a thread that reads true knows that collection was switched on and the
    // remote configuration was started before it.
    isInitialized_ = true;
    Message::log(Tag::Firebase, "KVO_Initialized");
}

void FirebaseAnalyticsNetwork::reportAdRevenue(const AdRevenueInfo& info) {
    if (!isInitialized()) return;
    lq::firebase::FirebaseAnalytics::logEvent("ad_impression", {
                                                                   {"ad_platform", info.Platform},
                                                                   {"ad_source", info.AdSource},
                                                                   {"ad_unit_name", info.AdUnitName},
                                                                   {"ad_format", std::string(adFormatName(info.AdFormat))},
                                                                   {"value", info.Revenue},
                                                                   {"currency", info.Currency},
                                                                   {"ad_placement", info.AdPlacement},
                                                               });
}

}  // namespace monetization
