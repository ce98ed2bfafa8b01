#pragma once
// The level's completion, on the progress bar: the fifth lit marker sends it
// "MatchingComplete".
//
// Contract
// - At start: the label template "Lacquer/LevelNumText" (a prefab with a Text) is copied
//   under the bar's parent, keeping its local placement, and reads "Level NN", NN the first
//   two characters of the current level name. Without the template nothing is shown; a
//   failure is logged with its message.
// - MatchingComplete() logs "Lacquer_MatchComplete: level complete", then:
//   1. in 1 s, ScreenShortAutoComplete: the hand's Animator is disabled and `active`
//      element 0 shown;
//   2. in the copy variant (the handle's isMachPlay 1) outside the free-hand scene: the copy
//      counts as done, the copy buttons hide, the handle's timerAudio plays and its
//      CameraAutoAnim is enabled;
//   3. "MatchingPlay" + N is saved as 1, N the level number read from the name's first two
//      characters (level 05 sets MatchingPlay5). A name that does not begin with two digits
//      logs one line and the rest does not happen;
//   4. the bar's own sound plays (soundCheck); `active` elements 1 and up are shown, each
//      with its sound; every `deaAtive` element is hidden; the first shown element named
//      "Camera" gets its child 1 (the highlight) shown.
// - diableOtherObjects(): step 4 without the bar's sound and the highlight. DotActive():
//   every child of the bar shown.
// - Main thread only.
//
// Scene fields: "active", "deaAtive" (object lists), "hand" (object). Handlers:
// "MatchingComplete", "diableOtherObjects", "DotActive", "ScreenShortAutoComplete".
#include <vector>

#include "game/painting/ToolEvent.h"
#include "platform/component_type.h"
#include "platform/scene.h"

class Lacquer_MatchComplete : public lq::Component {
public:
    static void describe(lq::TypeBuilder<Lacquer_MatchComplete>& t);
    void start() override;

    void MatchingComplete();
    void diableOtherObjects();
    void DotActive();
    void ScreenShortAutoComplete();

    // Raised by MatchingComplete: what leaves the level (the level-end coin panel) listens.
    static inline painting::ToolEvent levelCompleted;

    std::vector<lq::GameObject> active, deaAtive;
    lq::GameObject hand;
    lq::GameObject levelNumTextObj;  // the template, loaded at start
};
