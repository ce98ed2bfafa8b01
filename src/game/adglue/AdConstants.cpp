/*
 * Puts the tunables back to the values their declarations start with, so one run's remote values
 * do not leak into the next.
 */
#include "game/adglue/AdConstants.h"

void AdConstants::reset() {
    AdmobAppOpen = true;
    ShowInternetPanel = false;
    HideNativeAd = false;
    revenue_maxValue = 0;
    NextInterstitialDelay = 30;
    // Not the registered default, which is 45.
    NextInterstitialDelayFirstAd = 30;
    IdleScreenADThreshold = RemoteKeys::kDefaultIdleScreenADThreshold;
    Notification_Title_01.clear();
    Notification_Title_02.clear();
    Notification_Text_01.clear();
    Notification_Text_02.clear();
}
