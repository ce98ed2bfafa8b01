#pragma once
// The loading overlay of a scene. While it shows, the game counts as under a dialog and the
// scene's "band" object hides; in the level play scene it also places the level's hand.
//
// Contract
// - Enabled in any scene but "Lacquer_Splash": IsSetTopBanner cleared, IsDialog set, the
//   object named "band" (looked up now) hidden. Disabled: IsSetTopBanner set, IsDialog
//   cleared, "band" shown again if it was found.
// - Start with MatchScene: instantiates the prefab "Lacquer/03 Level/Special/" + levelName
//   (specialLevel) or "Lacquer/03 Level/" + levelName, or "Lacquer/03 Level/01 puppy" when
//   that resource does not exist, as the scene's first object (so the scene's own controls
//   and dialogs lie over the level's UI, which draws and takes touches in scene order); gives
//   the hand's Canvas the main camera and its
//   CanvasScaler the reference resolution 720 x 1280 and the weight that keeps it at 100 units
//   a world unit under the fitted camera (Lacquer_CameraFit::matchFor); when the hand's first child has more
//   than one child, that child's second child gets a Lacquer_BgChange; then hides the
//   overlay. A failure on the way (no fallback prefab, no Canvas on the hand's root) is
//   logged as one error line and the overlay stays.
// - Not implemented yet: the banner and MREC requests.
// - Main thread only.
//
// Scene fields: "MatchScene", "MainMenu", "BannerHide" (bools), "g" (object).
#include <string>

#include "platform/component_type.h"
#include "platform/scene.h"

class Lacquer_LoadingForEveryScene : public lq::Component {
public:
    static void describe(lq::TypeBuilder<Lacquer_LoadingForEveryScene>& t);
    void onEnable() override;
    void onDisable() override;
    void start() override;

    bool MatchScene = false;
    bool MainMenu = false;
    bool BannerHide = false;
    lq::GameObject g;
    lq::GameObject band;

    // The prefab path of the current level, before the fallback.
    static std::string levelPath();

private:
    void placeLevel();
};
