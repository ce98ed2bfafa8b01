#pragma once
// Firebase Analytics as an analytics network: starting it checks Firebase's dependencies,
// switches collection on and starts the remote configuration; revenue becomes the Firebase
// event "ad_impression".
//
// Contract
// - Owned by a shared_ptr. initialize() on the main thread; the dependency answer is taken on the main thread
//   (through ThreadDispatcher); an answer arriving after the network is gone is dropped.
//   Unavailable dependencies leave the network down for good.
// - isInitialized() from any thread.
#include <atomic>
#include <memory>

#include "monetization/analytics/analytics_services.h"

namespace monetization {

class FirebaseAnalyticsNetwork : public IAnalyticsInitialization,
                                 public IAnalyticsEventsService,
                                 public IAnalyticsAdRevenueService,
                                 public std::enable_shared_from_this<FirebaseAnalyticsNetwork> {
public:
    void initialize() override;
    bool isInitialized() const override { return isInitialized_.load(); }
    // Only once initialised; before, the record is dropped.
    void reportAdRevenue(const AdRevenueInfo& info) override;

private:
    void onDependencies(bool available);
    std::atomic<bool> isInitialized_{false};
};

}  // namespace monetization
