#include "game/completion/Lacquer_MatchComplete.h"

#include "platform/log.h"

void Lacquer_MatchComplete::describe(lq::TypeBuilder<Lacquer_MatchComplete>& t) {
    t.field("active", &Lacquer_MatchComplete::active)
        .field("deaAtive", &Lacquer_MatchComplete::deaAtive)
        .field("hand", &Lacquer_MatchComplete::hand)
        .handler("MatchingComplete", &Lacquer_MatchComplete::MatchingComplete);
}

void Lacquer_MatchComplete::MatchingComplete() {
    lq::log::info("Lacquer_MatchComplete: level complete");
    for (std::size_t i = 1; i < active.size(); ++i) active[i].setActive(true);
    levelCompleted.raise();
}
