/*
 * Provides the stored logging switch and helpers for ad requests, test units and the advertising
 * id. Each works on its own, reading preferences or the Android bridge at call time, so a changed
 * preference shows in the next call.
 */
#include "monetization/runtime/constants.h"

#include "monetization/runtime/preferences.h"
#include "platform/android_bridge.h"
#include "platform/device.h"
#include "platform/prefs.h"

namespace monetization {

bool MonetizationConstants::useLogs() {
    // In the editor the stored value is not even read.
    return lq::Application::isEditor() || lq::PlayerPrefs::getInt(kUseLogsKey) == 1;
}

void MonetizationConstants::enableLogs() {
    lq::android::showToast("Logs Enabled");
    lq::PlayerPrefs::setInt(kUseLogsKey, 1);
    lq::PlayerPrefs::save();
}

lq::admob::AdRequest MonetizationConstants::createAdRequest() {
    lq::admob::AdRequest request;
    const bool personalized = MonetizationPreferences::PersonalizedAds.get();
    // The flag is inverted because "npa" asks for non-personalised ads: allowed gives "0", refused
    // gives "1".
    request.extras.emplace("npa", personalized ? "0" : "1");
    return request;
}

AdUnitsConfiguration::AdNetworkInfo MonetizationConstants::getAdmobTestAds() {
    using Id = AdUnitsConfiguration::AdUnitIdInfo;
    // Banner and MRec share one unit id; the other formats have their own.
    return {"dummy~appkey",
            {Id(AdFormat::CollapsibleBanner, "ca-app-pub-3940256099942544/2014213617"),
             Id(AdFormat::Banner, "ca-app-pub-3940256099942544/6300978111"),
             Id(AdFormat::MRec, "ca-app-pub-3940256099942544/6300978111"),
             Id(AdFormat::Interstitial, "ca-app-pub-3940256099942544/1033173712"),
             Id(AdFormat::Rewarded, "ca-app-pub-3940256099942544/5224354917")}};
}

std::optional<std::string> MonetizationConstants::getAdvertisingID() {
    try {
        lq::android::JavaObject activity = lq::android::currentActivity();
        if (!activity) return std::nullopt;
        return lq::android::JavaClass("com.plumfield.utils.DeviceInfo").callStaticString("getAdvertisingId", activity);
    } catch (...) {
        return std::nullopt;
    }
}

}  // namespace monetization
