#pragma once
// The runtime's logging switch and the small factories the ad networks share.
//
// Contract: main thread only (the preferences store and the Android bridge are).
#include <optional>
#include <string>

#include "monetization/ads/ad_units_configuration.h"
#include "platform/sdk/admob.h"

namespace monetization {

class MonetizationConstants {
public:
    static constexpr const char* kUseLogsKey = "UseLogs";

    // True in the engine's editor; otherwise exactly when the stored integer "UseLogs" is 1.
    static bool useLogs();
    // Shows the toast "Logs Enabled", stores "UseLogs" = 1 and saves at once. There is no
    // way back.
    static void enableLogs();
    // An AdMob request with the extra "npa": "0" when personalised ads are allowed, else "1".
    static lq::admob::AdRequest createAdRequest();
    // AdMob's published test units (app key "dummy~appkey"); there is none for app-open.
    static AdUnitsConfiguration::AdNetworkInfo getAdmobTestAds();
    // The device's advertising id from "com.plumfield.utils.DeviceInfo"; nullopt on any
    // failure (no such class, no activity, an exception in the call). Never throws.
    static std::optional<std::string> getAdvertisingID();
};

}  // namespace monetization
