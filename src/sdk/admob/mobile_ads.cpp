// The AdMob stand-in's ads: start, loads that fill or fail as the settings say, full-screen
// ads shown over the game, banner views (collapsible), each call and callback recorded.
#include <memory>
#include <mutex>

#include "platform/sdk/admob.h"
#include "sdk/admob/admob_stand_in.h"
#include "sdk/ads/ad_screen.h"
#include "sdk/ads/network_stand_in.h"
#include "sdk/common/clock.h"
#include "sdk/common/records.h"

namespace lq::admob {
namespace {

using sdk::ads::Format;
using sdk::ads::Outcome;

constexpr std::string_view kSdk = "admob";

// Built on first use and shared by every ad here: loads, full-screen shows, settings and the
// worker thread all go through this one object.
sdk::ads::NetworkStandIn& standIn() {
    static sdk::ads::NetworkStandIn s(std::string(kSdk), "AdMob");
    return s;
}

void call(std::string_view name, const sdk::RecordFields& fields = {}) { sdk::recordCall(kSdk, name, fields); }
void callback(std::string_view name, const sdk::RecordFields& fields = {}) { sdk::recordCallback(kSdk, name, fields); }

sdk::RecordFields extrasOf(const AdRequest& request) {
    // Starts as an object so that a request without extras is recorded with an empty one.
    sdk::RecordFields extras = sdk::RecordFields::object();
    for (const auto& [key, value] : request.extras) extras[key] = value;
    return extras;
}

// Turns a load's outcome into what the game is told. An empty result means success, and callers
// test for exactly that.
std::optional<AdError> errorOf(Outcome outcome) {
    switch (outcome) {
        case Outcome::Fill: return std::nullopt;
        case Outcome::NoFill: return AdError{3, "No fill"};
        case Outcome::NetworkError: return AdError{2, "Network error"};
        case Outcome::InternalError: return AdError{0, "Internal error"};
    }
    return std::nullopt;
}

sdk::RecordFields errorFields(const AdError& e) { return {{"code", e.code}, {"message", e.message}}; }

AdValue valueOf(double revenue, const std::string& currency) {
    // Money is passed on in millionths: a revenue of 0.0125 becomes 12500. Rounding matters
    // because a product that lands just under a whole number would otherwise lose a unit.
    return {static_cast<int64_t>(std::llround(revenue * 1e6)), currency};
}

// ---------------------------------------------------------------- full-screen ads

// One loaded ad of any full-screen format.
class FullScreenCore : public std::enable_shared_from_this<FullScreenCore> {
public:
    // `expiresAfter` 0: the ad never expires.
    FullScreenCore(Format format, std::string adUnitId, std::chrono::milliseconds expiresAfter)
        : format_(format),
          adUnitId_(std::move(adUnitId)),
          expiresAt_(expiresAfter.count() > 0 ? sdk::SdkClock::now() + expiresAfter.count() / 1000.0 : kNever) {}

