/*
 * Hides the listed objects on every frame while FirsTimeMatchPlay is set, so one activated again
 * meanwhile is hidden by a later update.
 */
#include "game/levels/Lacquer_firstTimeFalse.h"

#include "game/state/Lacquer_GameManager.h"

void Lacquer_firstTimeFalse::describe(lq::TypeBuilder<Lacquer_firstTimeFalse>& t) {
    t.field("DeactiveObject", &Lacquer_firstTimeFalse::DeactiveObject);
}

void Lacquer_firstTimeFalse::update() {
    if (!Lacquer_GameManager::Instance || !Lacquer_GameManager::Instance->FirsTimeMatchPlay) return;
    for (lq::GameObject& g : DeactiveObject)
        if (g) g.setActive(false);
}
