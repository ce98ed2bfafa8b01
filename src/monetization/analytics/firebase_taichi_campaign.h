#pragma once
// The revenue-threshold campaign on Firebase: ad revenue is summed across launches in the
// preferences ("revenue_add"); each time the sum reaches the remote threshold
// ("revenue_maxValue", 0.14 when the game registers none) one "custom_ad_impression" with
// the whole sum goes to Firebase and to AppMetrica, and the sum starts again from 0.
// Remote "Taichi_Enabled" false switches it off.
//
// Contract: owned by a shared_ptr. reportAdRevenue from any thread; the counting itself runs on the main thread
// (ThreadDispatcher), since it reads the preferences and remote values. A revenue that
// arrives while Firebase is not up is not counted.
#include <memory>

#include "monetization/analytics/analytics_services.h"

namespace monetization {

class FirebaseTaichiCampaign : public IAnalyticsAdRevenueService,
                               public std::enable_shared_from_this<FirebaseTaichiCampaign> {
public:
    static constexpr const char* kRevenueKey = "revenue_add";
    static constexpr const char* kEnabledKey = "Taichi_Enabled";
    static constexpr const char* kThresholdKey = "revenue_maxValue";
    static constexpr double kDefaultThreshold = 0.14;

    void reportAdRevenue(const AdRevenueInfo& info) override;
    // The counting, on the main thread.
    void count(double revenue);

    double custom_revenue = 0;            // the stored total last read
    double currentAccumulatedRevenue = 0;
    bool firebaseInitialized = false;     // cached once true
};

}  // namespace monetization
