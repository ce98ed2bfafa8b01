/*
 * Turns idle frames into an ad request in stages. update() adds up frame time to the threshold,
 * then hands over by delayed call to ShowInGameInterstitalOnTimer(), which starts the countDown()
 * routine; the end of that routine shows the idle screen and schedules RequestIdleAd().
 * adTimerReached keeps the first stage from firing again, isCountDownRunning keeps a second
 * countdown from starting, and the handle cr lets hideBadge() stop the one in progress. The
 * delayed calls go by name, using the strings registered in describe().
 */
#include "game/adglue/Lacquer_AdTimerIndicationScript.h"

#include <cmath>
#include <string>

#include "game/adglue/AdConstants.h"
#include "game/adglue/AdPlacements.h"
#include "game/adglue/Lacquer_DialogueBanner.h"
#include "monetization/ads/ads_manager.h"
#include "monetization/monetization_services.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/time.h"
#include "platform/tween.h"

namespace {
constexpr float kIdleAdRequestDelay = 0.5f;
constexpr float kBadgeShrinkSeconds = 0.5f;
constexpr float kCountDownCallDelay = 0.01f;

bool pointerDown() { return lq::Input::getMouseButton(0) || lq::Input::touchCount() > 0; }
}  // namespace

void Lacquer_AdTimerIndicationScript::describe(lq::TypeBuilder<Lacquer_AdTimerIndicationScript>& t) {
    t.field("countDownText", &Lacquer_AdTimerIndicationScript::countDownText)
        .field("fillAmount", &Lacquer_AdTimerIndicationScript::fillAmount)
        .field("fillAmountImg2", &Lacquer_AdTimerIndicationScript::fillAmountImg2)
        .field("idleBannerScreen", &Lacquer_AdTimerIndicationScript::idleBannerScreen)
        .handler("StopAD", &Lacquer_AdTimerIndicationScript::StopAD)
        .handler("AdTimerStartAgain", &Lacquer_AdTimerIndicationScript::AdTimerStartAgain)
        .handler("ShowInGameInterstitalOnTimer",
                 &Lacquer_AdTimerIndicationScript::ShowInGameInterstitalOnTimer)
        .handler("RequestIdleAd", &Lacquer_AdTimerIndicationScript::RequestIdleAd);
}

void Lacquer_AdTimerIndicationScript::start() {
    instance = this;
    if (transform().childCount() > 0) timerObj = transform().child(0).gameObject();
    if (timerObj) {
        // Read at start, before hideBadge() or the closing tween can bring the scale to zero. Only
        // x and y are kept; the badge is shown with z 0.
        const lq::Vec3 s = timerObj.transform().localScale();
        originalScale = {s.x, s.y};
    }
    lq::log::info("AdsManager.RemoteSettings.IdleScreenADThreshold" +
                  std::to_string(AdConstants::IdleScreenADThreshold));
}

void Lacquer_AdTimerIndicationScript::update() {
    if (pointerDown()) {
        if (isMouseDown) return;
        isMouseDown = true;
        // Reached once per press, because isMouseDown makes the held frames after it return early.
        // idleTimer is zeroed when the threshold is reached, so a press during the countdown skips
        // this reset and the countdown runs on.
        if (idleTimer > 0) {
            adTime = kCountFrom;
            hideBadge();
            idleTimer = 0;
        }
        return;
    }
    if (adTimerReached) return;
    isMouseDown = false;
    idleTimer += lq::Time::deltaTime();
    if (idleTimer >= static_cast<float>(AdConstants::IdleScreenADThreshold)) {
        invoke("ShowInGameInterstitalOnTimer", kCountDownCallDelay);
        idleTimer = 0;
        adTimerReached = true;
    }
}

void Lacquer_AdTimerIndicationScript::hideBadge() {
    if (timerObj) {
        timerObj.transform().setLocalScale({0, 0, 0});
        timerObj.setActive(false);
    }
    isCountDownRunning = false;
    stopRoutine(cr);
}

// Until a first countdown has been started this changes nothing, not even adTimerReached.
// Afterwards it stops the routine, drops a pending start and lets update() count idle time again.
void Lacquer_AdTimerIndicationScript::StopAD() {
    if (!everStarted_) return;
    adTime = kCountFrom;
    hideBadge();
    cancelInvoke("ShowInGameInterstitalOnTimer");
    adTimerReached = false;
}

void Lacquer_AdTimerIndicationScript::ShowInGameInterstitalOnTimer() {
    if (isCountDownRunning || Lacquer_DialogueBanner::IsDialogueOpen) return;
    everStarted_ = true;
    if (timerObj) {
        timerObj.transform().setLocalScale({originalScale.x, originalScale.y, 0});
        timerObj.setActive(true);
    }
    cr = startRoutine(countDown());
}

void Lacquer_AdTimerIndicationScript::showText() {
    // The fixed "0:0" leaves room for a single digit, so kCountFrom has to stay below 10.
    if (countDownText) countDownText->text = "0:0" + std::to_string(static_cast<int>(std::lround(adTime)));
}

lq::Routine Lacquer_AdTimerIndicationScript::countDown() {
    isCountDownRunning = true;
    adTime = kCountFrom;
    showText();
    // adTime goes 3, 2, 1, 0, -1: four values are shown, each followed by a one-second wait, so
    // the loop lasts about 4 s.
    while (adTime > -1) {
        showText();
        adTime -= 1;
        co_await lq::WaitSeconds{1};
    }
    isCountDownRunning = false;
    adTime = kCountFrom;
    if (timerObj) timerObj.setActive(false);
    cancelInvoke("ShowInGameInterstitalOnTimer");
    if (idleBannerScreen) idleBannerScreen.setActive(true);
    invoke("RequestIdleAd", kIdleAdRequestDelay);
    if (timerObj) lq::Tween::scale(timerObj, lq::Vec3{0, 0, 0}, kBadgeShrinkSeconds);
}

// The request goes first: after the push-back the facade's own gate would turn it down.
void Lacquer_AdTimerIndicationScript::RequestIdleAd() {
    monetization::MonetizationServices::Ads::showInterstitial(std::string(AdPlacements::kIdleAD), nullptr);
    monetization::AdsManager::extendInterstitialTime();
}