    // False for good after the first show() or destroy(), and false once the time has run out.
    bool canShowAd() const {
        std::lock_guard lock(mutex_);
        return !shown_ && !destroyed_ && !expired();
    }
    void setEvents(FullScreenEvents events) {
        std::lock_guard lock(mutex_);
        events_ = std::move(events);
    }
    void destroy() {
        call("destroy", fields());
        std::lock_guard lock(mutex_);
        // Only sets the mark that makes later shows refuse; handlers already given to the screen
        // for a running ad stay in place.
        destroyed_ = true;
    }
    // `onReward` empty: no reward (interstitial and app-open ads).
    void show(std::function<void(const Reward&)> onReward) {
        call("show", fields());
        // Every handler below holds this pointer, so the game may drop its ad while it is on the
        // screen and still get the closing and reward events.
        auto self = this->shared_from_this();  // the SDK keeps a shown ad alive
        std::string refused;
        {
            std::lock_guard lock(mutex_);
            // The order decides the message: an ad that is both used and expired reports that it
            // was already shown or destroyed.
            if (shown_ || destroyed_) refused = "The ad was already shown or destroyed";
            else if (expired()) refused = "The ad has expired";
            // Set even when the show is refused. An expired ad therefore says "expired" on the
            // first try and "already shown or destroyed" on the second.
            shown_ = true;
        }
        if (!refused.empty()) {
            standIn().thread().post({}, [self, refused] { self->failed(refused); });
            return;
        }
        // Handlers look up the events when they fire, not now, so a setEvents() made after show()
        // still counts.
        sdk::ads::ShowHandlers h;
        h.opened = [self] { self->raise("onAdFullScreenContentOpened", &FullScreenEvents::onAdFullScreenContentOpened); };
        h.closed = [self] { self->raise("onAdFullScreenContentClosed", &FullScreenEvents::onAdFullScreenContentClosed); };
        h.clicked = [self] { self->raise("onAdClicked", &FullScreenEvents::onAdClicked); };
        h.failed = [self](const std::string& why) { self->failed(why); };
        h.paid = [self](double revenue, const std::string& currency) {
            const AdValue value = valueOf(revenue, currency);
            sdk::RecordFields f = self->fields();
            f["valueMicros"] = value.valueMicros;
            f["currency"] = value.currencyCode;
            callback("onAdPaid", f);
            if (auto paid = self->events().onAdPaid) paid(value);
        };
        // Without a reward function the handler stays unset, so interstitial and app-open ads
        // neither record nor pay a reward.
        if (onReward)
            h.reward = [self, onReward] {
                callback("onUserEarnedReward", self->fields());
                onReward(Reward{"coins", 1});
            };
        standIn().showFullScreen({format_, adUnitId_, "none"}, std::move(h));
    }

private:
    // Seconds far beyond any clock reading, so the comparison in expired() needs no special case
    // for ads without a limit.
    static constexpr double kNever = 1e300;

    // Reads only a constant and the clock, so it needs no lock. An ad loaded at 10 s with a limit
    // of 1500 ms counts as expired from 11.5 s on.
    bool expired() const { return sdk::SdkClock::now() >= expiresAt_; }
    sdk::RecordFields fields() const { return {{"format", sdk::ads::formatName(format_)}, {"adUnitId", adUnitId_}}; }

    // Returns a copy so that the handler is called without the mutex; a handler may then call
    // setEvents(), canShowAd() or destroy() on the same ad without locking itself out.
    FullScreenEvents events() const {
        std::lock_guard lock(mutex_);
        return events_;
    }
    // The callback is recorded whether or not the game has set a handler, and before the handler
    // runs, so calls the handler makes come after it in the records.
    void raise(std::string_view name, std::function<void()> FullScreenEvents::*event) {
        callback(name, fields());
        if (auto f = events().*event) f();
    }
    void failed(const std::string& why) {
        const AdError error{0, why};
        sdk::RecordFields f = fields();
        // Adds the code and message to the format and ad unit already there.
        f.update(errorFields(error));
        callback("onAdFullScreenContentFailed", f);
        if (auto failedEvent = events().onAdFullScreenContentFailed) failedEvent(error);
    }

