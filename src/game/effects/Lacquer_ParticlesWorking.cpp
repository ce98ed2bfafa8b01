/*
 * Gives an effect object a limited run: each enable plays its sound and schedules EndEffect, which
 * removes or deactivates it.
 */
#include "game/effects/Lacquer_ParticlesWorking.h"

#include "game/state/Lacquer_AppController.h"

void Lacquer_ParticlesWorking::describe(lq::TypeBuilder<Lacquer_ParticlesWorking>& t) {
    t.field("RestartTime", &Lacquer_ParticlesWorking::RestartTime)
        .field("isDistroy", &Lacquer_ParticlesWorking::isDistroy)
        .handler("EndEffect", &Lacquer_ParticlesWorking::EndEffect);
}

void Lacquer_ParticlesWorking::onEnable() {
    Lacquer_AppController::soundCheck(gameObject());
    // Drops a call still pending from an earlier enable, which could otherwise end this run early.
    cancelInvoke("EndEffect");
    invoke("EndEffect", static_cast<float>(RestartTime));
}

void Lacquer_ParticlesWorking::EndEffect() {
    if (isDistroy)
        lq::GameObject::destroy(gameObject());
    else
        gameObject().setActive(false);
}
