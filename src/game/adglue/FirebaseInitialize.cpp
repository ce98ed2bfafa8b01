/*
 * Links the remote configuration to the game's tunables. Awake hands two static functions to the
 * monetization start-up: one registers keys with defaults, the other copies fetched values into
 * AdConstants. Numbers pass through a lower-bound check on the way. The copy then refreshes the
 * pacing table, if there is one, and may request an app-open ad, depending on a saved first-launch
 * key.
 */
#include "game/adglue/FirebaseInitialize.h"

#include <string>

#include "game/adglue/AdConstants.h"
#include "game/adglue/AdsTimerAndCallBack.h"
#include "game/state/SavedKeys.h"
#include "monetization/ads/ads_manager.h"
#include "monetization/monetization_services.h"
#include "monetization/runtime/MonetizationInitializeOnLoad.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/scene.h"

namespace {

using monetization::MonetizationServices::Remote;
using namespace RemoteKeys;

// Returns the value when it is at least the lowest allowed, the bound included; otherwise it warns
// and returns the fallback. A remote delay of -5 with lowest 0 and fallback 30 gives 30. A
// floating-point NaN also ends in the fallback, because its comparison is false.
template <class T>
T checked(std::string_view key, T value, T lowest, T fallback) {
    if (value >= lowest) return value;
    lq::log::warning("FirebaseInitialize: remote " + std::string(key) + " = " + std::to_string(value) +
                     " is out of range; using " + std::to_string(fallback));
    return fallback;
}

}  // namespace

void FirebaseInitialize::describe(lq::TypeBuilder<FirebaseInitialize>&) {}

void FirebaseInitialize::awake() {
    if (Instance && Instance.get() != this) {
        lq::GameObject::destroy(gameObject());
        return;
    }
    Instance = this;
    lq::GameObject::dontDestroyOnLoad(gameObject());
    // Both functions are static, so the registered hooks hold no pointer to this component.
    monetization::MonetizationInitializeOnLoad::setGameRemoteSettings({&SetDefValue, &GetRemoteData});
}

void FirebaseInitialize::onDestroy() {
    // Clears the hooks for the live instance alone; a duplicate that destroys itself in awake must
    // leave them in place.
    if (Instance.get() == this) monetization::MonetizationInitializeOnLoad::setGameRemoteSettings({});
}

void FirebaseInitialize::SetDefValue() {
    Remote::addOrUpdateValue(kAdmobAppOpen, kDefaultAdmobAppOpen);
    Remote::addOrUpdateValue(kShowInternetPopup, kDefaultShowInternetPopup);
    Remote::addOrUpdateValue(kHideNativeAd, kDefaultHideNativeAd);
    Remote::addOrUpdateValue(kRevenueMaxValue, kDefaultRevenueMaxValue);
    // The braces fix the type as int32_t, the same type GetRemoteData asks for when it reads this
    // key.
    Remote::addOrUpdateValue(kNextInterstitialDelay, int32_t{kDefaultNextInterstitialDelay});
    Remote::addOrUpdateValue(kNextInterstitialDelayFirstAd, int32_t{kDefaultNextInterstitialDelayFirstAd});
    Remote::addOrUpdateValue(kIdleScreenADThreshold, int32_t{kDefaultIdleScreenADThreshold});
    for (std::string_view key :
         {kNotificationTitle01, kNotificationTitle02, kNotificationText01, kNotificationText02})
        Remote::addOrUpdateValue(key, std::string());
}

void FirebaseInitialize::GetRemoteData() {
    AdConstants::AdmobAppOpen = Remote::getRemoteValue<bool>(kAdmobAppOpen);
    // The key and the field have different names: ShowInternetPopup feeds ShowInternetPanel.
    AdConstants::ShowInternetPanel = Remote::getRemoteValue<bool>(kShowInternetPopup);
    AdConstants::HideNativeAd = Remote::getRemoteValue<bool>(kHideNativeAd);
    AdConstants::revenue_maxValue = checked<double>(
        kRevenueMaxValue, Remote::getRemoteValue<double>(kRevenueMaxValue), 0.0, kDefaultRevenueMaxValue);
    // Checked as an integer, then converted, since the pacing table works in float seconds. Zero
    // is accepted here.
    AdConstants::NextInterstitialDelay = static_cast<float>(
        checked<int32_t>(kNextInterstitialDelay, Remote::getRemoteValue<int32_t>(kNextInterstitialDelay), 0,
                         kDefaultNextInterstitialDelay));
    AdConstants::NextInterstitialDelayFirstAd = static_cast<float>(checked<int32_t>(
        kNextInterstitialDelayFirstAd, Remote::getRemoteValue<int32_t>(kNextInterstitialDelayFirstAd), 0,
        kDefaultNextInterstitialDelayFirstAd));
    // The lowest accepted value is 1, not 0 as for the delays, so a remote 0 becomes 30.
    AdConstants::IdleScreenADThreshold =
        checked<int32_t>(kIdleScreenADThreshold, Remote::getRemoteValue<int32_t>(kIdleScreenADThreshold), 1,
                         kDefaultIdleScreenADThreshold);
    AdConstants::Notification_Title_01 = Remote::getRemoteValue<std::string>(kNotificationTitle01);
    AdConstants::Notification_Title_02 = Remote::getRemoteValue<std::string>(kNotificationTitle02);
    AdConstants::Notification_Text_01 = Remote::getRemoteValue<std::string>(kNotificationText01);
    AdConstants::Notification_Text_02 = Remote::getRemoteValue<std::string>(kNotificationText02);
    if (AdsTimerAndCallBack* pacing = AdsTimerAndCallBack::Instance.get()) {
        // The order matters: the first call copies the new delays into the table, the second
        // computes deadlines from them. Swapped, the deadlines would still rest on the previous
        // delays. With 45 and 30, a read at 10 s gives deadlines of 55 and 40.
        pacing->SetInterstitialDelayForAllGame();
        pacing->ExtendInterstitialTimeForAll();
    }
    // The call has a side effect: it uses up the first launch, so a second read in the same run
    // already asks for the ad.
    if (!isFirstLaunch()) monetization::AdsManager::showAppOpenOnLoad(true);
}

bool FirebaseInitialize::isFirstLaunch() {
    // What counts is that the key exists, not its value.
    if (lq::PlayerPrefs::hasKey(SavedKeys::kFirstLaunchFirebase)) return false;
    lq::PlayerPrefs::setInt(SavedKeys::kFirstLaunchFirebase, 1);
    return true;
}
