#pragma once
// The share panel after the photo: share the picture through the system's share sheet, or
// go on.
//
// Contract
// - Main thread only. `gm` holds the panel's parts by position 0 to 6; any may be empty.
// - At the first start of a panel that is not freeShare: gm position 6 becomes the object
//   named "SceneComplete" (empty without one), which is hidden.
// - ShareClick(): the panel moves to the top of the scene keeping its world placement; the
//   hand shows, Cross hides, gm 0-3 hide, 4 shows, 5-6 hide, own Image off; the share events
//   are sent; then the share routine: after the frame is drawn the screen is captured and
//   written as "shared img.png" in the temporary cache folder (encoded off the main
//   thread), the app-open guard of the ads is renewed (returning from the sheet brings no
//   app-open ad), the share sheet opens with it and shareBody as subject and text, Cross's
//   handler closes the photo panel, and 1 s later NoThanks_1. A failure (capture, file,
//   sheet) is logged and the panel stays.
// - NoThanks(): the progress moves on (advanceAfterFinishing), the game manager's fingerList
//   is emptied, and the way back: on the first matching level after install
//   (FirsTimeMatchPlay, then cleared) or with the saved "nextHometest" 1 the main selection
//   screen fades in; otherwise the special or matching selection by the route rule (the
//   loading scene with its interstitial when the gate is open, Lacquer_FadeSceneLoad).
// - NoThanks_1(): the progress moves on, fingerList emptied, and the next level: special N
//   fades to level N + 1 (N itself once the last); matching: on FirsTimeMatchPlay the main
//   selection; else level N + 1 by the route rule, after level 34 the matching selection.
//   A level name that does not begin with its number logs one line and nothing happens.
// - FreeShareClick(): FreeSprite(false), every gm and Cross hidden, own Image off, the share
//   routine up to the sheet, then 1 s later FreeSprite(true); no scene change.
// - FreeHandNoThanks(): Cross shown, every gm hidden, in free share every otherButtons1
//   image on, the panel hidden.
// - sprite(value): with the selected UI element named "cross": "GameDataProduction" with
//   "Modes", mode, "Gameplay", "Lvl_" + NN, "NextBtnClick", then NoThanks(). Otherwise
//   every otherButtons drawing and otherButtons1 image and gm 1, 3, 5, 6 switched to
//   `value`, gm 4 shown. sprite1(): gm 1, 3, 5, 6 shown. FreeSprite(value): the drawings
//   and images switched to `value`.
//
// Scene fields: "freeShare" (bool), "gm" (objects), "otherButtons" (SpriteRenderers),
// "otherButtons1" (Images), "Cross", "hand" (objects), "shareBody" (text; empty: the
// game's store page). Handlers: "ShareClick", "NoThanks", "NoThanks_1", "FreeShareClick",
// "FreeHandNoThanks",
// "sprite" (bool), "sprite1", "FreeSprite" (bool), "AfterFreeShare".
#include <string>
#include <vector>

#include "platform/component_type.h"
#include "platform/drawing.h"
#include "platform/ref.h"
#include "platform/routine.h"
#include "platform/scene.h"
#include "platform/ui.h"

class Lacquer_MainShare : public lq::Component {
public:
    static void describe(lq::TypeBuilder<Lacquer_MainShare>& t);
    void start() override;

    void ShareClick();
    void NoThanks();
    void NoThanks_1();
    void FreeShareClick();
    void FreeHandNoThanks();
    void sprite(bool value);
    void sprite1();
    void FreeSprite(bool value);
    void AfterFreeShare();  // FreeSprite(true), 1 s after a free-hand share

    // Where the share routine writes the picture: "shared img.png" in the cache folder.
    static std::string sharedImagePath();

    bool freeShare = false;
    std::vector<lq::GameObject> gm;
    std::vector<lq::Ref<lq::SpriteRenderer>> otherButtons;
    std::vector<lq::Ref<lq::Image>> otherButtons1;
    lq::GameObject Cross, hand;
    std::string shareBody;
    bool once = false;

private:
    lq::GameObject part(std::size_t position) const;
    void showPart(std::size_t position, bool shown) const;
    lq::Routine shareRoutine(bool goOn);
};
