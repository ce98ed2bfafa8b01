#include "game/levels/Lacquer_LevelEndCoins.h"

#include "game/completion/Lacquer_MatchComplete.h"

void Lacquer_LevelEndCoins::describe(lq::TypeBuilder<Lacquer_LevelEndCoins>& t) {
    t.field("panel", &Lacquer_LevelEndCoins::panel);
}

void Lacquer_LevelEndCoins::onEnable() {
    token_ = Lacquer_MatchComplete::levelCompleted.subscribe([this] { complete_ = true; });
    if (!complete_ || shown_ || !panel) return;
    shown_ = true;
    // The level's hand is added to the scene after the screens' canvas, so it draws on top;
    // the coins come last, over the share panel.
    lq::Transform root = transform();
    while (root.parent()) root = root.parent();
    root.setAsLastSibling();
    panel.setActive(true);
}

void Lacquer_LevelEndCoins::onDisable() { Lacquer_MatchComplete::levelCompleted.unsubscribe(token_); }
