// Index: Shared, AdNetworkAdmob, AdmobInterstitial, AdmobRewarded, AdmobAppOpen,
// AdmobCollapsibleBanner.
#include "monetization/ads/admob/admob_units.h"

#include "monetization/ads/ads_manager.h"
#include "monetization/analytics/analytics_manager.h"
#include "monetization/remoteconfig/remote_config_manager.h"
#include "monetization/runtime/constants.h"
#include "monetization/runtime/delayed_actions.h"
#include "monetization/runtime/logger.h"
#include "monetization/runtime/preferences.h"

namespace monetization {

namespace admob = lq::admob;

// ---------------------------------------------------------------- Shared

namespace {

// Counted from one of two events: the close of a collapsible ad's full-screen content, or the load
// of a top-priority banner that turned out not to be collapsible.
constexpr float kHandOverSeconds = 3;  // real time from a collapse to the MAX banner

void reportRevenue(AdFormat format, const std::string& id, const admob::AdValue& value, const std::string& placement) {
    // The conversion to float comes before the division, so small amounts survive: 2500 micros
    // give 0.0025 dollars, where an integer division would give 0.
    const float dollars = static_cast<float>(value.valueMicros) / 1e6f;
    AnalyticsManager::reportAdRevenue({format, "Admob", "Admob_Native", id, "USD", dollars, placement});
}

void raise(const std::function<void()>& notification) {
    // Calling an empty std::function throws std::bad_function_call, so an unset notification is
    // skipped. A set one runs synchronously on the caller's thread.
    if (notification) notification();
}

// A click pushes the app-open guard on the main thread, where the game clock is read.
void extendAppOpenTimeOnMainThread() { ThreadDispatcher::enqueue(&AdsManager::extendAppOpenTime); }

}  // namespace

admob::AdPosition admobPosition(BannerPosition position) {
    switch (position) {
        case BannerPosition::Top: return admob::AdPosition::Top;
        case BannerPosition::TopLeft: return admob::AdPosition::TopLeft;
        case BannerPosition::TopRight: return admob::AdPosition::TopRight;
        case BannerPosition::Bottom: return admob::AdPosition::Bottom;
        case BannerPosition::BottomLeft: return admob::AdPosition::BottomLeft;
        case BannerPosition::BottomRight: return admob::AdPosition::BottomRight;
        case BannerPosition::Center: return admob::AdPosition::Center;
    }
    // The switch has no default label, so a compiler with enum-switch warnings can point at an
    // enumerator that has no case.
    return admob::AdPosition::Bottom;
}

// ---------------------------------------------------------------- AdNetworkAdmob

void AdNetworkAdmob::initialize(const std::string&, std::function<void()> onInitialized) {
    callback = std::move(onInitialized);
    admob::MobileAds::setRequestConfiguration({false, false});
    admob::MobileAds::setiOSAppPauseOnBackground(true);
    // With this off, ad events arrive on AdMob's thread. That is why the units keep their ads in
    // locked slots, use atomic flags and send main-thread work through ThreadDispatcher.
    admob::MobileAds::raiseAdEventsOnMainThread(false);
    // The handler owns a copy of the callback and does not capture this, so the SDK's answer does
    // not depend on the service object.
    admob::MobileAds::initialize([done = callback] {
        Message::log(Tag::Admob, "KVO_AdmobSuccessfully initialized");
        if (done) done();
    });
    Message::log(Tag::Admob, "KVO_AdmobInitializing...");
}

// ---------------------------------------------------------------- AdmobInterstitial

void AdmobInterstitial::initialize(const std::string& id) {
    adUnitId = id;
    // An empty id leaves the unit idle: loadInterstitial and hasInterstitial both return early on
    // it.
    if (!id.empty()) loadInterstitial();
}

void AdmobInterstitial::loadInterstitial() {
    if (adUnitId.empty()) return;
    // The exchange empties the slot and hands over the old ad in one locked step. hasInterstitial
    // therefore answers false until a new ad arrives, and two threads cannot both take the same ad
    // to destroy it.
    if (auto previous = interstitialAd.exchange(nullptr)) previous->destroy();
    admob::InterstitialAd::load(adUnitId, MonetizationConstants::createAdRequest(),
                                [this](std::shared_ptr<admob::InterstitialAd> ad, std::optional<admob::AdError> error) {
                                    if (error || !ad) return;  // no retry until the next close
                                    admob::FullScreenEvents events;
                                    // placementName is read when the event fires, not when the ad
                                    // loads, because the placement is known only once
                                    // showInterstitial is called.
                                    events.onAdPaid = [this](const admob::AdValue& v) {
                                        reportRevenue(AdFormat::Interstitial, adUnitId, v, placementName);
                                    };
                                    events.onAdFullScreenContentClosed = [this] {
                                        // The replacement is requested before the listeners run,
                                        // so their work does not delay the load. The same call
                                        // takes the closed ad out of the slot.
                                        loadInterstitial();
                                        raise(AdsManager::OnFullScreenAdHide);
                                        onInterComplete.fire();
                                    };
                                    // A spent ad can never show again: without a fresh one
                                    // the unit would serve nothing more in the run.
                                    events.onAdFullScreenContentFailed = [this](const admob::AdError&) {
                                        loadInterstitial();
                                    };
                                    // The handlers must be in place before the ad enters the slot,
                                    // since the main thread can find and show it from that moment.
                                    ad->setEvents(std::move(events));
                                    interstitialAd.exchange(std::move(ad));
                                });
}

// The request flag is ignored: this check answers from the slot and starts no load, unlike
// AdmobAppOpen::hasAppOpen.
bool AdmobInterstitial::hasInterstitial(bool) {
    if (adUnitId.empty()) return false;
    // The local shared_ptr keeps the ad object alive through canShowAd even if AdMob's thread
    // empties the slot meanwhile.
    auto ad = interstitialAd.get();
    return ad && ad->canShowAd();
}

void AdmobInterstitial::showInterstitial(const std::string& placement, std::function<void()> onRewardedCallback) {
    placementName = placement;
    // Stored before show(), because the close handler that fires it runs on another thread. With
    // an empty slot nothing is shown, and this call leads to no completion.
    onInterComplete.set(std::move(onRewardedCallback));
    if (auto ad = interstitialAd.get()) ad->show();
}

// ---------------------------------------------------------------- AdmobRewarded

void AdmobRewarded::initialize(const std::string& id) {
    adUnitId = id;
    if (!id.empty()) loadRewarded();
}

void AdmobRewarded::loadRewarded() {
    if (adUnitId.empty()) return;
    if (auto previous = rewardedAd.exchange(nullptr)) previous->destroy();
    admob::RewardedAd::load(adUnitId, MonetizationConstants::createAdRequest(),
                            [this](std::shared_ptr<admob::RewardedAd> ad, std::optional<admob::AdError> error) {
                                // A failed load leaves the slot empty, so hasRewarded answers
                                // false.
                                if (error || !ad) return;
                                admob::FullScreenEvents events;
                                events.onAdPaid = [this](const admob::AdValue& v) {
                                    reportRevenue(AdFormat::Rewarded, adUnitId, v, placementName);
                                };
                                events.onAdFullScreenContentClosed = [this] {
                                    // Here the notifications come before the new load. The reward
                                    // does not depend on this handler; it travels with the one
                                    // given to show().
                                    raise(AdsManager::OnFullScreenAdHide);
                                    raise(AdsManager::RewardAdClosed);
                                    loadRewarded();
                                };
                                events.onAdFullScreenContentFailed = [this](const admob::AdError&) {
                                    loadRewarded();  // as the interstitial: a spent ad never shows
                                };
                                ad->setEvents(std::move(events));
                                rewardedAd.exchange(std::move(ad));
                            });
}

bool AdmobRewarded::hasRewarded(bool) {
    if (adUnitId.empty()) return false;
    auto ad = rewardedAd.get();
    return ad && ad->canShowAd();
}

void AdmobRewarded::showRewarded(const std::string& placement, std::function<void()> onRewardedCallback) {
    placementName = placement;
    onRewardComplete.set(std::move(onRewardedCallback));
    // This show's reward, whatever the SDK repeats or however late it comes.
    std::shared_ptr<OnceAction> reward = onRewardComplete.get();
    // The handler holds its own action instead of reading onRewardComplete when it fires;
    // otherwise a late reward from a first show could run the callback of a second one.
    if (auto ad = rewardedAd.get()) ad->show([reward](const admob::Reward&) { reward->fire(); });
}

// ---------------------------------------------------------------- AdmobAppOpen

void AdmobAppOpen::initialize(const std::string& id) {
    adUnitId = id;
    if (!id.empty()) loadAppOpen();
}

void AdmobAppOpen::loadAppOpen() {
    // The visible check protects the ad on screen from being destroyed by the exchange below, and
    // the loading check stops a second request from overlapping the first.
    if (adUnitId.empty() || isAppOpenVisible || isLoadingAd) return;
    isLoadingAd = true;
    if (auto previous = appOpenAd.exchange(nullptr)) previous->destroy();
    admob::AppOpenAd::load(adUnitId, MonetizationConstants::createAdRequest(),
                           [this](std::shared_ptr<admob::AppOpenAd> ad, std::optional<admob::AdError> error) {
                               // Cleared on success and failure alike. While it is set,
                               // loadAppOpen and hasAppOpen return early, so a failure that left
                               // it set would block the unit for good.
                               isLoadingAd = false;
                               // No retry happens here; a later hasAppOpen(true) starts the next
                               // request.
                               if (error || !ad) return destroy();
                               loaded(std::move(ad));
                           });
}

void AdmobAppOpen::loaded(std::shared_ptr<admob::AppOpenAd> ad) {
    admob::FullScreenEvents events;
    events.onAdFullScreenContentOpened = [this] { isAppOpenVisible = true; };
    events.onAdFullScreenContentClosed = [this] {
        raise(AdsManager::OnAppOpenAdHide);
        raise(AdsManager::OnFullScreenAdHide);
        // Brings back what showAppOpen hid through hideAllBanners.
        AdsManager::resumeAllBanners();
        // Must come before loadAppOpen: it clears isAppOpenVisible, and with that flag still true
        // the load would return without a request.
        destroy();
        loadAppOpen();
    };
    events.onAdFullScreenContentFailed = [this](const admob::AdError&) { destroy(); };
    events.onAdPaid = [this](const admob::AdValue& v) { reportRevenue(AdFormat::AppOpen, adUnitId, v, placementName); };
    ad->setEvents(std::move(events));
    appOpenAd.exchange(std::move(ad));
    if (!showAppOpenOnLoad) return;
    // The game's switch is read on the main thread.
    ThreadDispatcher::enqueue(whileAlive([this] {
        // The flag is tested again because two loads can each queue this action before the first
        // one runs; the first clears the flag and the second then shows nothing. If the remote
        // switch is off the flag stays set, so a later load asks again.
        if (!showAppOpenOnLoad || !RemoteConfigManager::getRemoteValue<bool>("AdmobAppOpen").value()) return;
        showAppOpenOnLoad = false;
        showAppOpen("on_first_load");
    }));
}

bool AdmobAppOpen::hasAppOpen(bool doRequest) {
    if (adUnitId.empty() || isAppOpenVisible || isLoadingAd) return false;
    auto ad = appOpenAd.get();
    const bool canShow = ad && ad->canShowAd();
    // The load is asynchronous, so this call still answers false; the ad can serve a later call.
    // An ad that can no longer be shown is dropped by the same load.
    if (doRequest && !canShow) loadAppOpen();
    return canShow;
}

void AdmobAppOpen::showAppOpen(const std::string& placement) {
    placementName = placement;
    // Also records which banners were wanted, which the close handler needs to restore them.
    AdsManager::hideAllBanners();
    if (auto ad = appOpenAd.get()) ad->show();
}

void AdmobAppOpen::destroy() {
    isAppOpenVisible = false;
    // Taking the ad out of the slot first makes a repeated call harmless: it finds null and merely
    // clears the flag again.
    if (auto ad = appOpenAd.exchange(nullptr)) ad->destroy();
}

// ---------------------------------------------------------------- AdmobCollapsibleBanner

void AdmobCollapsibleBanner::initialize(const std::string& id) {
    // When either condition fails, adUnitId is not set here. With an empty id, hasBanner answers
    // false and loadBanner makes no request.
    if (MonetizationPreferences::SessionCount.get() > 1 && RemoteConfigManager::configuration().UseAdmobCollapsible) {
        adUnitId = id;
        // AdsManager::showBanner sorts by ascending priority, so 0 goes ahead of higher numbers
        // until the load is answered or the collapsible ad closes; then it becomes 3.
        bannerPriority = 0;
        Message::log(Tag::Admob, "CollapsibleBanner is initialized");
        return;
    }
    bannerPriority = 3;
}

bool AdmobCollapsibleBanner::hasBanner() {
    // loadBanner raises bannerFlag and nothing in this class lowers it, so the unit makes a single
    // request: the first call starts it and returns false, and later calls return false here.
    if (adUnitId.empty() || bannerFlag) return false;
    // Must be set before the load, because loaded() destroys a banner that is no longer wanted
    // when it arrives.
    bannerStatus = true;
    if (bannerView.get() && isLoaded) return true;
    loadBanner();
    return false;
}

void AdmobCollapsibleBanner::loadBanner() {
    if (adUnitId.empty()) return;
    if (auto previous = bannerView.exchange(nullptr)) previous->destroy();
    auto view = admob::BannerView::create(adUnitId, admob::kBannerSize, admobPosition(bannerInfo.BannerPosition));
    admob::BannerEvents events;
    events.onAdFullScreenContentClosed = [this] { closedFullScreen(); };
    events.onBannerAdLoadFailed = [this](const admob::AdError& e) { loadFailed(e); };
    events.onBannerAdLoaded = [this] { loaded(); };
    events.onAdClicked = &extendAppOpenTimeOnMainThread;
    events.onAdPaid = [this](const admob::AdValue& v) {
        reportRevenue(AdFormat::CollapsibleBanner, adUnitId, v, isCollapsible ? "collapsible" : "non_collapsible");
    };
    view->setEvents(std::move(events));
    admob::AdRequest request = MonetizationConstants::createAdRequest();
    // The extra names the edge at which the expanded ad lines up with the collapsed one. A
    // position name containing "Top" gives "top"; a name without it, such as a centred one, gives
    // "bottom".
    const bool top = bannerPositionName(bannerInfo.BannerPosition).find("Top") != std::string_view::npos;
    request.extras["collapsible"] = top ? "top" : "bottom";
    // The view is stored before loadAd, because loaded() reads it from the slot to learn whether
    // it is collapsible, and destroyBanner takes it from there.
    bannerView.exchange(view);
    bannerFlag = true;  // before the load: its answer comes on AdMob's thread, maybe at once
    view->loadAd(request);
}

void AdmobCollapsibleBanner::showBanner() {
    bannerStatus = true;
    if (auto view = bannerView.get()) view->show();
    Message::log(Tag::Admob, "CollapsibleBanner is showing");
}

void AdmobCollapsibleBanner::hideBanner() {
    // Cleared even without a view, so that a banner still loading is discarded on arrival.
    bannerStatus = false;
    auto view = bannerView.get();
    if (!view) return;
    view->hide();
    Message::log(Tag::Admob, "CollapsibleBanner is hidden");
}

void AdmobCollapsibleBanner::destroyBanner() {
    isLoaded = false;
    bannerStatus = false;
    // A second call finds the slot empty and stops after resetting the flags.
    auto view = bannerView.exchange(nullptr);
    if (!view) return;
    Message::log(Tag::Admob, "CollapsibleBanner is destroyed");
    view->destroy();
}

void AdmobCollapsibleBanner::loaded() {
    bannerPriority = 3;
    isLoaded = true;
    Message::log(Tag::Admob, "CollapsibleBanner loaded");
    // The banner was hidden or destroyed by its caller while loading, so it is dropped instead of
    // appearing late.
    if (!bannerStatus) return destroyBanner();
    auto view = bannerView.get();
    isCollapsible = view && view->isCollapsible();
    // This is the rank from the last AdsManager::showBanner walk, taken while the priority was
    // still 0; the new value of 3 counts from the next walk.
    if (!IsTopPriority) return;
    // A collapsible ad takes the screen alone and hands over after its close; an ordinary one
    // starts the hand-over delay right away.
    if (isCollapsible) AdsManager::hideAllBannersExcept(this);
    else scheduleHideBannerWithDelay();
}

void AdmobCollapsibleBanner::closedFullScreen() {
    bannerPriority = 3;
    // The flag is cleared after scheduling, so a second close event schedules no second hand-over.
    if (isCollapsible) scheduleHideBannerWithDelay();
    isCollapsible = false;
}

void AdmobCollapsibleBanner::loadFailed(const admob::AdError& error) {
    Message::logError(Tag::Admob, "CollapsibleBanner failed to load : " + error.message);
    bannerPriority = 3;
    // Must run before destroyBanner, which clears bannerStatus. The walk does not request this
    // unit again, because bannerFlag makes hasBanner answer false.
    if (bannerStatus) AdsManager::showBanner();
    destroyBanner();
}

void AdmobCollapsibleBanner::scheduleHideBannerWithDelay() {
    // Delayed actions are the main thread's.
    ThreadDispatcher::enqueue(whileAlive([this] {
        // There are two waits, the dispatcher queue and then the delay, and the callback of each
        // has its own whileAlive wrapper.
        DelayedActionManager::add(whileAlive([this] { hideBannerWithDelay(); }), kHandOverSeconds, true);
    }));
}

void AdmobCollapsibleBanner::hideBannerWithDelay() {
    // The other banners are asked for before this one goes away. If the game hid the banner during
    // the delay, bannerStatus is false and nothing is brought back.
    if (bannerStatus) AdsManager::showBanner();
    // This is the unit's own hideBanner, so the facade's BannerStatus stays true and the game's
    // wish for a banner is kept.
    hideBanner();
}

}  // namespace monetization
