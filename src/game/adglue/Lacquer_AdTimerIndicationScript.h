#pragma once
// The idle ad: after AdConstants::IdleScreenADThreshold seconds of game time without a
// touch, a badge counts 0:03 down to 0:00, then the idle screen comes up and the ads facade
// is asked for the interstitial "IdleAD". A touch before the badge restarts the idle time;
// a touch held down counts as one.
//
// Contract
// - Start: becomes `instance` (the last one started); timerObj = its first child, whose
//   scale is the badge's shown size; logs "AdsManager.RemoteSettings.IdleScreenADThreshold"
//   followed by the threshold.
// - Once the threshold is reached idle time is not counted again until AdTimerStartAgain()
//   or StopAD().
// - ShowInGameInterstitalOnTimer(): nothing while a countdown runs or a dialog banner is
//   open (Lacquer_DialogueBanner::IsDialogueOpen). Otherwise the badge shows 0:03 .. 0:00 a
//   second each, hides, the idle screen is shown, and 0.5 s later "IdleAD" is asked for and
//   then the facade's interstitial timer is pushed back (AdsManager::extendInterstitialTime,
//   which re-arms the game's pacing table too).
// - Main thread only.
//
// Scene fields: "countDownText" (Text), "fillAmount", "fillAmountImg2" (Images),
// "idleBannerScreen" (object). Handlers: "StopAD", "AdTimerStartAgain",
// "ShowInGameInterstitalOnTimer".
#include "platform/component_type.h"
#include "platform/math.h"
#include "platform/ref.h"
#include "platform/routine.h"
#include "platform/ui.h"

class Lacquer_AdTimerIndicationScript : public lq::Component {
public:
    static void describe(lq::TypeBuilder<Lacquer_AdTimerIndicationScript>& t);
    void start() override;
    void update() override;

    static inline lq::Ref<Lacquer_AdTimerIndicationScript> instance;

    static constexpr float kCountFrom = 3;

    void StopAD();
    void AdTimerStartAgain() { adTimerReached = false; }
    void ShowInGameInterstitalOnTimer();

    lq::GameObject timerObj;
    lq::Vec2 originalScale{1, 1};
    lq::Ref<lq::Text> countDownText;
    lq::Ref<lq::Image> fillAmount, fillAmountImg2;
    lq::GameObject idleBannerScreen;
    float adTime = 5;
    bool isCountDownRunning = false;
    float idleTimer = 0;
    bool adTimerReached = false;
    bool isMouseDown = false;

private:
    lq::Routine countDown();
    void hideBadge();
    void showText();
    void RequestIdleAd();
    lq::RoutineHandle cr;
    bool everStarted_ = false;
};
