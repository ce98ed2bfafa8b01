// The play scene's loading overlay: it places the hand of the current level (or the first
// level's when that one does not exist) and hides itself; while it shows, the game is under
// a dialog and the scene's "band" is hidden.
#include <gtest/gtest.h>

#include <string>

#include "../state/GameFixture.h"
#include "game/effects/Lacquer_BgChange.h"
#include "game/levels/Lacquer_LoadingForEveryScene.h"
#include "platform/drawing.h"
#include "platform/log.h"
#include "platform/ui.h"

namespace lq::test {
namespace {

struct LoadingOverlay : GameFixture {
    GameObject overlay, band;

    // The overlay is switched off before its component is added, so that a test can first set the
    // level statics and then trigger the component by activating the overlay. The band exists
    // before that, ready to be hidden.
    void SetUp() override {
        open("Lacquer_05 MatchingPlay");
        band = GameObject::create("band");
        overlay = GameObject::create("Loading");
        overlay.setActive(false);
        overlay.addComponent<Lacquer_LoadingForEveryScene>()->MatchScene = true;
    }
    // These statics outlive the scene, so a level name or dialog flag left by one test would
    // change the next one.
    ~LoadingOverlay() override {
        Lacquer_AppController::levelName.clear();
        Lacquer_AppController::specialLevel = false;
        Lacquer_AppController::IsDialog = false;
    }
};

TEST_F(LoadingOverlay, PlacesTheLevelsHandOrTheFirstLevelsAndHidesItself) {
    struct Case {
        const char* level;
        bool special;
        const char* placed;
    };
    // "01 candynine" appears twice because the name alone does not decide the result: with special
    // set it is placed, and without it the lookup fails and "01 puppy" is placed instead.
    for (const Case c : {Case{"01 puppy", false, "01 puppy(Clone)"},
                         Case{"01 candynine", true, "01 candynine(Clone)"},
                         Case{"34 nosuchlevel", false, "01 puppy(Clone)"},
                         Case{"01 candynine", false, "01 puppy(Clone)"}}) {
        SCOPED_TRACE(c.level);
        // The previous case left its overlay hidden, so each case builds a new one, in addition to
        // the SetUp that gtest already ran.
        SetUp();
        Lacquer_AppController::levelName = c.level;
        Lacquer_AppController::specialLevel = c.special;
        log::Capture log;
        overlay.setActive(true);
        engine.step();

        const GameObject hand = GameObject::find(c.placed);
        ASSERT_TRUE(hand);
        EXPECT_TRUE(hand.activeInHierarchy());
        EXPECT_EQ(hand.getComponent<Canvas>()->worldCamera.get(), Camera::main());
        const Vec2 reference = hand.getComponent<CanvasScaler>()->referenceResolution;
        EXPECT_EQ(reference.x, 720);
        EXPECT_EQ(reference.y, 1280);
        EXPECT_FALSE(overlay.activeSelf());
        EXPECT_FALSE(log.contains("error"));
        // Only a backdrop with a second child gets the changing background.
        const Transform backdrop = hand.transform().child(0);
        // The child count is tested first, so child(1) is not asked for on a backdrop with a
        // single child.
        const bool changes = backdrop && backdrop.childCount() > 1 &&
                             backdrop.child(1).gameObject().getComponent<Lacquer_BgChange>();
        EXPECT_EQ(changes, std::string(c.placed) == "01 puppy(Clone)");
    }
}

TEST_F(LoadingOverlay, AHandWithoutCanvasIsLoggedAndTheOverlayStays) {
    // This hand is found but cannot be set up, so the overlay does not reach the point of hiding.
    // The dialog flag therefore stays true, and the destructor clears it.
    Lacquer_AppController::levelName = "09 nocanvas";
    log::Capture log;
    overlay.setActive(true);
    engine.step();
    EXPECT_TRUE(log.contains("Lacquer_LoadingForEveryScene: the level hand \"Lacquer/03 Level/09 nocanvas\" has no Canvas"));
    EXPECT_TRUE(overlay.activeSelf());
    EXPECT_TRUE(Lacquer_AppController::IsDialog);
}

TEST_F(LoadingOverlay, UnderADialogWithTheBandHiddenWhileItShows) {
    overlay.getComponent<Lacquer_LoadingForEveryScene>()->MatchScene = false;
    // Starting from true makes the change visible, and it shows that hiding the overlay gives the
    // flag back. No frame is stepped in this test, so the effects have to come directly from
    // setActive.
    Lacquer_AppController::IsSetTopBanner = true;
    overlay.setActive(true);
    EXPECT_TRUE(Lacquer_AppController::IsDialog);
    EXPECT_FALSE(Lacquer_AppController::IsSetTopBanner);
    EXPECT_FALSE(band.activeSelf());

    overlay.setActive(false);
    EXPECT_FALSE(Lacquer_AppController::IsDialog);
    EXPECT_TRUE(Lacquer_AppController::IsSetTopBanner);
    EXPECT_TRUE(band.activeSelf());
}

}  // namespace
}  // namespace lq::test
