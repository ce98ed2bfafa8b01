#pragma once
// Screen controls that have no use once the level is complete (home, skip): hidden when
// the level completes, so that neither the photo nor the share picture shows them.
//
// Contract
// - While enabled it listens to Lacquer_MatchComplete::levelCompleted; when raised, every
//   object of `objects` is deactivated (its own object when the list is empty).
// - Main thread only.
//
// Scene fields: "objects".
#include <vector>

#include "game/painting/ToolEvent.h"
#include "platform/component_type.h"
#include "platform/scene.h"

class Lacquer_HideOnLevelComplete : public lq::Component {
public:
    static void describe(lq::TypeBuilder<Lacquer_HideOnLevelComplete>& t);
    void onEnable() override;
    void onDisable() override;

    std::vector<lq::GameObject> objects;

private:
    painting::ToolEvent::Token token_ = 0;
};
