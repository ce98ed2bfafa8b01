/*
 * Counts unscaled time in a static timer and, on the first frame with a touch once it exceeds 1
 * second, clears the static flag that start() uses to show or hide the object.
 */
#include "monetization/ads/AvoidAppOpen.h"

#include "monetization/ads/ads_manager.h"
#include "platform/input.h"
#include "platform/time.h"

namespace monetization {

void AvoidAppOpen::describe(lq::TypeBuilder<AvoidAppOpen>&) {}

void AvoidAppOpen::start() { gameObject().setActive(flag); }

void AvoidAppOpen::update() {
    timer += lq::Time::unscaledDeltaTime();
    if (timer <= 1.0f || !flag || lq::Input::touchCount() < 1) return;
    flag = false;
    gameObject().setActive(false);
    AdsManager::showAppOpenOnLoad(false);
}

}  // namespace monetization
