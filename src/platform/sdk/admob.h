#pragma once
// Google Mobile Ads (AdMob) SDK: start, request configuration, ad requests with extras,
// interstitial, rewarded and app-open ads, banner views (collapsible), the application-state
// notifier.
//
// Implemented (stand-in, src/sdk/admob/): all of the above, behaving as its settings say
// (docs/sdk.md: delays, fill or fail, paid events, reward timing, duplicated callbacks);
// its ads are drawn over the game and every call and callback is recorded.
// Not implemented: native ads, ad inspector, mediation adapters.
//
// Contract
// - Every call may come from any thread.
// - Callbacks (the start's completion, a load's answer, an ad's or a view's events) run on
//   the SDK's own thread, never on the caller's, once raiseAdEventsOnMainThread(false) was
//   asked; this SDK has no main thread of its own, so it does so whatever is asked.
// - An ad's events are set before it is shown; a view's before it is loaded. Handlers set
//   later may miss events already raised.
// - Objects are shared: the SDK keeps an ad alive while its events are being raised.
// - AppStateEventNotifier: subscribe and unsubscribe from any thread. Handlers run on the
//   SDK's own thread, in subscription order; a handler removed while a notification is
//   being delivered may still receive that one notification.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace lq::admob {

enum class AppState { Foreground, Background };

// "Foreground" / "Background".
std::string_view appStateName(AppState state);

class AppStateEventNotifier {
public:
    using Handler = std::function<void(AppState)>;
    using Token = uint64_t;  // 0 is never a subscription

    static Token subscribe(Handler handler);
    static void unsubscribe(Token token);  // unknown tokens are ignored
};

// One ad request; extras are key/value texts ("npa" = "1").
struct AdRequest {
    std::map<std::string, std::string, std::less<>> extras;
};

struct RequestConfiguration {
    bool tagForUnderAgeOfConsent = false;
    bool tagForChildDirectedTreatment = false;
};

// Why a load failed. Codes: 0 internal error, 2 network error, 3 no fill.
struct AdError {
    int code = 0;
    std::string message;
};

// A paid event: the value in micros of the currency.
struct AdValue {
    int64_t valueMicros = 0;
    std::string currencyCode = "USD";
};

struct Reward {
    std::string type;
    double amount = 0;
};

class MobileAds {
public:
    static void setRequestConfiguration(const RequestConfiguration& configuration);
    static void setiOSAppPauseOnBackground(bool pause);
    static void raiseAdEventsOnMainThread(bool onMainThread);
    // `done` runs once, when the SDK is ready.
    static void initialize(std::function<void()> done);
};

// What a full-screen ad raises once shown.
struct FullScreenEvents {
    std::function<void()> onAdFullScreenContentOpened;
    std::function<void()> onAdFullScreenContentClosed;
    std::function<void(const AdError&)> onAdFullScreenContentFailed;
    std::function<void(const AdValue&)> onAdPaid;
    std::function<void()> onAdClicked;
};

class FullScreenAd {
public:
    virtual ~FullScreenAd() = default;
    // True while the ad is loaded, not shown yet, not destroyed and not expired (an app-open
    // ad expires four hours after its load).
    virtual bool canShowAd() const = 0;
    virtual void setEvents(FullScreenEvents events) = 0;
    virtual void destroy() = 0;
};

class InterstitialAd : public FullScreenAd {
public:
    using Loaded = std::function<void(std::shared_ptr<InterstitialAd> ad, std::optional<AdError> error)>;
    // `done` gets the ad, or no ad and the error.
    static void load(const std::string& adUnitId, const AdRequest& request, Loaded done);
    virtual void show() = 0;
};

class RewardedAd : public FullScreenAd {
public:
    using Loaded = std::function<void(std::shared_ptr<RewardedAd> ad, std::optional<AdError> error)>;
    static void load(const std::string& adUnitId, const AdRequest& request, Loaded done);
    // `onReward` runs when the user has earned the reward.
    virtual void show(std::function<void(const Reward&)> onReward) = 0;
};

class AppOpenAd : public FullScreenAd {
public:
    using Loaded = std::function<void(std::shared_ptr<AppOpenAd> ad, std::optional<AdError> error)>;
    static void load(const std::string& adUnitId, const AdRequest& request, Loaded done);
    virtual void show() = 0;
};

enum class AdPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };

struct AdSize {
    int width = 320, height = 50;  // density-independent pixels
};
inline constexpr AdSize kBannerSize{320, 50};

struct BannerEvents {
    std::function<void()> onBannerAdLoaded;
    std::function<void(const AdError&)> onBannerAdLoadFailed;
    std::function<void()> onAdFullScreenContentClosed;  // the expanded collapsible ad collapsed
    std::function<void()> onAdClicked;
    std::function<void(const AdValue&)> onAdPaid;
};

// A banner at a position of the screen; shows itself when its ad arrives.
class BannerView {
public:
    static std::shared_ptr<BannerView> create(const std::string& adUnitId, AdSize size, AdPosition position);
    virtual ~BannerView() = default;
    virtual void setEvents(BannerEvents events) = 0;
    // A request with the extra "collapsible" ("top" or "bottom") asks for a collapsible ad.
    virtual void loadAd(const AdRequest& request) = 0;
    virtual void show() = 0;
    virtual void hide() = 0;
    virtual void destroy() = 0;
    // The loaded ad is a collapsible one.
    virtual bool isCollapsible() const = 0;
};

}  // namespace lq::admob
