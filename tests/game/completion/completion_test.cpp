// A finished level: the bar records it and shows the completion objects, the design card
// fills its thumbnails and brings the rating prompt, and the share panel's exits move the
// progress on from the newest level only and pick the next scene.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "../state/GameFixture.h"
#include "engine/core/World.h"
#include "engine/device/DeviceSettings.h"
#include "engine/particles/Particles.h"
#include "engine/photos/Photos.h"
#include "engine/tween/Tweens.h"
#include "game/completion/Lacquer_CompleteDesignShow.h"
#include "game/completion/Lacquer_HideOnLevelComplete.h"
#include "game/completion/Lacquer_MainShare.h"
#include "game/completion/Lacquer_MatchComplete.h"
#include "game/levels/Lacquer_LevelEndCoins.h"
#include "game/levels/Lacquer_RateManager.h"
#include "game/manicure/Lacquer_AnimationFunctionCalling.h"
#include "platform/button.h"
#include "game/state/SavedKeys.h"
#include "platform/animation.h"
#include "platform/drawing.h"
#include "platform/log.h"
#include "platform/particles.h"
#include "platform/prefs.h"
#include "platform/ui.h"
#include "sdk/common/records.h"
#include "sdk/share/share_stand_in.h"
#include "../../engine/temp_dir.h"

namespace lq::test {
namespace {

// The returned handle refers to the same object as its copies, so a test can give it to a
// component and later read from its own copy what the component changed.
GameObject child(GameObject parent, const char* name, bool active = true) {
    GameObject o = GameObject::create(name);
    o.transform().setParent(parent.transform(), false);
    o.setActive(active);
    return o;
}

struct Completion : GameFixture {
    Completion() {
        engine::installDrawing(engine);
        engine::installTweens(engine);
        engine::installParticles(engine);
        // The device is reset first, then given the test's own directory, and the photo system is
        // installed last so that it starts with that directory in place.
        engine::resetDevice();
        engine::deviceSettings().dataDir = data.path();
        engine::installPhotos(engine, true);
        share::resetShare();
    }
    void SetUp() override { open("Lacquer_05 MatchingPlay"); }
    ~Completion() override {
        engine::resetPhotos();
        engine::resetDevice();
        share::resetShare();
        // The level name and the special flag are static and outlive the fixture, so they are
        // cleared here to keep one test's level out of the next.
        Lacquer_AppController::levelName.clear();
        Lacquer_AppController::specialLevel = false;
    }
    // Counts sixty frames to the second and cuts off the fraction: run(1.1f) is 66 frames and
    // run(0.2f) is 12.
    void run(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) engine.step();
    }
    TempDir data;
};

TEST_F(Completion, TheBarRecordsTheLevelAndShowsWhatComesNext) {
    Lacquer_AppController::levelName = "12 starstwo";
    GameObject top = GameObject::create("Top");
    GameObject bar = child(top, "TopBar");
    GameObject hand = GameObject::create("Hand");
    auto* animator = hand.addComponent<Animator>();
    GameObject later = GameObject::create("Later");
    later.setActive(false);
    GameObject camera = GameObject::create("Camera");
    camera.setActive(false);
    // The camera holds two children, the plain icon and a hidden highlight. Completing the level
    // has to switch on both the camera and the highlight.
    GameObject highlight = child(camera, "Icon"), lit = child(camera, "Highlight", false);
    (void)highlight;
    GameObject indicator = GameObject::create("Indicator");
    auto* complete = bar.addComponent<Lacquer_MatchComplete>();
    complete->active = {later, camera};
    complete->deaAtive = {indicator};
    complete->hand = hand;
    // The bar's component makes the level label itself, as the test adds no Text. A frame has to
    // pass before the label can be found under the parent.
    engine.step();
    auto* label = top.getComponentInChildren<Text>(true);
    ASSERT_TRUE(label);
    EXPECT_EQ(label->text, "Level 12");

    complete->MatchingComplete();
    EXPECT_EQ(PlayerPrefs::getInt(SavedKeys::matchingPlayKey(12)), 1);
    EXPECT_TRUE(camera.activeSelf());
    EXPECT_TRUE(lit.activeSelf()) << "the camera's highlight invites the photo";
    EXPECT_FALSE(indicator.activeSelf());
    // Both objects are in the same list, yet the camera appears at once and this one waits. The
    // 1.1 seconds that follow reach just past the delay, by which time the hand's animator is off
    // too.
    EXPECT_FALSE(later.activeSelf());
    run(1.1f);
    EXPECT_TRUE(later.activeSelf());
    EXPECT_FALSE(animator->enabled());

    log::Capture log_;
    // A name without a leading number gives no level to record. The camera is hidden by hand
    // first, so that it would show if the completion went ahead in spite of the warning.
    Lacquer_AppController::levelName = "starstwo";
    camera.setActive(false);
    complete->MatchingComplete();
    EXPECT_TRUE(log_.contains("does not begin with its number"));
    EXPECT_FALSE(camera.activeSelf());
}

// The card as the level prefab holds it: five thumbnails of three layers.
struct Card : Completion {
    GameObject card, hand, panel, rating;
    Lacquer_CompleteDesignShow* show = nullptr;

