#pragma once
// Ad revenue on its way to analytics. Until the analytics networks are reached, every
// report is kept for the run and written to the log, so that the ad units' reports can be
// checked.
//
// Contract: reportAdRevenue from any thread (the ad SDKs' threads call it).
#include <vector>

#include "monetization/ads/ad_revenue_info.h"

namespace monetization {

class AnalyticsManager {
public:
    static void reportAdRevenue(const AdRevenueInfo& info);
    // Every report so far, oldest first; clear() forgets them (tests).
    static std::vector<AdRevenueInfo> reported();
    static void clear();
};

}  // namespace monetization
