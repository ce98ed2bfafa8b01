#pragma once
// One ad unit: one ad-unit id of one network and one format. The five format classes are
// what the ads facade asks for; each network implements them (AdMob, AppLovin MAX).
//
// Contract
// - Main thread, except the units' SDK event handlers, which run on the SDK's thread (the
//   flags they share with the main thread are atomic).
// - adUnitId is empty until initialize(id); a unit without an id answers its availability
//   queries with false.
// - `doRequest` in the has* queries asks the unit to start a load when it has nothing ready.
// - kTypeName names the class in log lines; a concrete unit shadows it with its own name.
#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "monetization/ads/ad_format.h"
#include "monetization/ads/ad_units_configuration.h"
#include "monetization/ads/once_action.h"

namespace monetization {

class AdUnit {
public:
    virtual ~AdUnit() = default;
    virtual void initialize(const std::string& id) = 0;
    virtual AdFormat adType() const = 0;
    // The concrete class's name, for log lines ("ApplovinBanner").
    virtual std::string_view className() const { return "AdUnit"; }
    bool isAdUnitEmpty() const { return adUnitId.empty(); }

protected:
    // `f` for the main thread's queues (dispatcher, delayed actions): dropped when the unit
    // is gone by the time it runs.
    template <class F>
    std::function<void()> whileAlive(F f) const {
        return [alive = std::weak_ptr<const char>(alive_), f = std::move(f)] {
            if (alive.lock()) f();
        };
    }

    std::string adUnitId;

private:
    std::shared_ptr<const char> alive_ = std::make_shared<const char>();
};

class AppOpenAdUnit : public AdUnit {
public:
    static constexpr std::string_view kTypeName = "AppOpenAdUnit";
    AdFormat adType() const override { return AdFormat::AppOpen; }
    virtual void loadAppOpen() = 0;
    virtual void showAppOpen(const std::string& placementName) = 0;
    virtual bool hasAppOpen(bool doRequest) = 0;
    void showAppopenOnLoad(bool value) { showAppOpenOnLoad = value; }

protected:
    std::string placementName;
    std::atomic<bool> isAppOpenVisible{false};
    std::atomic<bool> showAppOpenOnLoad{false};
};

class BannerAdUnit : public AdUnit {
public:
    static constexpr std::string_view kTypeName = "BannerAdUnit";
    AdFormat adType() const override { return AdFormat::Banner; }
    virtual bool hasBanner() = 0;
    virtual void showBanner() = 0;
    virtual void hideBanner() = 0;
    virtual void destroyBanner() = 0;
    void setBannerPosition(const AdUnitsConfiguration::BannerInfo& info) { bannerInfo = info; }
    int getPriority() const { return bannerPriority; }

    std::atomic<bool> IsTopPriority{false};

protected:
    virtual void loadBanner() = 0;

    std::atomic<bool> isLoaded{false};
    std::atomic<bool> bannerStatus{false};  // the facade wants this banner visible
    std::atomic<int> bannerPriority{0};
    AdUnitsConfiguration::BannerInfo bannerInfo;
};

class IntersitialAdUnit : public AdUnit {
public:
    static constexpr std::string_view kTypeName = "IntersitialAdUnit";
    AdFormat adType() const override { return AdFormat::Interstitial; }
    virtual void loadInterstitial() = 0;
    // `onRewardedCallback` runs on the main thread when the ad has closed.
    virtual void showInterstitial(const std::string& placementName, std::function<void()> onRewardedCallback) = 0;
    virtual bool hasInterstitial(bool doRequest) = 0;

protected:
    std::string placementName;
    OnceSlot onInterComplete;  // the last shown ad's completion, run once
};

class MRecAdUnit : public AdUnit {
public:
    static constexpr std::string_view kTypeName = "MRecAdUnit";
    AdFormat adType() const override { return AdFormat::MRec; }
    virtual bool hasMRec() = 0;
    virtual void showMRec() = 0;
    virtual void mrecPosition(BannerPosition position) = 0;
    virtual void mrecPositionStore(BannerPosition position) = 0;
    virtual void hideMRec() = 0;
    virtual void loadMRec() = 0;
    virtual void destroyMRec() = 0;
    void setMRecPosition(const AdUnitsConfiguration::BannerInfo& info) { bannerInfo = info; }

protected:
    std::atomic<bool> isLoaded{false};
    AdUnitsConfiguration::BannerInfo bannerInfo;
};

class RewardedAdUnit : public AdUnit {
public:
    static constexpr std::string_view kTypeName = "RewardedAdUnit";
    AdFormat adType() const override { return AdFormat::Rewarded; }
    virtual void loadRewarded() = 0;
    // `onRewardedCallback` runs on the main thread when the reward is earned.
    virtual void showRewarded(const std::string& placementName, std::function<void()> onRewardedCallback) = 0;
    virtual bool hasRewarded(bool doRequest) = 0;

protected:
    std::string placementName;
    OnceSlot onRewardComplete;  // the last shown ad's reward, paid once
};

}  // namespace monetization
