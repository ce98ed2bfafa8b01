#pragma once
// AppLovin MAX SDK: start, consent flags, test devices, verbose logging, interstitial,
// rewarded and app-open ads, banners and MRECs at a position with auto-refresh, revenue
// events.
//
// Implemented (stand-in, src/sdk/applovin/): all of the above, behaving as its settings say
// (docs/sdk.md); its ads are drawn over the game and every call and callback is recorded.
// Not implemented: native ads, the mediation debugger, the creative debugger, ad review.
//
// Contract
// - Every call may come from any thread. Ads are named by their ad-unit id.
// - Events are raised on the SDK's own thread, never on the caller's, once
//   invokeEventsOnMainThread(false) was asked (the stand-in has no main thread of its own,
//   so it does so whatever is asked). Each format has its own event streams; every event
//   carries the ad-unit id it is about.
// - A banner or MREC is created hidden and loads at once; with auto-refresh it loads a new
//   ad every refresh interval, raising loaded (or load-failed) again each time.
#include <string>
#include <string_view>
#include <vector>

#include "platform/sdk/sdk_event.h"

namespace lq::applovin {

enum class AdViewPosition { TopLeft, TopCenter, TopRight, Centered, BottomLeft, BottomCenter, BottomRight };

// "top_center", ... as MAX names them.
std::string_view adViewPositionName(AdViewPosition position);

struct AdInfo {
    std::string adUnitIdentifier;
    std::string adFormat;  // "INTER", "REWARDED", "APPOPEN", "BANNER", "MREC"
    std::string networkName;
    std::string placement;
    double revenue = 0;  // USD; -1 when unknown
};

// Codes: 204 no fill, -1009 network error, -1 internal error.
struct ErrorInfo {
    int code = 0;
    std::string message;
};

struct Reward {
    std::string label;
    int amount = 0;
};

struct SdkConfiguration {
    bool isSuccessfullyInitialized = true;
};

// One format's event streams.
struct AdEvents {
    SdkEvent<std::string, AdInfo> OnAdLoadedEvent;
    SdkEvent<std::string, ErrorInfo> OnAdLoadFailedEvent;
    SdkEvent<std::string, AdInfo> OnAdDisplayedEvent;
    SdkEvent<std::string, ErrorInfo, AdInfo> OnAdDisplayFailedEvent;  // full-screen formats
    SdkEvent<std::string, AdInfo> OnAdHiddenEvent;
    SdkEvent<std::string, AdInfo> OnAdClickedEvent;
    SdkEvent<std::string, AdInfo> OnAdRevenuePaidEvent;
    SdkEvent<std::string, Reward, AdInfo> OnAdReceivedRewardEvent;  // rewarded ads only
};

class MaxSdkCallbacks {
public:
    static SdkEvent<SdkConfiguration> OnSdkInitializedEvent;
    static AdEvents Interstitial;
    static AdEvents Rewarded;
    static AdEvents AppOpen;
    static AdEvents Banner;
    static AdEvents MRec;
};

class MaxSdk {
public:
    static void setHasUserConsent(bool consent);
    static void setDoNotSell(bool doNotSell);
    static void setTestDeviceAdvertisingIdentifiers(const std::vector<std::string>& ids);
    static void setVerboseLogging(bool verbose);
    static void invokeEventsOnMainThread(bool onMainThread);
    // Raises OnSdkInitializedEvent once when ready.
    static void initializeSdk();

    static void loadInterstitial(const std::string& adUnitId);
    static bool isInterstitialReady(const std::string& adUnitId);
    static void showInterstitial(const std::string& adUnitId, const std::string& placement);

    static void loadRewardedAd(const std::string& adUnitId);
    static bool isRewardedAdReady(const std::string& adUnitId);
    static void showRewardedAd(const std::string& adUnitId, const std::string& placement);

    static void loadAppOpenAd(const std::string& adUnitId);
    static bool isAppOpenAdReady(const std::string& adUnitId);
    static void showAppOpenAd(const std::string& adUnitId, const std::string& placement);

    static void createBanner(const std::string& adUnitId, AdViewPosition position);
    static void setBannerWidth(const std::string& adUnitId, float width);
    static void setBannerExtraParameter(const std::string& adUnitId, const std::string& key, const std::string& value);
    static void startBannerAutoRefresh(const std::string& adUnitId);
    static void showBanner(const std::string& adUnitId);
    static void hideBanner(const std::string& adUnitId);
    static void destroyBanner(const std::string& adUnitId);

    static void createMRec(const std::string& adUnitId, AdViewPosition position);
    static void startMRecAutoRefresh(const std::string& adUnitId);
    static void stopMRecAutoRefresh(const std::string& adUnitId);
    static void updateMRecPosition(const std::string& adUnitId, AdViewPosition position);
    static void showMRec(const std::string& adUnitId);
    static void hideMRec(const std::string& adUnitId);
    static void destroyMRec(const std::string& adUnitId);
};

}  // namespace lq::applovin
