#pragma once
// The AdMob network: its service and its four units over the Google Mobile Ads SDK. Every
// request comes from MonetizationConstants::createAdRequest ("npa"); every paid event is an
// AdRevenueInfo for analytics (platform "Admob", source "Admob_Native", the micros as
// single-precision dollars).
//
// Contract
// - The units' operations run on the main thread; their SDK event handlers on AdMob's
//   thread. The callers' completion and reward callbacks, the 3-second hand-over and a
//   click's app-open guard reach the main thread through the dispatcher (and the delayed
//   actions); the facade notifications and the banner walks run on AdMob's thread.
// - A unit must outlive the SDK's callbacks to it: stop the SDK before destroying units.
#include <memory>
#include <mutex>

#include "monetization/ads/ad_network_controller.h"
#include "monetization/ads/ad_unit.h"
#include "platform/sdk/admob.h"

namespace monetization {

// A shared SDK object set and read on more than one thread.
template <class T>
class SharedSlot {
public:
    std::shared_ptr<T> get() const {
        std::lock_guard lock(mutex_);
        return value_;
    }
    std::shared_ptr<T> exchange(std::shared_ptr<T> value) {
        std::lock_guard lock(mutex_);
        std::swap(value, value_);
        return value;
    }

private:
    mutable std::mutex mutex_;
    std::shared_ptr<T> value_;
};

class AdNetworkAdmob : public IAdNetworkService {
public:
    void initialize(const std::string& appID, std::function<void()> onInitialized) override;

private:
    std::function<void()> callback;
};

class AdmobInterstitial : public IntersitialAdUnit {
public:
    static constexpr std::string_view kTypeName = "AdmobInterstitial";
    std::string_view className() const override { return kTypeName; }
    void initialize(const std::string& id) override;
    void loadInterstitial() override;
    bool hasInterstitial(bool doRequest) override;
    void showInterstitial(const std::string& placementName, std::function<void()> onRewardedCallback) override;

private:
    SharedSlot<lq::admob::InterstitialAd> interstitialAd;
};

class AdmobRewarded : public RewardedAdUnit {
public:
    static constexpr std::string_view kTypeName = "AdmobRewarded";
    std::string_view className() const override { return kTypeName; }
    void initialize(const std::string& id) override;
    void loadRewarded() override;
    bool hasRewarded(bool doRequest) override;
    void showRewarded(const std::string& placementName, std::function<void()> onRewardedCallback) override;

private:
    SharedSlot<lq::admob::RewardedAd> rewardedAd;
};

class AdmobAppOpen : public AppOpenAdUnit {
public:
    static constexpr std::string_view kTypeName = "AdmobAppOpen";
    std::string_view className() const override { return kTypeName; }
    void initialize(const std::string& id) override;
    void loadAppOpen() override;
    bool hasAppOpen(bool doRequest) override;
    void showAppOpen(const std::string& placementName) override;

private:
    void loaded(std::shared_ptr<lq::admob::AppOpenAd> ad);
    void destroy();

    std::atomic<bool> isLoadingAd{false};
    SharedSlot<lq::admob::AppOpenAd> appOpenAd;
};

class AdmobCollapsibleBanner : public BannerAdUnit {
public:
    static constexpr std::string_view kTypeName = "AdmobCollapsibleBanner";
    std::string_view className() const override { return kTypeName; }
    AdFormat adType() const override { return AdFormat::CollapsibleBanner; }
    void initialize(const std::string& id) override;
    bool hasBanner() override;
    void showBanner() override;
    void hideBanner() override;
    void destroyBanner() override;

protected:
    void loadBanner() override;

private:
    void loaded();
    void loadFailed(const lq::admob::AdError& error);
    void closedFullScreen();
    void hideBannerWithDelay();
    void scheduleHideBannerWithDelay();

    SharedSlot<lq::admob::BannerView> bannerView;
    std::atomic<bool> isCollapsible{false};
    std::atomic<bool> bannerFlag{false};
};

// AdMob's position for a banner position; values outside the enumeration give bottom.
lq::admob::AdPosition admobPosition(BannerPosition position);

}  // namespace monetization
