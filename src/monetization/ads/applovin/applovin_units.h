#pragma once
// The AppLovin MAX network: its service and its five units over the MAX SDK, which names
// everything by ad-unit id; the units subscribe to MAX's per-format event streams once,
// when initialised. Every paid event is an AdRevenueInfo for analytics (platform
// "AppLovin", the source and unit MAX reports, "USD").
//
// Contract
// - The units' operations run on the main thread; their event handlers on MAX's thread.
//   The callers' completion and reward callbacks, the retries (delayed actions) and a
//   click's app-open guard reach the main thread through the dispatcher; the facade
//   notifications and the banner walks run on MAX's thread.
// - A unit must outlive the SDK's callbacks to it: stop the SDK (which drops its
//   subscribers) before destroying units.
#include "monetization/ads/ad_network_controller.h"
#include "monetization/ads/ad_unit.h"
#include "platform/sdk/applovin.h"

namespace monetization {

class AdNetworkAppLovin : public IAdNetworkService {
public:
    void initialize(const std::string& appID, std::function<void()> onInitialized) override;

private:
    std::function<void()> callback;
};

class ApplovinInterstitial : public IntersitialAdUnit {
public:
    static constexpr std::string_view kTypeName = "ApplovinInterstitial";
    std::string_view className() const override { return kTypeName; }
    void initialize(const std::string& id) override;
    void loadInterstitial() override;
    bool hasInterstitial(bool doRequest) override;
    void showInterstitial(const std::string& placementName, std::function<void()> onRewardedCallback) override;

    // Seconds before the next load after `failures` failures in a row: 2, 4, ... 64 at most.
    static float retryDelay(int failures);

private:
    std::atomic<int> retryAttempt{0};
};

class ApplovinRewarded : public RewardedAdUnit {
public:
    static constexpr std::string_view kTypeName = "ApplovinRewarded";
    std::string_view className() const override { return kTypeName; }
    void initialize(const std::string& id) override;
    void loadRewarded() override;
    bool hasRewarded(bool doRequest) override;
    void showRewarded(const std::string& placementName, std::function<void()> onRewardedCallback) override;

private:
    std::atomic<bool> requestAdOnFail{true};
};

class ApplovinAppopen : public AppOpenAdUnit {
public:
    static constexpr std::string_view kTypeName = "ApplovinAppopen";
    std::string_view className() const override { return kTypeName; }
    void initialize(const std::string& id) override;
    void loadAppOpen() override;
    bool hasAppOpen(bool doRequest) override;
    void showAppOpen(const std::string& placementName) override;
};

class ApplovinBanner : public BannerAdUnit {
public:
    static constexpr std::string_view kTypeName = "ApplovinBanner";
    std::string_view className() const override { return kTypeName; }
    void initialize(const std::string& id) override;
    bool hasBanner() override;
    void showBanner() override;
    void hideBanner() override;
    void destroyBanner() override;

protected:
    void loadBanner() override;

private:
    void loaded();
    void loadFailed(const lq::applovin::ErrorInfo& error);

    std::atomic<bool> isCreated{false};
};

class ApplovinMRec : public MRecAdUnit {
public:
    static constexpr std::string_view kTypeName = "ApplovinMRec";
    std::string_view className() const override { return kTypeName; }
    void initialize(const std::string& id) override;
    bool hasMRec() override;
    void showMRec() override;
    void mrecPosition(BannerPosition position) override;
    void mrecPositionStore(BannerPosition position) override;
    void hideMRec() override;
    void loadMRec() override;
    void destroyMRec() override;

    static inline std::atomic<BannerPosition> StorePosition{BannerPosition::Top};

private:
    std::atomic<bool> isCreated{false};
    std::atomic<lq::applovin::AdViewPosition> MrecPosMax{lq::applovin::AdViewPosition::BottomCenter};
};

// MAX's view position for a banner position; values outside the enumeration give
// bottom-center.
lq::applovin::AdViewPosition maxPosition(BannerPosition position);

}  // namespace monetization
