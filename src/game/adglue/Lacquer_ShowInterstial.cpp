/*
 * Runs a per-frame countdown that one static flag switches for all instances, while each instance
 * keeps its own timer and text.
 */
#include "game/adglue/Lacquer_ShowInterstial.h"

#include <string>

#include "platform/log.h"
#include "platform/time.h"

void Lacquer_ShowInterstial::describe(lq::TypeBuilder<Lacquer_ShowInterstial>& b) {
    b.field("t", &Lacquer_ShowInterstial::t).field("timer", &Lacquer_ShowInterstial::timer);
}

void Lacquer_ShowInterstial::onEnable() { inter = gameObject(); }

void Lacquer_ShowInterstial::update() {
    if (!onTime) return;
    timer -= lq::Time::deltaTime();
    // The cast cuts toward zero: 2.9 shows as 2, and 0.9 already shows as 0.
    if (t) t->text = std::to_string(static_cast<int>(timer));
    if (timer <= 0) lq::log::info("adCall in Update");
}