    const Format format_;
    const std::string adUnitId_;
    const double expiresAt_;  // on the stand-ins' clock, seconds
    // Guards events_ and the two flags; the constants above are read without it.
    mutable std::mutex mutex_;
    FullScreenEvents events_;
    bool shown_ = false, destroyed_ = false;
};

// The platform class `Base` over one core.
template <class Base, Format kFormat>
class Forwarding : public Base {
public:
    // The state lives in a separate shared core because the screen's handlers must outlive this
    // object: they hold the core, not the platform class the game owns.
    Forwarding(std::string id, std::chrono::milliseconds expiresAfter)
        : core_(std::make_shared<FullScreenCore>(kFormat, std::move(id), expiresAfter)) {}
    bool canShowAd() const override { return core_->canShowAd(); }
    void setEvents(FullScreenEvents e) override { core_->setEvents(std::move(e)); }
    void destroy() override { core_->destroy(); }

protected:
    std::shared_ptr<FullScreenCore> core_;
};

struct Interstitial final : Forwarding<InterstitialAd, Format::Interstitial> {
    using Forwarding::Forwarding;
    // The empty function tells the core that this format has no reward.
    void show() override { core_->show({}); }
};
struct Rewarded final : Forwarding<RewardedAd, Format::Rewarded> {
    using Forwarding::Forwarding;
    void show(std::function<void(const Reward&)> onReward) override {
        if (!onReward) onReward = [](const Reward&) {};  // a rewarded ad pays whether anyone listens
        core_->show(std::move(onReward));
    }
};
struct AppOpen final : Forwarding<AppOpenAd, Format::AppOpen> {
    using Forwarding::Forwarding;
    void show() override { core_->show({}); }
};

// Shared load path of the full-screen formats: Ad is the type the game sees, Impl the class built
// for it. The call is recorded at once; the answer is recorded when the network decides the
// outcome, and then handed to the game.
template <class Ad, class Impl>
void loadFull(Format format, const std::string& adUnitId, const AdRequest& request,
              std::function<void(std::shared_ptr<Ad>, std::optional<AdError>)> done) {
    call("load", {{"format", sdk::ads::formatName(format)}, {"adUnitId", adUnitId}, {"extras", extrasOf(request)}});
    standIn().load(format, [format, adUnitId, done = std::move(done)](Outcome outcome) {
        const std::optional<AdError> error = errorOf(outcome);
        sdk::RecordFields f{{"format", sdk::ads::formatName(format)}, {"adUnitId", adUnitId},
                            {"result", sdk::ads::outcomeName(outcome)}};
        if (error) f.update(errorFields(*error));
        callback("load", f);
        // The game gets either an ad or an error, not both. The lifetime is read from the settings
        // in force at this moment and runs from here, not from the request.
        if (done) done(error ? nullptr : std::make_shared<Impl>(adUnitId, standIn().behaviour().of(format).expiresAfter), error);
    });
}

// ---------------------------------------------------------------- banner views

sdk::ads::Place placeOf(AdPosition p) {
    using sdk::ads::Place;
    switch (p) {
        case AdPosition::Top: return Place::Top;
        case AdPosition::Bottom: return Place::Bottom;
        case AdPosition::TopLeft: return Place::TopLeft;
        case AdPosition::TopRight: return Place::TopRight;
        case AdPosition::BottomLeft: return Place::BottomLeft;
        case AdPosition::BottomRight: return Place::BottomRight;
        case AdPosition::Center: return Place::Center;
    }
    // Reached only by a value that is none of the enumerators.
    return Place::Bottom;
}

// Indexed by the numeric value of AdPosition in BannerView::create, so the order must follow the
// enum's and a new position needs a name here.
constexpr std::string_view kPositionNames[] = {"Top", "Bottom", "TopLeft", "TopRight", "BottomLeft", "BottomRight", "Center"};

// The collapsible ad's first, larger form.
constexpr int kExpandedHeight = 250;

// A banner is one view on the ad screen plus the flags that decide how it looks. Methods change
// view_ under the mutex and hand the whole of it to the screen again; events are raised after the
// lock is released, because events() takes it too.
class Banner final : public BannerView, public std::enable_shared_from_this<Banner> {
public:
    Banner(std::string adUnitId, AdSize size, AdPosition position) : adUnitId_(std::move(adUnitId)), size_(size) {
        view_.network = "AdMob";
        view_.format = "Banner";
        view_.adUnitId = adUnitId_;
        view_.place = placeOf(position);
        view_.width = size.width;
        view_.height = size.height;
    }
    // Separate from the constructor because weak_from_this() yields a usable pointer only once a
    // shared_ptr owns the banner. It must run before the other calls, which address the view by
    // the id obtained here.
    void open() {
        std::weak_ptr<Banner> weak = weak_from_this();
        id_ = sdk::ads::AdScreen::addView(view_, [weak] {
            if (auto self = weak.lock()) standIn().thread().post({}, [self] { self->raise("onAdClicked", &BannerEvents::onAdClicked); });
        });
    }

