#pragma once
// The ads subsystem's static heart: builds the two networks (AppLovin MAX first, AdMob
// second), chooses the network that serves each request and applies the pacing: the gap
// between interstitials, the app-open guard after other full-screen ads, the banners'
// priority with the hand-over from AdMob's collapsible banner to MAX's banner, and banner
// and MREC visibility remembered around an app-open ad.
//
// Contract
// - Main thread, except what the units call from their SDK's thread: the facade
//   notifications, hideAllBannersExcept, showBanner and hideBanner (the banner hand-over),
//   resumeAllBanners, extendAppOpenTime on a click, MRecStatus. The network list is fixed
//   at initialize(), so walking it from an SDK thread is safe.
// - Before initialize() there are no networks: banner and MREC requests only record their
//   status, showInterstitial only logs its readiness line, showAppOpen only pushes its
//   timer, showRewarded shows one of its toasts; no callback of the caller ever runs.
// - The callers' completion and reward callbacks run on the main thread, at most once per
//   shown ad whatever the SDK repeats: a completion after the interstitial closed, a reward
//   when the rewarded ad's reward was earned (after its close too); never for an ad closed
//   without its reward, nor for an ad that was not shown.
// - The game clock is lq::Time::time().
#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "monetization/ads/ad_network_controller.h"
#include "monetization/ads/ad_units_configuration.h"

namespace monetization {

class AdsManager {
public:
    // Set by the game or the runtime before the networks start; raised on whichever thread
    // the ad event came from. Empty: nobody listens.
    static inline std::function<void()> OnFullScreenAdShown;
    static inline std::function<void()> OnFullScreenAdHide;
    static inline std::function<void()> OnAppOpenAdHide;
    static inline std::function<void()> RewardAdClosed;
    // Asks the game's own pacing to push its interstitial timers back for every game, with no
    // exclusions; empty: the game has none.
    static inline std::function<void()> ExtendInterstitialTimeForAll;

    static inline bool TestAds = false;
    static inline std::atomic<bool> MRecStatus{false};
    static constexpr int NextAppOpenDelay = 1;  // seconds

    static void initialize(const AdUnitsConfiguration& adUnits);

    static void showBanner();
    static void hideBanner();
    static void destroyBanner();
    static void hideAllBannersExcept(const BannerAdUnit* ignoreBanner);
    static void showMRec(BannerPosition bannerPosition);
    static void hideMRec();
    static void destroyMRec();
    static void hideAllBanners();
    static void resumeAllBanners();

    // `onRewardedCallback` runs on the main thread after the ad closed; never when none is shown.
    static void showInterstitial(const std::string& placementName, std::function<void()> onRewardedCallback);
    static bool readyForNextInterstitial();
    static void extendInterstitialTime();
    // `userReward` runs on the main thread once the reward is earned.
    static void showRewarded(const std::string& placementName, std::function<void()> userReward);

    static void showAppOpenOnLoad(bool value);
    static void extendAppOpenTime();
    static void showAppOpen();

    // The network list (index 0 MAX, 1 AdMob), empty before initialize().
    static const std::vector<std::unique_ptr<AdNetworkController>>& adNetworks();
    // Back to the state before initialize() (tests); the SDKs' threads must be stopped.
    static void reset();

    // What the game asked for, oldest first, kept so that callers can be checked;
    // clearRequests empties both lists.
    struct InterstitialRequest {
        std::string placementName;
        bool hasCallback = false;
    };
    struct RewardedRequest {
        std::string placementName;
        std::function<void()> onRewarded;  // kept so that a test can play the network's grant
    };
    static const std::vector<InterstitialRequest>& interstitialRequests();
    static const std::vector<RewardedRequest>& rewardedRequests();
    static void clearRequests();
};

}  // namespace monetization
