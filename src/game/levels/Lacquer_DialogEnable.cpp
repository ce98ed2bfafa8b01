/*
 * Ties the two static dialog flags of Lacquer_AppController to the enabled state of its object,
 * writing plain values without a count.
 */
#include "game/levels/Lacquer_DialogEnable.h"

#include "game/state/Lacquer_AppController.h"

void Lacquer_DialogEnable::describe(lq::TypeBuilder<Lacquer_DialogEnable>&) {}

void Lacquer_DialogEnable::onEnable() {
    Lacquer_AppController::IsSetTopBanner = false;
    Lacquer_AppController::IsDialog = true;
}

void Lacquer_DialogEnable::onDisable() {
    Lacquer_AppController::IsSetTopBanner = true;
    Lacquer_AppController::IsDialog = false;
}