    void setEvents(BannerEvents events) override {
        std::lock_guard lock(mutex_);
        events_ = std::move(events);
    }
    void loadAd(const AdRequest& request) override {
        call("loadAd", {{"adUnitId", adUnitId_}, {"extras", extrasOf(request)}});
        // Only the presence of the key counts; its value is recorded but not read.
        const bool asksCollapsible = request.extras.contains("collapsible");
        auto self = shared_from_this();
        // The strong pointer keeps the banner alive until the load is answered, even if the game
        // has let go of it.
        standIn().load(Format::Banner, [self, asksCollapsible](Outcome outcome) { self->answer(outcome, asksCollapsible); });
    }
    void show() override { setVisible("show", true); }
    void hide() override { setVisible("hide", false); }
    void destroy() override {
        call("destroy", {{"adUnitId", adUnitId_}});
        // The flag and the removal share one lock with the checks in answer() and collapse(), so a
        // late load or collapse cannot set the view again once it is gone.
        std::lock_guard lock(mutex_);
        destroyed_ = true;
        sdk::ads::AdScreen::removeView(id_);
    }
    bool isCollapsible() const override {
        std::lock_guard lock(mutex_);
        return collapsible_;
    }

private:
    // Handles one load's answer. A failure reports the error and leaves the view as it was, so an
    // ad loaded earlier stays up. A fill updates the view first and then raises loaded, paid if
    // the settings say so, and finally starts the collapse timer.
    void answer(Outcome outcome, bool asksCollapsible) {
        if (const std::optional<AdError> error = errorOf(outcome)) {
            sdk::RecordFields f{{"adUnitId", adUnitId_}};
            f.update(errorFields(*error));
            callback("onBannerAdLoadFailed", f);
            if (auto failed = events().onBannerAdLoadFailed) failed(*error);
            return;
        }
        // One copy serves the whole answer, so a change of settings in the middle cannot mix old
        // and new values.
        const sdk::ads::NetworkBehaviour b = standIn().behaviour();
        // The larger form needs both the request's extra and the setting; either one missing gives
        // a plain banner.
        const bool collapsible = asksCollapsible && b.collapsible;
        {
            std::lock_guard lock(mutex_);
            if (destroyed_) return;
            collapsible_ = collapsible;
            loaded_ = true;
            view_.format = collapsible ? "Collapsible banner" : "Banner";
            // A collapsible banner 50 high opens at 250 and returns to 50 when collapse() runs.
            view_.height = collapsible ? kExpandedHeight : size_.height;
            // A banner hidden while loading stays out of sight; a later show() reveals it because
            // loaded_ is now set.
            if (!hidden_) view_.visible = true;
            sdk::ads::AdScreen::setView(id_, view_);
        }
        callback("onBannerAdLoaded", {{"adUnitId", adUnitId_}, {"collapsible", collapsible}});
        if (auto loaded = events().onBannerAdLoaded) loaded();
        if (b.banner.paid) paid(b.banner.revenue, b.banner.currency);
        if (collapsible) {
            auto self = shared_from_this();
            standIn().thread().post(b.collapseAfter, [self] { self->collapse(); });
        }
    }
    // Shrinks the view to the size asked for at creation and tells the game that the large form
    // has closed. collapsible_ is left alone, so isCollapsible() stays true afterwards.
    void collapse() {
        {
            std::lock_guard lock(mutex_);
            // The banner may have been destroyed while the timer ran; then neither the view nor
            // the game hears of it.
            if (destroyed_) return;
            view_.height = size_.height;
            sdk::ads::AdScreen::setView(id_, view_);
        }
        raise("onAdFullScreenContentClosed", &BannerEvents::onAdFullScreenContentClosed);
    }
    void paid(double revenue, const std::string& currency) {
        const AdValue value = valueOf(revenue, currency);
        callback("onAdPaid", {{"adUnitId", adUnitId_}, {"valueMicros", value.valueMicros}, {"currency", currency}});
        if (auto f = events().onAdPaid) f(value);
    }
    // Remembers the wish apart from the result. show() before the first fill clears hidden_ but
    // leaves the view invisible, and answer() then makes it appear; hide() after a fill takes it
    // off at once without forgetting the ad.
    void setVisible(std::string_view name, bool visible) {
        call(name, {{"adUnitId", adUnitId_}});
        std::lock_guard lock(mutex_);
        hidden_ = !visible;
        view_.visible = visible && loaded_;
        sdk::ads::AdScreen::setView(id_, view_);
    }
    BannerEvents events() const {
        std::lock_guard lock(mutex_);
        return events_;
    }
    void raise(std::string_view name, std::function<void()> BannerEvents::*event) {
        callback(name, {{"adUnitId", adUnitId_}});
        if (auto f = events().*event) f();
    }

