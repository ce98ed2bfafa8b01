#include "monetization/ads/ads_manager.h"

namespace monetization {
namespace {

std::vector<AdsManager::InterstitialRequest>& requests() {
    static std::vector<AdsManager::InterstitialRequest> all;
    return all;
}

}  // namespace

void AdsManager::showInterstitial(const std::string& placementName,
                                  std::function<void()> onRewardedCallback) {
    requests().push_back({placementName, static_cast<bool>(onRewardedCallback)});
}

const std::vector<AdsManager::InterstitialRequest>& AdsManager::interstitialRequests() { return requests(); }

void AdsManager::clearRequests() { requests().clear(); }

}  // namespace monetization
