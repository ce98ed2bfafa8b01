#pragma once
// The game's remote tunables: the keys it registers with the remote configuration, their
// registered defaults, and the values in use (copied by FirebaseInitialize::GetRemoteData
// after each activated fetch).
//
// Contract: main thread only. Until the first read the fields hold their start values
// below; a read replaces all of them.
#include <string>
#include <string_view>

namespace RemoteKeys {
inline constexpr std::string_view kAdmobAppOpen = "AdmobAppOpen";
inline constexpr std::string_view kShowInternetPopup = "ShowInternetPopup";
inline constexpr std::string_view kHideNativeAd = "HideNativeAd";
inline constexpr std::string_view kRevenueMaxValue = "revenue_maxValue";
inline constexpr std::string_view kNextInterstitialDelay = "NextInterstitialDelay";
inline constexpr std::string_view kNextInterstitialDelayFirstAd = "NextInterstitialDelayFirstAd";
inline constexpr std::string_view kIdleScreenADThreshold = "IdleScreenADThreshold";
inline constexpr std::string_view kNotificationTitle01 = "Notification_Title_01";
inline constexpr std::string_view kNotificationTitle02 = "Notification_Title_02";
inline constexpr std::string_view kNotificationText01 = "Notification_Text_01";
inline constexpr std::string_view kNotificationText02 = "Notification_Text_02";

// Registered defaults.
inline constexpr bool kDefaultAdmobAppOpen = true;
inline constexpr bool kDefaultShowInternetPopup = true;
inline constexpr bool kDefaultHideNativeAd = false;
inline constexpr float kDefaultRevenueMaxValue = 0.14f;
inline constexpr int kDefaultNextInterstitialDelay = 30;
inline constexpr int kDefaultNextInterstitialDelayFirstAd = 45;
inline constexpr int kDefaultIdleScreenADThreshold = 30;
}  // namespace RemoteKeys

struct AdConstants {
    // Which network serves app-open ads: AdMob when true, AppLovin MAX when false.
    static inline bool AdmobAppOpen = true;
    static inline bool ShowInternetPanel = false;
    static inline bool HideNativeAd = false;
    static inline double revenue_maxValue = 0;
    // Seconds; the game's pacing table (AdsTimerAndCallBack).
    static inline float NextInterstitialDelay = 30;
    static inline float NextInterstitialDelayFirstAd = 30;
    // Seconds without a touch before the idle ad (Lacquer_AdTimerIndicationScript). Starts
    // at the registered default, not 0: a launch without a fetch would otherwise bring the
    // countdown on the first untouched frame of every screen.
    static inline int IdleScreenADThreshold = RemoteKeys::kDefaultIdleScreenADThreshold;
    static inline std::string Notification_Title_01, Notification_Title_02;
    static inline std::string Notification_Text_01, Notification_Text_02;

    // Back to the start values (a new launch, in tests).
    static void reset();
};