    void SetUp() override {
        // The base opens the scene, so it has to run before the card's objects are created in it.
        Completion::SetUp();
        Lacquer_AppController::levelName = "12 starstwo";
        // With playOnAwake off the particles stay still until something starts them, so finding
        // them playing later proves that the card did it.
        GameObject::create("EndP1").addComponent<ParticleSystem>()->playOnAwake = false;
        GameObject manager = GameObject::create("RateManager");
        rating = child(manager, "RatePanel", false);
        manager.addComponent<Lacquer_RateManager>();
        hand = GameObject::create("Hand");
        panel = GameObject::create("SharePanel");
        panel.addComponent<Lacquer_MainShare>();
        card = GameObject::create("Card");
        // The card stays off until a test switches it on, because its work begins on activation
        // and needs the hand and the share panel set by then.
        card.setActive(false);
        GameObject row = child(card, "Matching");
        for (int i = 0; i < 5; ++i) {
            GameObject nail = child(row, "nail");
            nail.addComponent<Image>();
            for (int j = 0; j < 3; ++j) child(nail, "layer").addComponent<Image>();
        }
        show = card.addComponent<Lacquer_CompleteDesignShow>();
        show->hand = hand;
        show->share = panel;
    }
    // Walks by position: the card's first child is the row, its children are the nails and theirs
    // are the layers. Another child put before "Matching" in SetUp would break this.
    Image* layer(int finger, int j) const {
        return card.transform().child(0).child(finger).child(j).gameObject().getComponent<Image>();
    }
};

TEST_F(Card, ShowsTheFiveNailsHidesTheHandOnceAndAsksForARating) {
    card.setActive(true);
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(card.transform().child(0).child(i).gameObject().getComponent<Image>()->sprite);
        EXPECT_TRUE(layer(i, 0)->sprite);
        // The design of "12 starstwo" has a first layer on all five nails, a second on all but the
        // third nail, and no third layer.
        EXPECT_EQ(layer(i, 1)->enabled(), i != 2) << "a layer the design lacks is switched off";
        EXPECT_FALSE(layer(i, 2)->enabled());
    }
    EXPECT_FALSE(hand.activeSelf());
    // The card passes its own hand on to the share panel, which was given none in SetUp.
    EXPECT_EQ(panel.getComponent<Lacquer_MainShare>()->hand, hand);
    run(1.1f);
    EXPECT_TRUE(rating.activeSelf());
    EXPECT_NEAR(GameObject::find("EndP1").transform().localPosition().x, -23, 1e-4f);

    // The visible results of the first showing are undone by hand, so if the card repeated its
    // steps on the second activation, the hand would vanish or the rating would return.
    rating.setActive(false);
    hand.setActive(true);
    card.setActive(false);
    card.setActive(true);
    EXPECT_TRUE(hand.activeSelf()) << "the camera step runs once per card";
    run(1.1f);
    EXPECT_FALSE(rating.activeSelf());
}

TEST_F(Card, AnAnsweredRatingIsNotAskedAgain) {
    PlayerPrefs::setInt(SavedKeys::kIsRated, 1);
    card.setActive(true);
    run(1.1f);
    EXPECT_FALSE(rating.activeSelf());
    // An earlier answer suppresses the rating alone; the end particles still play.
    EXPECT_TRUE(GameObject::find("EndP1").getComponent<ParticleSystem>()->isPlaying());
}

