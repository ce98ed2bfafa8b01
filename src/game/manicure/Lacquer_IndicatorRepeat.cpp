/*
 * Shows the hint on enable, hides it after a fixed delay and then runs a repeating one-second
 * count that stops itself. Pointer input resets or restarts that count and leaves the hint's
 * visibility alone.
 */
#include "game/manicure/Lacquer_IndicatorRepeat.h"

#include "game/state/WaitFor.h"

namespace {
constexpr float kShowSeconds = 3;
constexpr float kCountTo = 4;
}  // namespace

void Lacquer_IndicatorRepeat::describe(lq::TypeBuilder<Lacquer_IndicatorRepeat>& t) {
    t.field("timeToDisplay", &Lacquer_IndicatorRepeat::timeToDisplay)
        .field("childObject", &Lacquer_IndicatorRepeat::childObject)
        .handler("TimeZero", &Lacquer_IndicatorRepeat::TimeZero)
        .handler("TimeIncrease", &Lacquer_IndicatorRepeat::TimeIncrease);
}

void Lacquer_IndicatorRepeat::awake() {
    if (!childObject) childObject = transform().child(0).gameObject();
}

void Lacquer_IndicatorRepeat::onEnable() {
    childObject.setActive(true);
    Lacquer_HelperFunctions::Invoke(
        *this,
        [this] {
            childObject.setActive(false);
            startCounter();
        },
        kShowSeconds, true);
}

// From 0, the first three calls return with 1, 2 and 3; the fourth reaches 4 and wraps.
void Lacquer_IndicatorRepeat::TimeIncrease() {
    timeToDisplay += 1;
    if (timeToDisplay < kCountTo) return;
    timeToDisplay = 0;
    if (!childObject.activeSelf()) cancelInvoke("TimeIncrease");
}

void Lacquer_IndicatorRepeat::restart() {
    TimeZero();
    startCounter();
}

// Pointer up and end drag can both arrive for one gesture; without this test a second repeating
// call would make the count run twice as fast.
void Lacquer_IndicatorRepeat::startCounter() {
    if (!isInvoking("TimeIncrease")) invokeRepeating("TimeIncrease", 1, 1);
}
