// Index: State, Start, Banners, MREC, Interstitials, Rewarded, App-open, Requests.
#include "monetization/ads/ads_manager.h"

#include <algorithm>
#include <cstdio>
#include <typeinfo>

#include "monetization/ads/admob/admob_units.h"
#include "monetization/ads/applovin/applovin_units.h"
#include "monetization/monetization_services.h"
#include "monetization/runtime/constants.h"
#include "monetization/runtime/logger.h"
#include "monetization/runtime/preferences.h"
#include "platform/android_bridge.h"
#include "platform/device.h"
#include "platform/time.h"

namespace monetization {
namespace {

// ---------------------------------------------------------------- State

struct State {
    // Says whether a banner is wanted, not whether one is on screen: showBanner sets it before it
    // looks for a unit.
    std::atomic<bool> BannerStatus{false};
    // Snapshots taken by hideAllBanners and read by resumeAllBanners.
    std::atomic<bool> BannerWasActive{false}, MRecWasActive{false};
    // The position of the last MREC that a network served, reused when the MREC is resumed.
    std::atomic<BannerPosition> StorePosition{BannerPosition::Top};
    // The order carries meaning: the first network with a ready ad serves a request, and
    // showAppOpen picks its network by index.
    std::vector<std::unique_ptr<AdNetworkController>> adNetworks;
    bool flag = false;  // the first interstitial was reported
    // Deadlines on the game clock, not durations: an ad is allowed once the clock has passed the
    // value.
    std::atomic<double> InterstitialTimer{0}, AppOpenTimer{0};
    std::vector<AdsManager::InterstitialRequest> interstitialRequests;
    std::vector<AdsManager::RewardedRequest> rewardedRequests;
};

State& state() {
    // Built on first use, so it does not depend on the initialization order of other statics, and
    // the language makes that first construction thread-safe.
    static State s;
    return s;
}

double now() { return lq::Time::time(); }

// The initialised controllers, in network order.
template <class F>
void forEachReady(F f) {
    // The index passed on is the place in the full list: if network 0 is not ready and network 1
    // is, the callback gets 1.
    for (size_t i = 0; i < state().adNetworks.size(); ++i)
        if (state().adNetworks[i]->isInitialized()) f(*state().adNetworks[i], i);
}

std::string typeName(const AdUnit& unit) { return std::string(unit.className()); }

// The pointers do not own the units. They stay valid until initialize() or reset() clears the
// controller list.
std::vector<BannerAdUnit*> bannersWithId() {
    std::vector<BannerAdUnit*> banners;
    forEachReady([&](const AdNetworkController& c, size_t) { c.tryGetAdTypes(banners); });
    return banners;
}

// ---------------------------------------------------------------- Start

std::unique_ptr<AdNetworkController> applovinController(const AdUnitsConfiguration& adUnits) {
    // Requests find a unit by its type through firstOf, so a second unit of the same kind added
    // after these would not be reached that way.
    std::vector<std::unique_ptr<AdUnit>> units;
    units.push_back(std::make_unique<ApplovinInterstitial>());
    units.push_back(std::make_unique<ApplovinRewarded>());
    units.push_back(std::make_unique<ApplovinAppopen>());
    units.push_back(std::make_unique<ApplovinBanner>());
    units.push_back(std::make_unique<ApplovinMRec>());
    return std::make_unique<AdNetworkController>(std::move(units), std::make_shared<AdNetworkAppLovin>(),
                                                 adUnits.Applovin);
}

std::unique_ptr<AdNetworkController> admobController(const AdUnitsConfiguration& adUnits) {
    std::vector<std::unique_ptr<AdUnit>> units;
    units.push_back(std::make_unique<AdmobInterstitial>());
    units.push_back(std::make_unique<AdmobRewarded>());
    units.push_back(std::make_unique<AdmobAppOpen>());
    units.push_back(std::make_unique<AdmobCollapsibleBanner>());
    // TestAds must already hold the new setting here; initialize() assigns it before building the
    // controllers. It replaces AdMob's ids and leaves those of AppLovin as configured.
    return std::make_unique<AdNetworkController>(std::move(units), std::make_shared<AdNetworkAdmob>(),
                                                 AdsManager::TestAds ? MonetizationConstants::getAdmobTestAds()
                                                                     : adUnits.Admob);
}

void setBannersPosition(const AdUnitsConfiguration::BannerInfo& info) {
    // Walks the full list instead of using forEachReady, because initialize() calls this before
    // the controllers are initialized and they would be skipped.
    for (const auto& controller : state().adNetworks) {
        if (auto* banner = controller->firstOf<BannerAdUnit>()) banner->setBannerPosition(info);
        if (auto* mrec = controller->firstOf<MRecAdUnit>()) mrec->setMRecPosition(info);
    }
}

// Runs just before an interstitial or rewarded ad is shown, so either kind restarts both the
// interstitial gap and the app-open guard.
void delayInterstitialAndAppOpenTime() {
    AdsManager::extendInterstitialTime();
    AdsManager::extendAppOpenTime();
}

}  // namespace

void AdsManager::initialize(const AdUnitsConfiguration& adUnits) {
    Message::log(Tag::SDK, "KVO_AdsInitializing Ads");
    State& s = state();
    s.flag = false;
    TestAds = adUnits.TestAds;
    s.adNetworks.clear();
    s.adNetworks.push_back(applovinController(adUnits));
    s.adNetworks.push_back(admobController(adUnits));
    // Positions come before the controllers' start, because a banner view is created with the
    // position its unit holds at that moment.
    setBannersPosition(adUnits.BannerSettings);
    showAppOpenOnLoad(adUnits.ShowAppopenOnLoad);
    for (const auto& controller : s.adNetworks) controller->initialize();
    // Starts the first gap, so no interstitial is due right after launch: at clock 5 with a delay
    // of 30, the first can show after 35.
    extendInterstitialTime();
}

const std::vector<std::unique_ptr<AdNetworkController>>& AdsManager::adNetworks() { return state().adNetworks; }

void AdsManager::reset() {
    State& s = state();
    // The controllers go first, while the notifications below are still set. The recorded requests
    // are kept; clearRequests empties them.
    s.adNetworks.clear();
    s.flag = false;
    s.BannerStatus = s.BannerWasActive = s.MRecWasActive = false;
    s.StorePosition = BannerPosition::Top;
    s.InterstitialTimer = s.AppOpenTimer = 0;
    // This and the static members below live outside State, so they have to be put back one by
    // one.
    MRecStatus = false;
    ApplovinMRec::StorePosition = BannerPosition::Top;
    TestAds = false;
    OnFullScreenAdShown = OnFullScreenAdHide = OnAppOpenAdHide = RewardAdClosed = ExtendInterstitialTimeForAll = nullptr;
}

// ---------------------------------------------------------------- Banners

void AdsManager::showBanner() {
    // Recorded before the search, so the wish is kept even when no network can serve it yet.
    state().BannerStatus = true;
    Message::log(Tag::SDK, "ShowBanner2, Status = true");
    std::vector<BannerAdUnit*> banners = bannersWithId();
    if (banners.empty()) return;
    // Lower numbers come first, and the stable sort keeps network order for equal ones: priorities
    // 3 and 0 become 0, 3, while two units at 3 stay as they were.
    std::stable_sort(banners.begin(), banners.end(),
                     [](const BannerAdUnit* a, const BannerAdUnit* b) { return a->getPriority() < b->getPriority(); });
    for (size_t i = 0; i < banners.size(); ++i) {
        BannerAdUnit& banner = *banners[i];
        // Must be set before hasBanner, which may start a load whose answer reads this flag on
        // another thread.
        banner.IsTopPriority = i == 0;
        // The loop does not stop at the first ready banner. When a collapsible one loads at top
        // priority, it hides the others through hideAllBannersExcept.
        if (banner.hasBanner()) banner.showBanner();
        Message::log(Tag::SDK, "ShowBanner2 : " + typeName(banner) +
                                   ", IsTopPriority : " + (banner.IsTopPriority ? "True" : "False") +
                                   " , Id : " + std::to_string(banner.getPriority()) + " ");
    }
}

void AdsManager::hideAllBannersExcept(const BannerAdUnit* ignoreBanner) {
    for (BannerAdUnit* banner : bannersWithId()) {
        // A null ignoreBanner matches no unit, so the whole set is hidden. BannerStatus is left
        // alone, as a banner is still wanted.
        if (banner == ignoreBanner) continue;
        Message::log(Tag::SDK, "Hiding " + typeName(*banner) + ", Except : " +
                                   (ignoreBanner ? typeName(*ignoreBanner) : std::string()));
        banner->hideBanner();
    }
}

void AdsManager::hideBanner() {
    state().BannerStatus = false;
    Message::log(Tag::SDK, "HideBanner, Status = false");
    forEachReady([](const AdNetworkController& c, size_t) {
        if (auto* banner = c.firstOf<BannerAdUnit>()) banner->hideBanner();
    });
}

void AdsManager::destroyBanner() {
    state().BannerStatus = false;
    Message::log(Tag::SDK, "DestroyBanner, Status = false");
    forEachReady([](const AdNetworkController& c, size_t) {
        if (auto* banner = c.firstOf<BannerAdUnit>()) banner->destroyBanner();
    });
}

// ---------------------------------------------------------------- MREC

void AdsManager::showMRec(BannerPosition bannerPosition) {
    MRecStatus = true;
    for (const auto& controller : state().adNetworks) {
        if (!controller->isInitialized()) continue;
        MRecAdUnit* mrec = controller->firstOf<MRecAdUnit>();
        // A network without a ready MREC is passed over, and the first one that has it serves.
        if (!mrec || !mrec->hasMRec()) continue;
        // Saved only once a network serves, so a request that found nothing does not change the
        // position used on resume.
        state().StorePosition = bannerPosition;
        mrec->mrecPositionStore(bannerPosition);
        mrec->showMRec();
        return;
    }
}

void AdsManager::hideMRec() {
    MRecStatus = false;
    forEachReady([](const AdNetworkController& c, size_t) {
        if (auto* mrec = c.firstOf<MRecAdUnit>()) mrec->hideMRec();
    });
}

void AdsManager::destroyMRec() {
    MRecStatus = false;
    forEachReady([](const AdNetworkController& c, size_t) {
        if (auto* mrec = c.firstOf<MRecAdUnit>()) mrec->destroyMRec();
    });
}

void AdsManager::hideAllBanners() {
    State& s = state();
    // Both snapshots must be taken before the hiding below, which sets the two statuses to false.
    // For the same reason a call should be paired with resumeAllBanners: a second one in between
    // would record false.
    s.BannerWasActive = s.BannerStatus.load();
    s.MRecWasActive = MRecStatus.load();
    if (s.BannerWasActive) hideBanner();
    if (s.MRecWasActive) hideMRec();
}

void AdsManager::resumeAllBanners() {
    State& s = state();
    // Goes through the normal request, so priorities are sorted afresh and the status becomes true
    // again.
    if (s.BannerWasActive) showBanner();
    if (s.MRecWasActive) showMRec(s.StorePosition);
}

// ---------------------------------------------------------------- Interstitials

bool AdsManager::readyForNextInterstitial() {
    // Used for the log line alone. With the timer at 35, clock 12 gives 23.00, and clock 40 gives
    // 0.00 instead of -5.
    const double left = std::clamp(state().InterstitialTimer - now(), 0.0, 1000.0);
    // The comparison is strict: at exactly the deadline the answer is still false.
    const bool ready = now() > state().InterstitialTimer;
    char line[96];
    std::snprintf(line, sizeof line, "ReadyForNextInterstitial : %s, TimeLeft : %.2f", ready ? "True" : "False", left);
    Message::log(Tag::SDK, line);
    return ready;
}

void AdsManager::extendInterstitialTime() {
    // Sets a new deadline from the present moment and does not add to the old one: with a delay of
    // 30, calls at 100 and 110 give 130 and then 140.
    state().InterstitialTimer = now() + RemoteConfigManager::configuration().NextInterstitialDelay;
    if (ExtendInterstitialTimeForAll) ExtendInterstitialTimeForAll();
}

void AdsManager::showInterstitial(const std::string& placementName, std::function<void()> onRewardedCallback) {
    // Recorded before the pacing check, so requests that end up showing nothing are listed too.
    // The callback itself is not kept, just whether there was one.
    state().interstitialRequests.push_back({placementName, static_cast<bool>(onRewardedCallback)});
    if (!readyForNextInterstitial()) return;
    IntersitialAdUnit* chosen = nullptr;
    size_t index = 0;
    for (size_t i = 0; i < state().adNetworks.size() && !chosen; ++i) {
        const AdNetworkController& c = *state().adNetworks[i];
        if (!c.isInitialized()) continue;
        IntersitialAdUnit* unit = c.firstOf<IntersitialAdUnit>();
        // The loop ends once a unit is chosen, so the networks after it are not asked.
        if (unit && unit->hasInterstitial(true)) chosen = unit, index = i;
    }
    if (!chosen) return;
    // The event goes out once per initialize(), with the list index of the network that served
    // first.
    if (!state().flag) {
        state().flag = true;
        MonetizationServices::Analytics::sendEvent(MonetizationServices::AnalyticsType::Extras,
                                                   {"FirstInterstitialNetworkIndex", std::to_string(index)});
    }
    // Reached only with a unit in hand, so a request that found no ad leaves the timer expired and
    // the next request can try at once.
    delayInterstitialAndAppOpenTime();
    chosen->showInterstitial(placementName, std::move(onRewardedCallback));
}

// ---------------------------------------------------------------- Rewarded

void AdsManager::showRewarded(const std::string& placementName, std::function<void()> userReward) {
    // The list gets a copy of the callback, which leaves the original free to be moved into the
    // unit below.
    state().rewardedRequests.push_back({placementName, userReward});
    // Tested before the units are asked, so an offline player gets the toast even if an ad is
    // already loaded.
    if (lq::Application::internetReachability() == lq::NetworkReachability::NotReachable) {
        lq::android::showToast("Sorry, No Internet Connection!", true);
        return;
    }
    for (const auto& controller : state().adNetworks) {
        if (!controller->isInitialized()) continue;
        RewardedAdUnit* unit = controller->firstOf<RewardedAdUnit>();
        if (!unit || !unit->hasRewarded(true)) continue;
        // A rewarded ad does not wait for the interstitial timer, but it does restart it.
        delayInterstitialAndAppOpenTime();
        unit->showRewarded(placementName, std::move(userReward));
        return;
    }
    lq::android::showToast("Video Ad not Available!");
}

// ---------------------------------------------------------------- App-open

void AdsManager::extendAppOpenTime() { state().AppOpenTimer = now() + NextAppOpenDelay; }

void AdsManager::showAppOpen() {
    if (!(now() > state().AppOpenTimer)) return;
    // Restarted before it is known whether an ad is ready, so an attempt that shows nothing also
    // holds off the next one for NextAppOpenDelay.
    extendAppOpenTime();
    // The remote switch selects a single network; if that one has no ad, the other is not tried.
    const size_t index = RemoteConfigManager::getRemoteValue<bool>("AdmobAppOpen").value() ? 1 : 0;
    // The size test also covers an empty list, before initialize() or after reset().
    if (index >= state().adNetworks.size() || !state().adNetworks[index]->isInitialized()) return;
    AppOpenAdUnit* unit = state().adNetworks[index]->firstOf<AppOpenAdUnit>();
    // hasAppOpen(true) may start a load and answer false, in which case the ad can serve a later
    // call.
    if (unit && unit->hasAppOpen(true)) unit->showAppOpen("on_app_pause");
}

void AdsManager::showAppOpenOnLoad(bool value) {
    // In these cases the units keep the setting they had; the value is not turned into false.
    if (lq::Application::isEditor() || !MonetizationPreferences::HasUserConsent.get() ||
        MonetizationPreferences::SessionCount.get() == 1)
        return;
    forEachReady([value](const AdNetworkController& c, size_t) {
        if (auto* unit = c.firstOf<AppOpenAdUnit>()) unit->showAppopenOnLoad(value);
    });
}

// ---------------------------------------------------------------- Requests

const std::vector<AdsManager::InterstitialRequest>& AdsManager::interstitialRequests() {
    // This is the live list: a later request may reallocate it, so references to its entries
    // should not be kept.
    return state().interstitialRequests;
}

const std::vector<AdsManager::RewardedRequest>& AdsManager::rewardedRequests() { return state().rewardedRequests; }

void AdsManager::clearRequests() {
    state().interstitialRequests.clear();
    state().rewardedRequests.clear();
}

}  // namespace monetization