TEST_F(Completion, LeavingMovesTheProgressOnFromTheNewestLevelOnly) {
    struct Case {
        const char* level;
        bool special;
        int saved;      // "levelName" and "levelName1", or "candy"
        bool next;      // NoThanks_1, else NoThanks
        int savedAfter;
        const char* nextLevel;  // the level name after leaving
        std::string_view scene;
    };
    // With level 5 the newest, going on saves 6 and opens "06 clouds"; with 6 already saved, level
    // 5 is a replay and nothing moves. Levels 34 and 27 stay put even as the newest. Special
    // levels count under their own key, and going back from one leads to the special design scene.
    const Case cases[] = {
        {"05 colorfullseven", false, 5, true, 6, "06 clouds", "Lacquer_05 MatchingPlay"},
        {"05 colorfullseven", false, 6, false, 6, "05 colorfullseven", "Lacquer_04 ScreenSelection 1"},
        {"34 glitterfour", false, 34, true, 34, "34 glitterfour", "Lacquer_04 ScreenSelection 1"},
        {"11 fruitsthree", true, 11, true, 12, "12 fruitsfour", "Lacquer_05 MatchingPlay"},
        {"27 unicorntwo", true, 27, true, 27, "27 unicorntwo", "Lacquer_05 MatchingPlay"},
        {"27 unicorntwo", true, 27, false, 27, "27 unicorntwo", "Lacquer_04 SpecialDesign"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.level) + (c.next ? " next" : " back"));
        open("Lacquer_05 MatchingPlay");
        Lacquer_AppController::levelName = c.level;
        Lacquer_AppController::specialLevel = c.special;
        // The counter that does not apply is set to 1. If the panel compared against the wrong
        // one, levels 5 and 11 would not count as the newest and their rows would fail.
        PlayerPrefs::setInt(SavedKeys::kCandy, c.special ? c.saved : 1);
        PlayerPrefs::setInt(SavedKeys::kLevelName, c.special ? 1 : c.saved);
        PlayerPrefs::setInt(SavedKeys::kLevelName1, c.special ? 1 : c.saved);
        auto* panel = GameObject::create("SharePanel").addComponent<Lacquer_MainShare>();
        c.next ? panel->NoThanks_1() : panel->NoThanks();
        // The panel asks for the next scene, and a frame has to pass before the change can be read
        // from the active name.
        engine.step();
        EXPECT_EQ(PlayerPrefs::getInt(c.special ? SavedKeys::kCandy : SavedKeys::kLevelName1), c.savedAfter);
        // Ordinary progress is held under two keys, which have to move together.
        if (!c.special) {
            EXPECT_EQ(PlayerPrefs::getInt(SavedKeys::kLevelName), c.savedAfter);
        }
        EXPECT_EQ(Lacquer_AppController::levelName, c.nextLevel);
        EXPECT_EQ(engine.scenes().activeName(), c.scene);
    }
}

TEST_F(Completion, TheFirstMatchingLevelGoesBackToTheMainSelectionOnce) {
    for (bool next : {true, false}) {
        open("Lacquer_05 MatchingPlay");
        // Leaving clears the flag, so it is set afresh for both exits. While it is set, both of
        // them lead to the main selection instead of the scenes in the table above.
        Lacquer_GameManager::Instance->FirsTimeMatchPlay = true;
        Lacquer_AppController::levelName = "01 puppy";
        auto* panel = GameObject::create("SharePanel").addComponent<Lacquer_MainShare>();
        next ? panel->NoThanks_1() : panel->NoThanks();
        EXPECT_FALSE(Lacquer_GameManager::Instance->FirsTimeMatchPlay);
        engine.step();
        EXPECT_EQ(engine.scenes().activeName(), "Lacquer_03 ScreenSelection");
    }
}

