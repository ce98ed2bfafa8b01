#include "game/levels/Lacquer_LevelEndCoins.h"

#include "game/completion/Lacquer_MatchComplete.h"

void Lacquer_LevelEndCoins::describe(lq::TypeBuilder<Lacquer_LevelEndCoins>& t) {
    t.field("panel", &Lacquer_LevelEndCoins::panel)
        .field("delay", &Lacquer_LevelEndCoins::delay)
        .handler("ShowPanel", &Lacquer_LevelEndCoins::ShowPanel);
}

void Lacquer_LevelEndCoins::onEnable() {
    token_ = Lacquer_MatchComplete::levelCompleted.subscribe([this] {
        if (!shown_) invoke("ShowPanel", delay);
    });
}

void Lacquer_LevelEndCoins::onDisable() { Lacquer_MatchComplete::levelCompleted.unsubscribe(token_); }

void Lacquer_LevelEndCoins::ShowPanel() {
    if (shown_ || !panel) return;
    shown_ = true;
    panel.setActive(true);
}
