#pragma once
// AppMetrica as an analytics network: activated at launch from
// "Configurations/AppMetricaSettings"; takes the runtime's events as a name plus nested JSON
// text, and ad revenue.
//
// Contract: activate() and sendEvent() on the main thread (the event text builder is
// shared); reportAdRevenue from any thread.
#include <string>
#include <vector>

#include "monetization/analytics/analytics_services.h"

namespace monetization {

class AppMetricaAnalyticsNetwork : public IAnalyticsEventsService, public IAnalyticsAdRevenueService {
public:
    static constexpr const char* kRuntimeVersion = "5.0.1";

    static void activate();
    // An empty parameter list is dropped with one warning line.
    void sendEvent(const std::string& eventName, const std::vector<std::string>& parameters);
    void reportAdRevenue(const AdRevenueInfo& info) override;

    // ("a", "b", "c") -> {"a":{"b":"c"}}: every parameter but the last opens an object
    // member, the last is a quoted value. Texts go in as they are, unescaped.
    static std::string getJsonFromParams(const std::vector<std::string>& parameters);
};

}  // namespace monetization
