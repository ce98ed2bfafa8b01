// Index: Shared, AdNetworkAppLovin, ApplovinInterstitial, ApplovinRewarded, ApplovinAppopen,
// ApplovinBanner, ApplovinMRec.
#include "monetization/ads/applovin/applovin_units.h"

#include <algorithm>
#include <cmath>

#include "monetization/ads/ads_manager.h"
#include "monetization/analytics/analytics_manager.h"
#include "monetization/remoteconfig/remote_config_manager.h"
#include "monetization/runtime/constants.h"
#include "monetization/runtime/delayed_actions.h"
#include "monetization/runtime/logger.h"
#include "platform/device.h"

namespace monetization {

namespace max = lq::applovin;
using max::MaxSdk;
using max::MaxSdkCallbacks;

// ---------------------------------------------------------------- Shared

namespace {

// Rewarded loads wait this fixed time before their retry, whereas interstitial loads use the
// growing retryDelay().
constexpr float kRewardedRetrySeconds = 2;
// The check against this limit is inclusive: a device reporting 2048 is turned away, one reporting
// 2049 is not.
constexpr int kMaxMemoryMbDisabled = 2048;

// All five units send their paid events through here. It runs on the SDK's thread, which
// reportAdRevenue() accepts, so nothing is queued.
void reportRevenue(AdFormat format, const max::AdInfo& info, const std::string& placement) {
    AnalyticsManager::reportAdRevenue(
        {format, "AppLovin", info.networkName, info.adUnitIdentifier, "USD", info.revenue, placement});
}

// Calling an empty std::function throws std::bad_function_call, so a notification that is not set
// is skipped. The call is direct: the listener runs on the thread that raised it.
void raise(const std::function<void()>& notification) {
    if (notification) notification();
}

void extendAppOpenTimeOnMainThread() { ThreadDispatcher::enqueue(&AdsManager::extendAppOpenTime); }

// Delayed actions are the main thread's: the SDK's thread hands them over.
void retryOnMainThread(std::function<void()> load, float seconds) {
    // The delay is registered only when the main thread picks this task up, so the wait counts
    // from then and not from the moment of the failure.
    ThreadDispatcher::enqueue([load = std::move(load), seconds] { DelayedActionManager::add(load, seconds, true); });
}

}  // namespace

// The switch has no default case, so compilers that warn about unhandled enumerators will point
// here when a BannerPosition is added.
max::AdViewPosition maxPosition(BannerPosition position) {
    switch (position) {
        case BannerPosition::Top: return max::AdViewPosition::TopCenter;
        case BannerPosition::TopLeft: return max::AdViewPosition::TopLeft;
        case BannerPosition::TopRight: return max::AdViewPosition::TopRight;
        case BannerPosition::Bottom: return max::AdViewPosition::BottomCenter;
        case BannerPosition::BottomLeft: return max::AdViewPosition::BottomLeft;
        case BannerPosition::BottomRight: return max::AdViewPosition::BottomRight;
        case BannerPosition::Center: return max::AdViewPosition::Centered;
    }
    return max::AdViewPosition::BottomCenter;
}

// ---------------------------------------------------------------- AdNetworkAppLovin

void AdNetworkAppLovin::initialize(const std::string&, std::function<void()> onInitialized) {
    // Both conditions must hold: the remote switch is on and memory is within the limit. The
    // return then leaves MAX unstarted and onInitialized uncalled.
    if (RemoteConfigManager::configuration().DisableMaxOn2GBDevices &&
        lq::Application::systemMemorySize() <= kMaxMemoryMbDisabled) {
        Message::logWarning(Tag::Applovin, "Failed to initialize MAX because 2GB devices are disabled via remote config!");
        return;
    }
    callback = std::move(onInitialized);
    Message::log(Tag::Applovin, "KVO_ApplovingInitializing...");
    // Test devices are registered before initializeSdk(), and only if the device yields an
    // advertising ID.
    if (AdsManager::TestAds)
        if (auto id = MonetizationConstants::getAdvertisingID()) MaxSdk::setTestDeviceAdvertisingIdentifiers({*id});
    // Subscribing comes before initializeSdk() so that the event cannot be missed. The lambda
    // keeps its own copy of the callback and does not touch this object when it runs.
    MaxSdkCallbacks::OnSdkInitializedEvent.subscribe([done = callback](const max::SdkConfiguration&) {
        if (done) done();
        Message::log(Tag::Applovin, "KVO_ApplovingSuccessfully Initialized");
    });
    // Events are asked for off the main thread. The handlers below therefore share atomics with
    // the main thread and pass retries and click handling to the dispatcher.
    MaxSdk::invokeEventsOnMainThread(false);
    MaxSdk::setVerboseLogging(MonetizationConstants::useLogs());
    MaxSdk::initializeSdk();
}

// ---------------------------------------------------------------- ApplovinInterstitial

float ApplovinInterstitial::retryDelay(int failures) { return std::pow(2.0f, float(std::min(6, failures))); }

// An empty id switches the unit off: nothing is subscribed, and later load and has calls return at
// their own id check. Handlers are in place before the first load so its result is seen. A second
// call would subscribe them again.
void ApplovinInterstitial::initialize(const std::string& id) {
    adUnitId = id;
    if (id.empty()) return;
    auto& events = MaxSdkCallbacks::Interstitial;
    // A successful load ends the run of failures, so the next failure starts again from the
    // shortest delay.
    events.OnAdLoadedEvent.subscribe([this](const std::string&, const max::AdInfo&) { retryAttempt = 0; });
    events.OnAdLoadFailedEvent.subscribe([this](const std::string&, const max::ErrorInfo&) {
        // The counter rises before the delay is computed: the first failure waits 2^1 = 2 seconds,
        // the third 2^3 = 8, and from the sixth on min() holds it at 2^6 = 64.
        retryOnMainThread(whileAlive([this] { loadInterstitial(); }), retryDelay(++retryAttempt));
    });
    // The replacement ad is requested first, then the facade is told, and last the caller's
    // completion is fired. That completion therefore marks the closing of the ad, not its display.
    events.OnAdHiddenEvent.subscribe([this](const std::string&, const max::AdInfo&) {
        loadInterstitial();
        raise(AdsManager::OnFullScreenAdHide);
        onInterComplete.fire();
    });
    events.OnAdRevenuePaidEvent.subscribe(
        [this](const std::string&, const max::AdInfo& info) { reportRevenue(AdFormat::Interstitial, info, placementName); });
    loadInterstitial();
}

void ApplovinInterstitial::loadInterstitial() {
    if (!adUnitId.empty()) MaxSdk::loadInterstitial(adUnitId);
}

bool ApplovinInterstitial::hasInterstitial(bool doRequest) {
    if (adUnitId.empty()) return false;
    const bool ready = MaxSdk::isInterstitialReady(adUnitId);
    // Loading is asynchronous, so this call still answers false; a later call can find the ad
    // ready.
    if (!ready && doRequest) loadInterstitial();
    return ready;
}

void ApplovinInterstitial::showInterstitial(const std::string& placement, std::function<void()> onRewardedCallback) {
    // Placement and callback are stored before the show call because the revenue and hidden
    // handlers read them afterwards. The next show replaces both.
    placementName = placement;
    onInterComplete.set(std::move(onRewardedCallback));
    MaxSdk::showInterstitial(adUnitId, placement);
}

// ---------------------------------------------------------------- ApplovinRewarded

void ApplovinRewarded::initialize(const std::string& id) {
    adUnitId = id;
    if (id.empty()) return;
    auto& events = MaxSdkCallbacks::Rewarded;
    // Closing the ad only requests the next one. The reward hangs on OnAdReceivedRewardEvent
    // alone, so an ad closed without that event grants nothing.
    events.OnAdHiddenEvent.subscribe([this](const std::string&, const max::AdInfo&) { loadRewarded(); });
    events.OnAdLoadFailedEvent.subscribe([this](const std::string&, const max::ErrorInfo&) {
        // The exchange lets one failure through per arming: the first failure schedules a retry,
        // and if that retry fails too, no further one is scheduled. After that, loading waits for
        // a hasRewarded(true) call.
        if (requestAdOnFail.exchange(false))
            retryOnMainThread(whileAlive([this] { loadRewarded(); }), kRewardedRetrySeconds);
    });
    events.OnAdRevenuePaidEvent.subscribe(
        [this](const std::string&, const max::AdInfo& info) { reportRevenue(AdFormat::Rewarded, info, placementName); });
    events.OnAdReceivedRewardEvent.subscribe(
        [this](const std::string&, const max::Reward&, const max::AdInfo&) { onRewardComplete.fire(); });
    loadRewarded();
}

void ApplovinRewarded::loadRewarded() {
    if (!adUnitId.empty()) MaxSdk::loadRewardedAd(adUnitId);
}

bool ApplovinRewarded::hasRewarded(bool doRequest) {
    if (adUnitId.empty()) return false;
    if (MaxSdk::isRewardedAdReady(adUnitId)) {
        // A ready ad re-arms the single retry, so a failure of the load that follows this ad is
        // retried once again.
        requestAdOnFail = true;
        return true;
    }
    if (doRequest) loadRewarded();
    return false;
}

void ApplovinRewarded::showRewarded(const std::string& placement, std::function<void()> onRewardedCallback) {
    placementName = placement;
    onRewardComplete.set(std::move(onRewardedCallback));
    MaxSdk::showRewardedAd(adUnitId, placement);
}

// ---------------------------------------------------------------- ApplovinAppopen

void ApplovinAppopen::initialize(const std::string& id) {
    adUnitId = id;
    if (id.empty()) return;
    auto& events = MaxSdkCallbacks::AppOpen;
    events.OnAdLoadedEvent.subscribe([this](const std::string&, const max::AdInfo&) {
        // This early test on the SDK's thread avoids queuing a task for each load once the
        // first-load show is done.
        if (!showAppOpenOnLoad) return;
        // The game's switch is read on the main thread.
        ThreadDispatcher::enqueue(whileAlive([this] {
            // The flag is tested again because it may have been cleared while the task waited, for
            // instance by another queued load. If the remote value is true the flag stays set, so
            // the next load asks again.
            if (!showAppOpenOnLoad || RemoteConfigManager::getRemoteValue<bool>("AdmobAppOpen").value()) return;
            showAppOpenOnLoad = false;
            showAppOpen("on_first_load");
        }));
    });
    events.OnAdHiddenEvent.subscribe([this](const std::string&, const max::AdInfo&) {
        raise(AdsManager::OnAppOpenAdHide);
        raise(AdsManager::OnFullScreenAdHide);
        // Undoes the hideAllBanners() call made in showAppOpen().
        AdsManager::resumeAllBanners();
        // This must be cleared before loadAppOpen(), which returns without a request while the ad
        // counts as visible.
        isAppOpenVisible = false;
        loadAppOpen();
    });
    events.OnAdDisplayedEvent.subscribe([this](const std::string&, const max::AdInfo&) { isAppOpenVisible = true; });
    events.OnAdRevenuePaidEvent.subscribe(
        [this](const std::string&, const max::AdInfo& info) { reportRevenue(AdFormat::AppOpen, info, placementName); });
    loadAppOpen();
}

void ApplovinAppopen::loadAppOpen() {
    if (!adUnitId.empty() && !isAppOpenVisible) MaxSdk::loadAppOpenAd(adUnitId);
}

bool ApplovinAppopen::hasAppOpen(bool doRequest) {
    // While an app-open ad is on screen the unit reports none, and doRequest starts no load
    // either.
    if (adUnitId.empty() || isAppOpenVisible) return false;
    const bool ready = MaxSdk::isAppOpenAdReady(adUnitId);
    if (!ready && doRequest) loadAppOpen();
    return ready;
}

void ApplovinAppopen::showAppOpen(const std::string& placement) {
    placementName = placement;
    AdsManager::hideAllBanners();
    MaxSdk::showAppOpenAd(adUnitId, placement);
}

// ---------------------------------------------------------------- ApplovinBanner

void ApplovinBanner::initialize(const std::string& id) {
    adUnitId = id;
    if (id.empty()) return;
    bannerPriority = 1;
    auto& events = MaxSdkCallbacks::Banner;
    events.OnAdLoadedEvent.subscribe([this](const std::string&, const max::AdInfo&) { loaded(); });
    events.OnAdLoadFailedEvent.subscribe([this](const std::string&, const max::ErrorInfo& e) { loadFailed(e); });
    // Banners are shown without a placement name, so revenue carries a fixed label and the handler
    // needs no access to the unit.
    events.OnAdRevenuePaidEvent.subscribe(
        [](const std::string&, const max::AdInfo& info) { reportRevenue(AdFormat::Banner, info, "adaptive"); });
    events.OnAdClickedEvent.subscribe([](const std::string&, const max::AdInfo&) { extendAppOpenTimeOnMainThread(); });
    loadBanner();
}

void ApplovinBanner::loadBanner() {
    // The view is created once; further calls do nothing until destroyBanner() clears isCreated.
    if (adUnitId.empty() || isCreated) return;
    MaxSdk::createBanner(adUnitId, maxPosition(bannerInfo.BannerPosition));
    // Size settings address an existing view, so they follow createBanner(), and they precede the
    // refresh start. Any size other than these two passes no setting.
    if (bannerInfo.bannerSize == BannerSize::Simple_320x50) MaxSdk::setBannerWidth(adUnitId, 320);
    if (bannerInfo.bannerSize == BannerSize::Adaptive) MaxSdk::setBannerExtraParameter(adUnitId, "adaptive_banner", "true");
    MaxSdk::startBannerAutoRefresh(adUnitId);
    Message::log(Tag::Applovin, "BANNER IS LOADING, SIZE : " + std::string(bannerSizeName(bannerInfo.bannerSize)));
    // Records that the view exists, not that it holds an ad; isLoaded tells that.
    isCreated = true;
}

bool ApplovinBanner::hasBanner() {
    if (adUnitId.empty()) return false;
    // Asking also records that a banner is wanted. The first call creates the view and returns
    // false, and when the ad arrives loaded() finds this flag set and may show it.
    bannerStatus = true;
    if (isCreated) return isLoaded;
    loadBanner();
    return false;
}

void ApplovinBanner::showBanner() {
    bannerStatus = true;
    MaxSdk::showBanner(adUnitId);
}

void ApplovinBanner::hideBanner() {
    // Cleared even when no view exists yet, so a banner that loads later stays hidden.
    bannerStatus = false;
    if (isCreated) MaxSdk::hideBanner(adUnitId);
}

void ApplovinBanner::destroyBanner() {
    if (isCreated) MaxSdk::destroyBanner(adUnitId);
    isCreated = false;
    bannerStatus = false;
}

void ApplovinBanner::loaded() {
    isLoaded = true;
    Message::log(Tag::Applovin, "BANNER IS LOADED");
    // Nobody wants a banner at the moment, so the freshly loaded view is kept off screen.
    if (!bannerStatus) return hideBanner();
    // A unit without top priority keeps its ad loaded but leaves the screen to another.
    if (!IsTopPriority) return;
    showBanner();
    AdsManager::hideAllBannersExcept(this);
}

void ApplovinBanner::loadFailed(const max::ErrorInfo& error) {
    // Cleared before the facade is called, so hasBanner() already answers false for this created
    // view if it is asked during that call.
    isLoaded = false;
    Message::logError(Tag::Applovin, "BANNER FAILED TO LOAD : " + error.message);
    // A banner is still wanted, so the choice goes back to the facade instead of being settled by
    // this unit.
    if (bannerStatus) AdsManager::showBanner();
    else hideBanner();
}

// ---------------------------------------------------------------- ApplovinMRec

void ApplovinMRec::initialize(const std::string& id) {
    adUnitId = id;
    if (id.empty()) return;
    auto& events = MaxSdkCallbacks::MRec;
    events.OnAdLoadedEvent.subscribe([this](const std::string&, const max::AdInfo&) {
        isLoaded = true;
        // Whether to show is decided by the facade's shared flag, read at each load, and not by a
        // flag of this unit.
        if (AdsManager::MRecStatus) showMRec();
        else hideMRec();
    });
    events.OnAdLoadFailedEvent.subscribe([this](const std::string&, const max::ErrorInfo&) {
        isLoaded = false;
        hideMRec();
    });
    events.OnAdRevenuePaidEvent.subscribe(
        [](const std::string&, const max::AdInfo& info) { reportRevenue(AdFormat::MRec, info, "none"); });
    events.OnAdClickedEvent.subscribe([](const std::string&, const max::AdInfo&) { extendAppOpenTimeOnMainThread(); });
    loadMRec();
}

void ApplovinMRec::loadMRec() {
    if (adUnitId.empty() || isCreated) return;
    // The view starts at the configured position. A position set before creation is overwritten
    // here, but StorePosition keeps it and showMRec() applies it.
    MrecPosMax = maxPosition(bannerInfo.MrecPosition);
    MaxSdk::createMRec(adUnitId, MrecPosMax);
    MaxSdk::startMRecAutoRefresh(adUnitId);
    isCreated = true;
}

bool ApplovinMRec::hasMRec() {
    if (adUnitId.empty()) return false;
    if (isCreated) return isLoaded;
    loadMRec();
    return false;
}

// Only remembers the position; the view moves at the next showMRec(). StorePosition is static, so
// all MRec units share it.
void ApplovinMRec::mrecPositionStore(BannerPosition position) { StorePosition = position; }

void ApplovinMRec::mrecPosition(BannerPosition position) {
    StorePosition = position;
    const max::AdViewPosition mapped = maxPosition(position);
    // Mapped positions are compared, so repeating the current one costs no SDK call.
    if (mapped == MrecPosMax) return;
    MrecPosMax = mapped;
    const std::string name(bannerPositionName(position));
    lq::log::info("KVO_" + name + "MrecPos" + name);
    if (isCreated) MaxSdk::updateMRecPosition(adUnitId, mapped);
}

void ApplovinMRec::showMRec() {
    // The stored position is applied before showing. With StorePosition at its default Top and a
    // view created at BottomCenter, the first show moves it to TopCenter.
    mrecPosition(StorePosition);
    MaxSdk::showMRec(adUnitId);
}

void ApplovinMRec::hideMRec() {
    if (isCreated) MaxSdk::hideMRec(adUnitId);
}

void ApplovinMRec::destroyMRec() {
    if (!isCreated) return;
    // Refresh is stopped while the view still exists. Clearing both flags afterwards lets
    // hasMRec() create a new view.
    MaxSdk::stopMRecAutoRefresh(adUnitId);
    MaxSdk::destroyMRec(adUnitId);
    isCreated = false;
    isLoaded = false;
}

}  // namespace monetization
