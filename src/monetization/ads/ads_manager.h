#pragma once
// The ads subsystem's static entry: the full-screen notification the game raises, and
// interstitial requests.
//
// First, minimal version: no ad network is built yet, so every request behaves as the full
// manager does before its networks start: nothing is shown and no callback of the caller
// ever runs. Each request is recorded (interstitialRequests) so that callers can be checked.
// Not implemented yet: networks, pacing, rewarded, banners, MREC, app-open ads.
//
// Contract: main thread only.
#include <functional>
#include <string>
#include <vector>

namespace monetization {

class AdsManager {
public:
    struct InterstitialRequest {
        std::string placementName;
        bool hasCallback = false;
    };
    struct RewardedRequest {
        std::string placementName;
        std::function<void()> onRewarded;  // kept so that a test can play the network's grant
    };

    // Raised by the game just before it asks for an interstitial; empty when nobody listens.
    static inline std::function<void()> OnFullScreenAdShown;

    // `onRewardedCallback` would run on the main thread after the ad closes; with no network
    // it never runs.
    static void showInterstitial(const std::string& placementName, std::function<void()> onRewardedCallback);

    // `onRewarded` would run on the main thread once the video was watched to the end; with
    // no network it never runs.
    static void showRewarded(std::function<void()> onRewarded, const std::string& placementName);

    // Every request of the run, oldest first; clearRequests empties both lists.
    static const std::vector<InterstitialRequest>& interstitialRequests();
    static const std::vector<RewardedRequest>& rewardedRequests();
    static void clearRequests();
};

}  // namespace monetization
