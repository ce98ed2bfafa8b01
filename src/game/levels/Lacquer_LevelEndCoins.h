#pragma once
// Opens the play scene's level-end coin panel a moment after the level is complete, so the
// finished hand shows first.
//
// Contract
// - While enabled it listens to Lacquer_MatchComplete::levelCompleted; `delay` seconds after
//   it is raised, `panel` is shown (once per scene). A panel already shown stays as it is.
// - This is the level's exit when nothing else takes the player on; a share flow that leaves
//   the level itself can switch this component off.
// - Main thread only.
//
// Scene fields: "panel" (object), "delay" (seconds, default 2).
#include "game/painting/ToolEvent.h"
#include "platform/component_type.h"
#include "platform/scene.h"

class Lacquer_LevelEndCoins : public lq::Component {
public:
    static void describe(lq::TypeBuilder<Lacquer_LevelEndCoins>& t);
    void onEnable() override;
    void onDisable() override;

    lq::GameObject panel;
    float delay = 2;

private:
    void ShowPanel();
    painting::ToolEvent::Token token_ = 0;
    bool shown_ = false;
};
