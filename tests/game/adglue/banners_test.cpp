// Banner and MREC placement as dialogs, overlays and screens are shown and hidden.
#include <gtest/gtest.h>

#include "AdGlueFixture.h"
#include "game/adglue/Lacquer_BiggBanner.h"
#include "game/adglue/Lacquer_HideBanners.h"
#include "game/adglue/Lacquer_IdolAdOnOff.h"
#include "game/adglue/Lacquer_ShowBigBanner.h"
#include "game/adglue/Lacquer_nativeHideShow.h"
#include "game/adglue/NativeAdController.h"
#include "game/state/Lacquer_AppController.h"
#include "game/state/SavedKeys.h"
#include "platform/prefs.h"

namespace lq::test {
namespace {

using monetization::MonetizationServices::Ads;

// Shows and hides objects that carry banner components and checks two things after each change:
// which banner requests reached the ad facade, and whether the MREC is marked as shown. The
// fixture hooks the facade's visibility callback and writes each request as a letter, in order;
// take() returns the letters and empties the string, so a check sees just what came since the last
// one. The MREC state and the dialog flags are statics shared by all the objects in a test, so the
// order of showing and hiding matters.
struct Banners : AdGlueFixture {
    Banners() {
        Ads::OnBannerVisible = [this](Ads::BannerStatus s) {
            asked += s == Ads::BannerStatus::Show ? "B" : "b";
        };
    }
    // An inactive object with component T, shown later by the test.
    template <class T>
    GameObject placement(const char* name) {
        GameObject o = GameObject::create(name);
        // Switched off before the component is added, so that its on-show work waits for the test
        // to activate the object, and the test can set fields in between.
        o.setActive(false);
        o.addComponent<T>();
        return o;
    }
    static bool mrec() { return monetization::AdsManager::MRecStatus; }
    std::string take() { return std::exchange(asked, ""); }

