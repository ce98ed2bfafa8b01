#pragma once
// The way into the play scene's level-end coin panel: it sits on the object named
// "SceneComplete", which holds the panel. The share panel hides "SceneComplete" when it
// starts, after the photo, and shows it again on its way on without sharing (sprite(true)),
// so the coins come after the photo and card and never over the finished hand.
//
// Contract
// - While enabled it listens to Lacquer_MatchComplete::levelCompleted and remembers that
//   the level is complete; completing opens nothing by itself.
// - Enabled again once the level is complete: `panel` is shown (once per scene) and the
//   top object holding this one becomes the scene's last, so the panel draws over the rest.
// - Main thread only.
//
// Scene fields: "panel" (object).
#include "game/painting/ToolEvent.h"
#include "platform/component_type.h"
#include "platform/scene.h"

class Lacquer_LevelEndCoins : public lq::Component {
public:
    static void describe(lq::TypeBuilder<Lacquer_LevelEndCoins>& t);
    void onEnable() override;
    void onDisable() override;

    lq::GameObject panel;

private:
    painting::ToolEvent::Token token_ = 0;
    bool complete_ = false;
    bool shown_ = false;
};