TEST_F(Completion, AShareHandsTheScreenToTheSheetAndGoesOnOrStaysWhenItFails) {
    for (bool fails : {false, true}) {
        SCOPED_TRACE(fails ? "sheet fails" : "sheet opens");
        open("Lacquer_05 MatchingPlay");
        // Clears what the previous round recorded, so the single share expected below belongs to
        // this round.
        share::resetShare();
        share::setShareBehaviour({fails});
        Lacquer_AppController::levelName = "01 puppy";
        PlayerPrefs::setInt(SavedKeys::kLevelName1, 1);
        GameObject canvas = GameObject::create("Canvas");
        canvas.addComponent<Canvas>();
        GameObject panelObject = child(canvas, "SharePanel");
        auto* panel = panelObject.addComponent<Lacquer_MainShare>();
        GameObject badge = child(panelObject, "Badge", false);
        // The share click works on this list by position: the first entry is hidden and the fifth
        // is shown. The three empty handles between them keep the badge at index 4.
        panel->gm = {child(panelObject, "Buttons"), {}, {}, {}, badge};
        engine.step();
        log::Capture log_;
        panel->ShareClick();
        // Checked before a frame runs, so the panel has to be detached and rearranged within the
        // click itself.
        EXPECT_FALSE(panelObject.transform().parent()) << "the panel leaves its parent";
        EXPECT_TRUE(badge.activeSelf());
        EXPECT_FALSE(panel->gm[0].activeSelf());
        run(0.2f);
        ASSERT_EQ(share::recordedShares().size(), 1u);
        EXPECT_EQ(share::recordedShares()[0].file, Lacquer_MainShare::sharedImagePath());
        // The size floor shows that a real picture was in the file when the sheet was called, not
        // an empty or barely begun one.
        EXPECT_GT(share::recordedShares()[0].bytes, 1000u);
        EXPECT_EQ(share::recordedShares()[0].opened, !fails);
        EXPECT_EQ(log_.contains("the picture was not shared"), fails);
        run(1);
        // Level 1 is the newest, so an opened sheet moves the progress to 2 and on to "02
        // gradienttwo". After a failure the player keeps both the level and the saved number.
        EXPECT_EQ(Lacquer_AppController::levelName, fails ? "01 puppy" : "02 gradienttwo");
        EXPECT_EQ(PlayerPrefs::getInt(SavedKeys::kLevelName1), fails ? 1 : 2);
    }
}

// The coins are one way on from the share panel, never over the photo: completing opens
// nothing and takes the corner buttons away, the share panel hides "SceneComplete" with the coin panel in it when it starts,
// and only its way on without sharing brings the coins, drawn over everything else.
TEST_F(Completion, TheCoinPanelComesAfterThePhotoOnTheWayOnWithoutSharing) {
    // The two rows differ in the call that leaves the share panel, and the coins may appear for
    // one of them alone.
    struct Case {
        const char* name;
        std::function<void(Lacquer_MainShare&)> choose;
        bool coins;
    };
    for (const Case& c : {Case{"way on without sharing", [](Lacquer_MainShare& p) { p.sprite(true); }, true},
                          Case{"share", [](Lacquer_MainShare& p) { p.ShareClick(); }, false}}) {
        SCOPED_TRACE(c.name);
        open("Lacquer_05 MatchingPlay");
        Lacquer_AppController::levelName = "01 puppy";
        GameObject sceneComplete = GameObject::create("SceneComplete");
        GameObject coinPanel = child(sceneComplete, "LevelEnd", false);
        sceneComplete.addComponent<Lacquer_LevelEndCoins>()->panel = coinPanel;
        GameObject corner = GameObject::create("Corner");
        corner.addComponent<Lacquer_HideOnLevelComplete>();
        GameObject canvas = GameObject::create("Hand");
        canvas.addComponent<Canvas>();
        // The root is hidden so that the share panel does not start yet. Its start hides
        // "SceneComplete", which would mask coins that opened too early.
        GameObject shareRoot = child(canvas, "SharePanelRoot", false);
        GameObject sharePanel = child(shareRoot, "SharePanel");
        auto* share = sharePanel.addComponent<Lacquer_MainShare>();
        engine.step();

        Lacquer_MatchComplete::levelCompleted.raise();
        // Six seconds are 360 frames, long enough to catch coins that open after a delay and not
        // just at once.
        run(6);
        EXPECT_FALSE(coinPanel.activeInHierarchy()) << "the finished hand and the photo come first";
        EXPECT_FALSE(corner.activeSelf()) << "nor are the home and skip buttons in the photo";
        shareRoot.setActive(true);  // the photo is shown
        engine.step();
        EXPECT_FALSE(sceneComplete.activeSelf());
        c.choose(*share);
        run(0.2f);
        // Looks at the whole chain of parents: the coins count as shown when both the panel and
        // "SceneComplete" above it are active, so the way on has to bring back both.
        EXPECT_EQ(coinPanel.activeInHierarchy(), c.coins);
        if (c.coins) {
            EXPECT_EQ(sceneComplete.transform().siblingIndex(),
                      static_cast<int>(engine.world().roots(engine::Space::Scene).size()) - 1)
                << "the coins draw over the share panel";
        }
    }
}

}  // namespace
}  // namespace lq::test
