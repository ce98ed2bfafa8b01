#pragma once
// Adjust as an analytics network: started with the token of "Configurations/AdjustToken";
// its attributions go on to AppMetrica; revenue becomes an Adjust ad-revenue record.
//
// Contract: initialize() on the main thread; reportAdRevenue from any thread, dropped
// until initialised.
#include <atomic>

#include "monetization/analytics/analytics_services.h"

namespace monetization {

class AdjustAnalyticsNetwork : public IAnalyticsInitialization, public IAnalyticsAdRevenueService {
public:
    void initialize() override;
    bool isInitialized() const override { return isInitialized_.load(); }
    void reportAdRevenue(const AdRevenueInfo& info) override;

private:
    std::atomic<bool> isInitialized_{false};
};

}  // namespace monetization