    const std::string adUnitId_;
    const AdSize size_;
    // Guards the members below it that change after open(); the ad unit and size above are
    // constant and read freely.
    mutable std::mutex mutex_;
    // Last state given to the screen, kept whole because each setView() call passes the full view
    // and not a difference.
    sdk::ads::ViewAd view_;
    sdk::ads::AdId id_ = 0;
    BannerEvents events_;
    bool loaded_ = false, hidden_ = false, collapsible_ = false, destroyed_ = false;
};

}  // namespace

// ---------------------------------------------------------------- the SDK's calls

void MobileAds::setRequestConfiguration(const RequestConfiguration& c) {
    call("setRequestConfiguration", {{"tagForUnderAgeOfConsent", c.tagForUnderAgeOfConsent},
                                     {"tagForChildDirectedTreatment", c.tagForChildDirectedTreatment}});
}

void MobileAds::setiOSAppPauseOnBackground(bool pause) { call("setiOSAppPauseOnBackground", {{"pause", pause}}); }

void MobileAds::raiseAdEventsOnMainThread(bool onMainThread) {
    call("raiseAdEventsOnMainThread", {{"onMainThread", onMainThread}});
}

void MobileAds::initialize(std::function<void()> done) {
    call("initialize");
    // The completion is recorded even when the game passed no function.
    standIn().start([done = std::move(done)] {
        callback("initialize");
        if (done) done();
    });
}

void InterstitialAd::load(const std::string& id, const AdRequest& request, Loaded done) {
    loadFull<InterstitialAd, Interstitial>(Format::Interstitial, id, request, std::move(done));
}

void RewardedAd::load(const std::string& id, const AdRequest& request, Loaded done) {
    loadFull<RewardedAd, Rewarded>(Format::Rewarded, id, request, std::move(done));
}

void AppOpenAd::load(const std::string& id, const AdRequest& request, Loaded done) {
    loadFull<AppOpenAd, AppOpen>(Format::AppOpen, id, request, std::move(done));
}

std::shared_ptr<BannerView> BannerView::create(const std::string& adUnitId, AdSize size, AdPosition position) {
    call("createBannerView", {{"adUnitId", adUnitId},
                              {"width", size.width},
                              {"height", size.height},
                              {"position", kPositionNames[static_cast<int>(position)]}});
    auto banner = std::make_shared<Banner>(adUnitId, size, position);
    // Called after make_shared because open() needs the owning pointer.
    banner->open();
    return banner;
}

// ---------------------------------------------------------------- control

sdk::Worker& sdkThread() { return standIn().thread(); }

void setAdmobBehaviour(const sdk::ads::NetworkBehaviour& behaviour) { standIn().setBehaviour(behaviour); }

void resetAdmob() { standIn().reset(); }

}  // namespace lq::admob
