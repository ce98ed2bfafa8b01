#pragma once
// The kinds of analytics network: those that start, take events, take ad revenue.
//
// Contract: initialize() and isInitialized() on the main thread; reportAdRevenue from any
// thread (the ad SDKs report paid impressions from their own threads).
#include "monetization/ads/ad_revenue_info.h"

namespace monetization {

class IAnalyticsInitialization {
public:
    virtual ~IAnalyticsInitialization() = default;
    virtual void initialize() = 0;
    virtual bool isInitialized() const = 0;
};

class IAnalyticsEventsService {
public:
    virtual ~IAnalyticsEventsService() = default;
};

class IAnalyticsAdRevenueService {
public:
    virtual ~IAnalyticsAdRevenueService() = default;
    virtual void reportAdRevenue(const AdRevenueInfo& adRevenueInfo) = 0;
};

}  // namespace monetization
