/*
 * Ties a component to the level-completed event for as long as it is enabled, hiding its listed
 * objects, or itself, when the event is raised.
 */
#include "game/completion/Lacquer_HideOnLevelComplete.h"

#include "game/completion/Lacquer_MatchComplete.h"
#include "platform/ref.h"

void Lacquer_HideOnLevelComplete::describe(lq::TypeBuilder<Lacquer_HideOnLevelComplete>& t) {
    t.field("objects", &Lacquer_HideOnLevelComplete::objects);
}

void Lacquer_HideOnLevelComplete::onEnable() {
    // Holding a Ref instead of this lets the callback do nothing once the component is gone.
    token_ = Lacquer_MatchComplete::levelCompleted.subscribe([self = lq::Ref<Lacquer_HideOnLevelComplete>(this)] {
        Lacquer_HideOnLevelComplete* hider = self.get();
        if (!hider) return;
        if (hider->objects.empty()) hider->gameObject().setActive(false);
        for (lq::GameObject o : hider->objects) o.setActive(false);
    });
}

void Lacquer_HideOnLevelComplete::onDisable() { Lacquer_MatchComplete::levelCompleted.unsubscribe(token_); }
