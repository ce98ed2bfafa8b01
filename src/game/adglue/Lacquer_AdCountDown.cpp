/*
 * Each enabling starts a routine that ends by deactivating this object, so whatever shows the
 * notice need not hide it.
 */
#include "game/adglue/Lacquer_AdCountDown.h"

void Lacquer_AdCountDown::describe(lq::TypeBuilder<Lacquer_AdCountDown>&) {}

void Lacquer_AdCountDown::start() { Instance = this; }

void Lacquer_AdCountDown::onEnable() { startRoutine(hideSoon()); }

lq::Routine Lacquer_AdCountDown::hideSoon() {
    co_await lq::WaitSeconds{1};
    co_await lq::WaitSeconds{1};
    gameObject().setActive(false);
}
