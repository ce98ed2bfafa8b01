/*
 * Finds the rating panel by its position when created and shows it on request. The display is
 * reported just before the panel is activated.
 */
#include "game/levels/Lacquer_RateManager.h"

#include "game/adglue/GameplayEvents.h"

void Lacquer_RateManager::describe(lq::TypeBuilder<Lacquer_RateManager>& t) {
    t.handler("ShowRatePanel", &Lacquer_RateManager::ShowRatePanel);
}

void Lacquer_RateManager::awake() {
    instance = this;
    if (transform().childCount() > 0) ratePanelObj = transform().child(0).gameObject();
}

void Lacquer_RateManager::ShowRatePanel() {
    if (!ratePanelObj) return;
    GameplayEvents::sendExtras(GameplayEvents::ratePanel("Displayed"));
    ratePanelObj.setActive(true);
}
