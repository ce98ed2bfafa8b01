// The AppLovin MAX stand-in: start, loads by ad-unit id that fill or fail as the settings
// say, full-screen ads shown over the game, banners and MRECs with auto-refresh, revenue
// events, each call and callback recorded.
#include <map>
#include <mutex>

#include "platform/sdk/applovin.h"
#include "sdk/ads/ad_screen.h"
#include "sdk/ads/network_stand_in.h"
#include "sdk/applovin/applovin_stand_in.h"
#include "sdk/common/records.h"

namespace lq::applovin {

SdkEvent<SdkConfiguration> MaxSdkCallbacks::OnSdkInitializedEvent;
AdEvents MaxSdkCallbacks::Interstitial;
AdEvents MaxSdkCallbacks::Rewarded;
AdEvents MaxSdkCallbacks::AppOpen;
AdEvents MaxSdkCallbacks::Banner;
AdEvents MaxSdkCallbacks::MRec;

namespace {

using sdk::ads::Format;
using sdk::ads::Outcome;

constexpr std::string_view kSdk = "applovin";
constexpr const char* kNetworkName = "AppLovin";  // the network MAX names for its test ads

// Built on first use, so the worker does not depend on the order in which static objects of
// different files are set up.
sdk::ads::NetworkStandIn& standIn() {
    static sdk::ads::NetworkStandIn s(std::string(kSdk), "AppLovin MAX");
    return s;
}

void call(std::string_view name, const sdk::RecordFields& fields = {}) { sdk::recordCall(kSdk, name, fields); }
void callback(std::string_view name, const sdk::RecordFields& fields = {}) { sdk::recordCallback(kSdk, name, fields); }

// Holds a reference to the public event streams, so raising through it reaches the game's
// subscribers.
struct FormatInfo {
    Format format;
    const char* maxName;  // AdInfo::adFormat
    AdEvents& events;
};

const FormatInfo& info(Format f) {
    static const FormatInfo infos[] = {
        {Format::Interstitial, "INTER", MaxSdkCallbacks::Interstitial},
        {Format::Rewarded, "REWARDED", MaxSdkCallbacks::Rewarded},
        {Format::AppOpen, "APPOPEN", MaxSdkCallbacks::AppOpen},
        {Format::Banner, "BANNER", MaxSdkCallbacks::Banner},
        {Format::MRec, "MREC", MaxSdkCallbacks::MRec},
    };
    // The format's number is the index, so the rows must stand in the order of Format's values,
    // and a new format needs its row in the same place.
    return infos[static_cast<int>(f)];
}

// A revenue of -1 means none is known: raise leaves negative values out of the record, while 0 is
// written.
AdInfo adInfo(Format f, const std::string& id, const std::string& placement = {}, double revenue = -1) {
    return {id, info(f).maxName, kNetworkName, placement, revenue};
}

ErrorInfo errorOf(Outcome o) {
    switch (o) {
        case Outcome::NoFill: return {204, "No Fill"};
        case Outcome::NetworkError: return {-1009, "No Network"};
        // Takes InternalError. Fill would land here too, but callers ask for an error after a
        // failed load only.
        default: return {-1, "Unspecified Error"};
    }
}

sdk::RecordFields fields(Format f, const std::string& id) {
    return {{"format", sdk::ads::formatName(f)}, {"adUnitId", id}};
}

// Each event is recorded under its stream's name.
void raiseLoadFailed(Format f, const std::string& id, const ErrorInfo& e) {
    sdk::RecordFields r = fields(f, id);
    r.update({{"code", e.code}, {"message", e.message}});
    callback("OnAdLoadFailedEvent", r);
    info(f).events.OnAdLoadFailedEvent.raise(id, e);
}

// The member pointer lets one function serve the events that carry an AdInfo. The name is passed
// beside it and nothing checks that the two agree. The record is written before the event is
// raised, so calls made by a subscriber are recorded after it.
void raise(std::string_view name, SdkEvent<std::string, AdInfo> AdEvents::*event, const AdInfo& ad, Format f) {
    sdk::RecordFields r = fields(f, ad.adUnitIdentifier);
    if (!ad.placement.empty()) r["placement"] = ad.placement;
    if (ad.revenue >= 0) r["revenue"] = ad.revenue;
    callback(name, r);
    (info(f).events.*event).raise(ad.adUnitIdentifier, ad);
}

// ---------------------------------------------------------------- full-screen ads

struct FullState {
    // loading lasts from the call to the answer, ready from a fill until the next show. Both false
    // means not loaded, failed or used up.
    bool loading = false, ready = false;
};

// Events are raised after this lock is released: a subscriber may well load the next ad from its
// handler, and a std::mutex cannot be locked twice by one thread.
std::mutex gMutex;  // guards the two maps below
std::map<std::pair<Format, std::string>, FullState> gFull;

void loadFull(Format f, const std::string& id) {
    // Recorded before the check below, so an ignored load still shows in the records.
    call(std::string("load") + (f == Format::Interstitial ? "Interstitial" : f == Format::Rewarded ? "RewardedAd" : "AppOpenAd"),
         fields(f, id));
    {
        std::lock_guard lock(gMutex);
        FullState& s = gFull[{f, id}];
        if (s.loading || s.ready) return;  // MAX ignores a load while one runs or an ad waits
        s.loading = true;
    }
    standIn().load(f, [f, id](Outcome outcome) {
        {
            std::lock_guard lock(gMutex);
            FullState& s = gFull[{f, id}];
            s.loading = false;
            // Set before the loaded event is raised, so a subscriber that asks for readiness or
            // shows the ad at once finds it ready.
            s.ready = outcome == Outcome::Fill;
        }
        if (outcome != Outcome::Fill) return raiseLoadFailed(f, id, errorOf(outcome));
        raise("OnAdLoadedEvent", &AdEvents::OnAdLoadedEvent, adInfo(f, id), f);
    });
}

bool isReady(Format f, const std::string& id) {
    std::lock_guard lock(gMutex);
    // Looks up with find, as operator[] would add an entry for each id asked about.
    auto it = gFull.find({f, id});
    return it != gFull.end() && it->second.ready;
}

void showFull(Format f, const std::string& id, const std::string& placement, const char* name) {
    call(name, [&] { auto r = fields(f, id); r["placement"] = placement; return r; }());
    bool ready;
    {
        std::lock_guard lock(gMutex);
        FullState& s = gFull[{f, id}];
        ready = s.ready;
        // Reading and clearing the flag in one locked step keeps two shows from using the same ad,
        // and lets the next load through. The ad is spent even when the show then fails because
        // another one is up, so it has to be loaded again.
        s.ready = false;
    }
    const AdInfo ad = adInfo(f, id, placement);
    auto failed = [f, ad](const std::string& why) {
        sdk::RecordFields r = fields(f, ad.adUnitIdentifier);
        r["message"] = why;
        callback("OnAdDisplayFailedEvent", r);
        info(f).events.OnAdDisplayFailedEvent.raise(ad.adUnitIdentifier, ErrorInfo{-23, why}, ad);
    };
    if (!ready) {
        standIn().thread().post({}, [failed] { failed("No ad is ready to show"); });
        return;
    }
    sdk::ads::ShowHandlers h;
    h.opened = [f, ad] { raise("OnAdDisplayedEvent", &AdEvents::OnAdDisplayedEvent, ad, f); };
    h.closed = [f, ad] { raise("OnAdHiddenEvent", &AdEvents::OnAdHiddenEvent, ad, f); };
    h.clicked = [f, ad] { raise("OnAdClickedEvent", &AdEvents::OnAdClickedEvent, ad, f); };
    h.failed = failed;
    h.paid = [f, ad](double revenue, const std::string&) {
        // Works on a copy, so the revenue goes out with this event alone; displayed, clicked and
        // hidden keep -1 and record no revenue.
        AdInfo paid = ad;
        paid.revenue = revenue;
        raise("OnAdRevenuePaidEvent", &AdEvents::OnAdRevenuePaidEvent, paid, f);
    };
    if (f == Format::Rewarded)
        h.reward = [ad] {
            const Reward reward{"coins", 1};
            sdk::RecordFields r = fields(Format::Rewarded, ad.adUnitIdentifier);
            r.update({{"label", reward.label}, {"amount", reward.amount}});
            callback("OnAdReceivedRewardEvent", r);
            MaxSdkCallbacks::Rewarded.OnAdReceivedRewardEvent.raise(ad.adUnitIdentifier, reward, ad);
        };
    // Returns before the ad is up; what follows is reported through the handlers.
    standIn().showFullScreen({f, id, placement}, std::move(h));
}

// ---------------------------------------------------------------- banners and MRECs

struct View {
    // 0 means nothing is on the screen, either before creation or after destroyView.
    sdk::ads::AdId screenId = 0;
    sdk::ads::ViewAd look;
    bool loaded = false, shown = false, refreshing = false;
    uint64_t generation = 0;  // a new creation stops the old one's refreshes
};

std::map<std::pair<Format, std::string>, View> gViews;  // guarded by gMutex

// A value outside the enumeration falls back to the bottom.
sdk::ads::Place placeOf(AdViewPosition p) {
    using sdk::ads::Place;
    switch (p) {
        case AdViewPosition::TopLeft: return Place::TopLeft;
        case AdViewPosition::TopCenter: return Place::Top;
        case AdViewPosition::TopRight: return Place::TopRight;
        case AdViewPosition::Centered: return Place::Center;
        case AdViewPosition::BottomLeft: return Place::BottomLeft;
        case AdViewPosition::BottomCenter: return Place::Bottom;
        case AdViewPosition::BottomRight: return Place::BottomRight;
    }
    return Place::Bottom;
}

// Changes the view under the lock and shows the change; false when there is no such view.
template <class Change>
bool changeView(Format f, const std::string& id, Change change) {
    std::lock_guard lock(gMutex);
    auto it = gViews.find({f, id});
    if (it == gViews.end()) return false;
    // The change runs with gMutex held, so it must not raise events or call anything that takes
    // the lock again. Callers set loaded and shown; the visibility is worked out afresh below, so
    // a banner shown before its first fill appears when the fill arrives.
    change(it->second);
    it->second.look.visible = it->second.loaded && it->second.shown;
    sdk::ads::AdScreen::setView(it->second.screenId, it->second.look);
    return true;
}

// Declared early because loading and refreshing call each other: an answer schedules the next
// refresh, and the refresh loads again.
void loadView(Format f, const std::string& id, uint64_t generation);

void scheduleRefresh(Format f, const std::string& id, uint64_t generation) {
    // A single timer, not a repeating one. The interval is read each time, so new settings count
    // from the next round on.
    standIn().thread().post(standIn().behaviour().of(f).refresh, [f, id, generation] {
        bool go = false;
        // Used here as a locked read. If the view is gone the lambda does not run and go stays
        // false; if it was destroyed or created again, the generation differs.
        changeView(f, id, [&](View& v) { go = v.generation == generation && v.refreshing; });
        if (go) loadView(f, id, generation);
    });
}

void loadView(Format f, const std::string& id, uint64_t generation) {
    standIn().load(f, [f, id, generation](Outcome outcome) {
        bool current = false, refreshing = false;
        changeView(f, id, [&](View& v) {
            current = v.generation == generation;
            refreshing = v.refreshing;
            // A failed refresh keeps the earlier ad: after Fill and then NoFill, loaded is still
            // true and the banner stays up. Only a view that has had no fill yet remains hidden.
            if (current) v.loaded = outcome == Outcome::Fill || v.loaded;
        });
        // An answer meant for an earlier creation ends here, with no event and no further refresh.
        if (!current) return;
        if (outcome != Outcome::Fill) {
            raiseLoadFailed(f, id, errorOf(outcome));
        } else {
            raise("OnAdLoadedEvent", &AdEvents::OnAdLoadedEvent, adInfo(f, id), f);
            // Revenue is reported for each fill, refreshes included, whether or not the view is
            // shown.
            const sdk::ads::FormatBehaviour b = standIn().behaviour().of(f);
            if (b.paid) raise("OnAdRevenuePaidEvent", &AdEvents::OnAdRevenuePaidEvent, adInfo(f, id, {}, b.revenue), f);
        }
        // Runs after failures too, so one missed fill does not end the refreshing. The flag was
        // read before the events were raised; a stop made since then is noticed when the timer
        // fires.
        if (refreshing) scheduleRefresh(f, id, generation);
    });
}

void createView(Format f, const std::string& id, AdViewPosition position, const char* name) {
    call(name, [&] { auto r = fields(f, id); r["position"] = adViewPositionName(position); return r; }());
    uint64_t generation;
    {
        std::lock_guard lock(gMutex);
        View& v = gViews[{f, id}];
        // Must come before the reset below, which wipes the screen id and would leave the old view
        // on the screen with no way to remove it.
        if (v.screenId) sdk::ads::AdScreen::removeView(v.screenId);
        // The count goes on across creations: the first gives 1, a destroy makes it 2, the next
        // creation 3. A load still pending from the first carries 1 and is turned away.
        const uint64_t next = v.generation + 1;
        v = View{};
        v.generation = generation = next;
        v.look = {"AppLovin MAX", f == Format::MRec ? "MREC" : "Banner", id, placeOf(position),
                  f == Format::MRec ? 300 : 320, f == Format::MRec ? 250 : 50, false};
        v.screenId = sdk::ads::AdScreen::addView(v.look, [f, id] {
            standIn().thread().post({}, [f, id] { raise("OnAdClickedEvent", &AdEvents::OnAdClickedEvent, adInfo(f, id), f); });
        });
    }
    // The first load starts with the creation; later ones wait for the auto-refresh to be started.
    loadView(f, id, generation);
}

// The change is a plain function pointer, so it can capture nothing; calls with a value to pass on
// use changeView directly. For an unknown view the call is recorded and has no other effect.
void viewCall(Format f, const std::string& id, const char* name, void (*change)(View&)) {
    call(name, fields(f, id));
    changeView(f, id, change);
}

void destroyView(Format f, const std::string& id, const char* name) {
    call(name, fields(f, id));
    std::lock_guard lock(gMutex);
    auto it = gViews.find({f, id});
    if (it == gViews.end()) return;
    sdk::ads::AdScreen::removeView(it->second.screenId);
    it->second.screenId = 0;
    it->second.refreshing = false;
    // The entry stays in the map to keep this count. Erasing it would start the next creation at 1
    // again, and an old pending answer could then pass as current.
    ++it->second.generation;
    it->second.loaded = false;
}

void startRefresh(Format f, const std::string& id, const char* name) {
    call(name, fields(f, id));
    uint64_t generation = 0;
    bool start = false;
    changeView(f, id, [&](View& v) {
        // A second start while refreshing is on schedules nothing more. With no such view, start
        // stays false. The first refresh comes after a full interval, not at once.
        start = !v.refreshing;
        v.refreshing = true;
        generation = v.generation;
    });
    if (start) scheduleRefresh(f, id, generation);
}

}  // namespace

std::string_view adViewPositionName(AdViewPosition p) {
    constexpr std::string_view names[] = {"top_left", "top_center", "top_right", "centered",
                                          "bottom_left", "bottom_center", "bottom_right"};
    // Indexed by the position's number without a check, so the names must follow the order of
    // AdViewPosition.
    return names[static_cast<int>(p)];
}

// This and the next four calls are only recorded; they change nothing in how ads load or show.
void MaxSdk::setHasUserConsent(bool consent) { call("setHasUserConsent", {{"consent", consent}}); }
void MaxSdk::setDoNotSell(bool doNotSell) { call("setDoNotSell", {{"doNotSell", doNotSell}}); }
void MaxSdk::setTestDeviceAdvertisingIdentifiers(const std::vector<std::string>& ids) {
    call("setTestDeviceAdvertisingIdentifiers", {{"ids", ids}});
}
void MaxSdk::setVerboseLogging(bool verbose) { call("setVerboseLogging", {{"verbose", verbose}}); }
void MaxSdk::invokeEventsOnMainThread(bool onMainThread) {
    call("invokeEventsOnMainThread", {{"onMainThread", onMainThread}});
}

void MaxSdk::initializeSdk() {
    call("initializeSdk");
    // The event comes after the ready delay, or not at all when the settings say the network is
    // not ready.
    standIn().start([] {
        callback("OnSdkInitializedEvent");
        MaxSdkCallbacks::OnSdkInitializedEvent.raise(SdkConfiguration{});
    });
}

void MaxSdk::loadInterstitial(const std::string& id) { loadFull(Format::Interstitial, id); }
bool MaxSdk::isInterstitialReady(const std::string& id) { return isReady(Format::Interstitial, id); }
void MaxSdk::showInterstitial(const std::string& id, const std::string& placement) {
    showFull(Format::Interstitial, id, placement, "showInterstitial");
}

void MaxSdk::loadRewardedAd(const std::string& id) { loadFull(Format::Rewarded, id); }
bool MaxSdk::isRewardedAdReady(const std::string& id) { return isReady(Format::Rewarded, id); }
void MaxSdk::showRewardedAd(const std::string& id, const std::string& placement) {
    showFull(Format::Rewarded, id, placement, "showRewardedAd");
}

void MaxSdk::loadAppOpenAd(const std::string& id) { loadFull(Format::AppOpen, id); }
bool MaxSdk::isAppOpenAdReady(const std::string& id) { return isReady(Format::AppOpen, id); }
void MaxSdk::showAppOpenAd(const std::string& id, const std::string& placement) {
    showFull(Format::AppOpen, id, placement, "showAppOpenAd");
}

void MaxSdk::createBanner(const std::string& id, AdViewPosition p) { createView(Format::Banner, id, p, "createBanner"); }
void MaxSdk::setBannerWidth(const std::string& id, float width) {
    call("setBannerWidth", [&] { auto r = fields(Format::Banner, id); r["width"] = width; return r; }());
    // The fraction is cut off, so 320.9 becomes 320. The view must exist already: createBanner
    // puts the width back to 320, and between this and the adaptive setting the later call wins.
    changeView(Format::Banner, id, [width](View& v) { v.look.width = int(width); });
}
void MaxSdk::setBannerExtraParameter(const std::string& id, const std::string& key, const std::string& value) {
    call("setBannerExtraParameter", [&] { auto r = fields(Format::Banner, id); r[key] = value; return r; }());
    // An adaptive banner takes the screen's width.
    if (key == "adaptive_banner" && value == "true") changeView(Format::Banner, id, [](View& v) { v.look.width = 360; });
}
void MaxSdk::startBannerAutoRefresh(const std::string& id) { startRefresh(Format::Banner, id, "startBannerAutoRefresh"); }
void MaxSdk::showBanner(const std::string& id) {
    viewCall(Format::Banner, id, "showBanner", [](View& v) { v.shown = true; });
}
void MaxSdk::hideBanner(const std::string& id) {
    viewCall(Format::Banner, id, "hideBanner", [](View& v) { v.shown = false; });
}
void MaxSdk::destroyBanner(const std::string& id) { destroyView(Format::Banner, id, "destroyBanner"); }

void MaxSdk::createMRec(const std::string& id, AdViewPosition p) { createView(Format::MRec, id, p, "createMRec"); }
void MaxSdk::startMRecAutoRefresh(const std::string& id) { startRefresh(Format::MRec, id, "startMRecAutoRefresh"); }
void MaxSdk::stopMRecAutoRefresh(const std::string& id) {
    // A timer already posted is not cancelled; it finds the flag false when it fires and loads
    // nothing, unless refreshing was started again by then.
    viewCall(Format::MRec, id, "stopMRecAutoRefresh", [](View& v) { v.refreshing = false; });
}
void MaxSdk::updateMRecPosition(const std::string& id, AdViewPosition p) {
    call("updateMRecPosition", [&] { auto r = fields(Format::MRec, id); r["position"] = adViewPositionName(p); return r; }());
    // Moves the view in place, so its ad, visibility and refreshing carry on.
    changeView(Format::MRec, id, [p](View& v) { v.look.place = placeOf(p); });
}
void MaxSdk::showMRec(const std::string& id) {
    viewCall(Format::MRec, id, "showMRec", [](View& v) { v.shown = true; });
}
void MaxSdk::hideMRec(const std::string& id) {
    viewCall(Format::MRec, id, "hideMRec", [](View& v) { v.shown = false; });
}
void MaxSdk::destroyMRec(const std::string& id) { destroyView(Format::MRec, id, "destroyMRec"); }

void setApplovinBehaviour(const sdk::ads::NetworkBehaviour& behaviour) { standIn().setBehaviour(behaviour); }

void resetApplovin() {
    // Comes first and outside the lock: it waits for a running job, which may need gMutex. With
    // pending jobs dropped, no late answer can put entries back into the maps cleared below.
    standIn().reset();
    {
        std::lock_guard lock(gMutex);
        // The screen ids live only in this map, so the views are taken off the screen before it is
        // cleared.
        for (auto& [key, view] : gViews) sdk::ads::AdScreen::removeView(view.screenId);
        gViews.clear();
        gFull.clear();
    }
    MaxSdkCallbacks::OnSdkInitializedEvent.clear();
    for (AdEvents* e : {&MaxSdkCallbacks::Interstitial, &MaxSdkCallbacks::Rewarded, &MaxSdkCallbacks::AppOpen,
                        &MaxSdkCallbacks::Banner, &MaxSdkCallbacks::MRec}) {
        e->OnAdLoadedEvent.clear();
        e->OnAdLoadFailedEvent.clear();
        e->OnAdDisplayedEvent.clear();
        e->OnAdDisplayFailedEvent.clear();
        e->OnAdHiddenEvent.clear();
        e->OnAdClickedEvent.clear();
        e->OnAdRevenuePaidEvent.clear();
        e->OnAdReceivedRewardEvent.clear();
    }
}

}  // namespace lq::applovin
