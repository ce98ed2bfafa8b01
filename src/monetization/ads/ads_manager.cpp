/*
 * Keeps ad requests in two lists, one per kind, which the show calls fill and the accessors
 * expose. Both are function-local statics, created on first use.
 */
#include "monetization/ads/ads_manager.h"

#include <utility>

namespace monetization {
namespace {

std::vector<AdsManager::InterstitialRequest>& requests() {
    static std::vector<AdsManager::InterstitialRequest> all;
    return all;
}

std::vector<AdsManager::RewardedRequest>& rewarded() {
    static std::vector<AdsManager::RewardedRequest> all;
    return all;
}

}  // namespace

void AdsManager::showInterstitial(const std::string& placementName,
                                  std::function<void()> onRewardedCallback) {
    // Only whether a callback was given is kept; the callable itself is dropped.
    requests().push_back({placementName, static_cast<bool>(onRewardedCallback)});
}

void AdsManager::showRewarded(std::function<void()> onRewarded, const std::string& placementName) {
    // The stored callback keeps its captures alive until clearRequests.
    rewarded().push_back({placementName, std::move(onRewarded)});
}

// This is the live list, not a copy: a later request can reallocate it and invalidate references
// to its elements.
const std::vector<AdsManager::InterstitialRequest>& AdsManager::interstitialRequests() { return requests(); }

const std::vector<AdsManager::RewardedRequest>& AdsManager::rewardedRequests() { return rewarded(); }

void AdsManager::clearRequests() {
    requests().clear();
    rewarded().clear();
}

}  // namespace monetization
