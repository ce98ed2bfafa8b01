#pragma once
// The level's completion, on the progress bar: the fifth lit marker sends it
// "MatchingComplete".
//
// First, minimal version: MatchingComplete logs "Lacquer_MatchComplete: level complete" and
// shows the completion objects (`active` from element 1 on). Not implemented yet: the
// delayed photo object (`active` element 0), hiding `deaAtive`, stopping the hand's
// animator, the level label, diableOtherObjects and DotActive.
//
// Scene fields: "active", "deaAtive" (object lists), "hand" (object). Handlers:
// "MatchingComplete". Main thread only.
#include <vector>

#include "game/painting/ToolEvent.h"
#include "platform/component_type.h"
#include "platform/scene.h"

class Lacquer_MatchComplete : public lq::Component {
public:
    static void describe(lq::TypeBuilder<Lacquer_MatchComplete>& t);

    void MatchingComplete();

    // Raised by MatchingComplete: what leaves the level (the level-end coin panel) listens.
    static inline painting::ToolEvent levelCompleted;

    std::vector<lq::GameObject> active, deaAtive;
    lq::GameObject hand;
};