    std::string asked;  // "B" per banner asked for, "b" per banner hidden
};

TEST_F(Banners, NestedDialogsEachBringTheBannerAndTheMrecAndTheInnerOneClosingTakesTheMrec) {
    open("Lacquer_03 ScreenSelection");
    GameObject outer = placement<Lacquer_DialogueBanner>("Rating");
    GameObject inner = placement<Lacquer_DialogueBanner>("Exit");
    struct Step {
        GameObject* dialog;
        bool show;
        const char* asked;
        bool mrec, dialogOpen;
    };
    // The third step hides the inner dialog while the outer one is still up: the MREC goes and the
    // flag drops to false all the same. The last step then finds nothing left to change and asks
    // for no banner.
    for (const Step& s : {Step{&outer, true, "B", true, true}, Step{&inner, true, "B", true, true},
                          Step{&inner, false, "", false, false}, Step{&outer, false, "", false, false}}) {
        SCOPED_TRACE(testing::Message() << s.dialog->name() << (s.show ? " shown" : " hidden"));
        s.dialog->setActive(s.show);
        EXPECT_EQ(take(), s.asked);
        EXPECT_EQ(mrec(), s.mrec);
        EXPECT_EQ(Lacquer_DialogueBanner::IsDialogueOpen, s.dialogOpen) << "one flag, not a count";
    }
}

TEST_F(Banners, InTheFreeHandSceneADialogKeepsTheMrecHidden) {
    open("Lacquer_06 FreeHand");
    GameObject dialog = placement<Lacquer_DialogueBanner>("Dialog");
    for (bool topBanner : {false, true}) {
        SCOPED_TRACE(topBanner ? "IsSetTopBanner" : "no top banner");
        // The MREC is put up first, so that finding it hidden afterwards proves the dialog took it
        // down.
        Ads::showMrec(monetization::BannerPosition::Top);
        dialog.setActive(true);
        EXPECT_EQ(take(), "B");
        EXPECT_FALSE(mrec());
        Lacquer_AppController::IsSetTopBanner = topBanner;
        // Put up again while the dialog is open, so that the state after closing is the work of
        // the closing alone. Without the top-banner flag the MREC stays and no banner is asked
        // for; with it the banner is asked for and the MREC goes.
        Ads::showMrec(monetization::BannerPosition::Top);
        dialog.setActive(false);
        EXPECT_EQ(take(), topBanner ? "B" : "");
        EXPECT_EQ(mrec(), !topBanner);
    }
    // The flag is static, so it is put back for the tests that follow.
    Lacquer_AppController::IsSetTopBanner = false;
}

// A screen with Lacquer_ShowBigBanner: the banner at once, the MREC 0.2 s later; hidden, the
// MREC goes and the banner comes back except on the play screens.
TEST_F(Banners, ABigBannerScreenHiddenGivesTheBannerBackOutsideThePlayScreens) {
    for (const char* scene : {"Lacquer_03 ScreenSelection", "Lacquer_05 MatchingPlay", "Lacquer_06 FreeHand",
                              "Lacquer_04 SpecialDesign"}) {
        SCOPED_TRACE(scene);
        open(scene);
        GameObject screen = placement<Lacquer_ShowBigBanner>("Screen");
        screen.setActive(true);
        EXPECT_EQ(take(), "B");
        EXPECT_FALSE(mrec());
        // Just past the 0.2 s delay; the check before it shows that the MREC does not come
        // together with the banner.
        run(0.25);
        EXPECT_TRUE(mrec());
        screen.setActive(false);
        EXPECT_EQ(take(), std::string(scene) == "Lacquer_03 ScreenSelection" ? "B" : "");
        EXPECT_FALSE(mrec());
    }
}

TEST_F(Banners, HideBannersSwapsTheMrecForTheBannerASecondLater) {
    open("Lacquer_03 ScreenSelection");
    Ads::showMrec(monetization::BannerPosition::Top);
    // The handle is dropped at once, but the object lives on in the engine and its delayed swap
    // still happens.
    placement<Lacquer_HideBanners>("Screen").setActive(true);
    run(0.9);
    EXPECT_TRUE(mrec());
    EXPECT_EQ(take(), "");
    run(0.2);
    EXPECT_FALSE(mrec());
    EXPECT_EQ(take(), "B");
}

// Loading overlays 1.5 s after they start: the pattern with the scene's name + "_inter".
TEST_F(Banners, LoadingOverlaysAskForTheScenesInterstitialAfterOneAndAHalfSeconds) {
    open("Lacquer_03 ScreenSelection");
    GameObject loading = openInterstitialGate();
    placement<Lacquer_BiggBanner>("Big").setActive(true);
    GameObject dialog = placement<Lacquer_DialogueBanner>("Overlay");
    // Set while the object is still inactive, because showing it is what starts the loading
    // behaviour.
    dialog.getComponent<Lacquer_DialogueBanner>()->isLoadingScene = true;
    dialog.setActive(true);
    run(1.45);
    EXPECT_FALSE(loading.activeSelf());
    run(0.1);
    EXPECT_TRUE(loading.activeSelf());
    // The overlay opens at about 1.5 s and the requests follow a second later, at about 2.5 s; the
    // clock here reaches 2.55 s. Both components ask, so the same placement is listed twice.
    run(1);
    EXPECT_EQ(placements(), (std::vector<std::string>{"Lacquer_03 ScreenSelection_inter",
                                                      "Lacquer_03 ScreenSelection_inter"}));
    EXPECT_FALSE(loading.activeSelf());
}

TEST_F(Banners, TheIdleAdHolderIsOffOnTheFirstLaunchAndTheNativeSlotIsAlwaysOff) {
    open("Lacquer_03 ScreenSelection");
    // The first pass finds no launch key, switches the holder off and leaves the key at 1. The
    // second pass reads that 1 and leaves its own new holder on.
    for (int launch : {1, 2}) {
        SCOPED_TRACE(launch);
        GameObject holder = GameObject::create("IdleAd");
        GameObject switcher = GameObject::create("IdleAdSwitch");
        switcher.addComponent<Lacquer_IdolAdOnOff>()->IdolAd_Obj = holder;
        engine.step();
        EXPECT_EQ(holder.activeSelf(), launch == 2);
        EXPECT_EQ(PlayerPrefs::getInt(SavedKeys::kFirstTimeLaunch), 1);
    }

    GameObject native = GameObject::create("Native");
    GameObject slot = GameObject::create("Slot");
    slot.addComponent<NativeAdController>();
    GameObject cover = placement<Lacquer_nativeHideShow>("Cover");
    cover.getComponent<Lacquer_nativeHideShow>()->Native = native;
    engine.step();
    EXPECT_FALSE(slot.activeSelf());
    // The slot switches itself off in its first frame and leaves no instance behind, so code that
    // uses Instance has to expect an empty one.
    EXPECT_FALSE(NativeAdController::Instance);
    cover.setActive(true);
    EXPECT_FALSE(native.activeSelf());
    cover.setActive(false);
    EXPECT_TRUE(native.activeSelf());
}

}  // namespace
}  // namespace lq::test
