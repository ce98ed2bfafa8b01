#pragma once
// The runtime's analytics: events to AppMetrica, ad revenue to Firebase, the revenue
// campaign, Adjust and AppMetrica, and whether a network is up.
//
// Contract
// - initialize() once, on the main thread, when the privacy policy is accepted and the
//   device is online; later calls do nothing. Until it has run, events and revenue are
//   dropped and no network reads as initialised.
// - sendAppMetricaEvent on the main thread; reportAdRevenue and isNetworkInitialized from
//   any thread (the ad SDKs report revenue from their own threads).
// - dispose() forgets the networks (tests; the process end).
#include <memory>
#include <string>
#include <vector>

#include "monetization/analytics/analytics_services.h"

namespace monetization {

class AppMetricaAnalyticsNetwork;

class AnalyticsManager {
public:
    static void initialize();
    static bool initialized();
    static void sendAppMetricaEvent(const std::string& eventName, const std::vector<std::string>& parameters);
    static void reportAdRevenue(const AdRevenueInfo& adRevenueInfo);
    template <class T> static bool isNetworkInitialized() {
        if (!initialized()) return false;
        for (IAnalyticsInitialization* network : initializableNetworks())
            if (dynamic_cast<T*>(network)) return network->isInitialized();
        return false;
    }
    static void dispose();

private:
    static const std::vector<IAnalyticsInitialization*>& initializableNetworks();
};

}  // namespace monetization
