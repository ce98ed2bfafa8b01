/*
 * Exposes a placement name and a call list to the scene, and runs the list in order when the ad's
 * reward callback fires.
 */
#include "monetization/ads/RewardedAdAdapter.h"

#include "monetization/ads/ads_manager.h"
#include "platform/ref.h"

namespace monetization {

void RewardedAdAdapter::describe(lq::TypeBuilder<RewardedAdAdapter>& t) {
    t.field("PlacementName", &RewardedAdAdapter::PlacementName)
        .field("OnRewardComplete", &RewardedAdAdapter::OnRewardComplete)
        .handler("CallRewardedAd", &RewardedAdAdapter::CallRewardedAd);
}

void RewardedAdAdapter::CallRewardedAd() {
    // Holds a Ref instead of a bare this, since the component may be gone when the callback runs.
    AdsManager::showRewarded(PlacementName, [self = lq::Ref<RewardedAdAdapter>(this)] {
        RewardedAdAdapter* adapter = self.get();
        if (!adapter) return;
        for (const lq::PersistentCall& call : adapter->OnRewardComplete) call.invoke("RewardedAdAdapter");
    });
}

}  // namespace monetization
