// The scene flow: the splash and its two routes, the fade loader and the route rule, the
// navigation buttons, the back key's exit dialog, and scenes that cannot be opened.
#include <gtest/gtest.h>

#include "ScreensFixture.h"
#include "game/levels/DummySplashLoading.h"
#include "game/levels/Lacquer_InGameLoadingScript.h"
#include "game/levels/Lacquer_MainMenuButtons.h"
#include "game/levels/Lacquer_MapStops.h"
#include "game/levels/Lacquer_SplashScript.h"
#include "game/levels/Lacquer_firstTimeFalse.h"
#include "game/levels/SplashLoadingDummy.h"
#include "monetization/consent/PrivacyPolicyPanel.h"
#include "game/levels/Lacquer_Play.h"
#include "game/levels/Lacquer_splesh.h"
#include "game/state/SavedKeys.h"
#include "platform/button.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/ui.h"

namespace lq::test {
namespace {

using Screens = ScreensFixture;

// LoadingTime 2 and the 1 s fade: the bar is full at 2 s ("FirsTimeAppOpen" stored then), the
// next screen opens a second later; the A/B switch with the first-time flag goes to level 1.
TEST_F(Screens, TheSplashFillsItsBarThenTakesOneOfTwoRoutes) {
    const struct {
        int abSwitch;
        bool firstTime;
        const char* target;
        const char* level;
    } cases[] = {
        {0, false, "Lacquer_03 ScreenSelection", ""},
        {0, true, "Lacquer_03 ScreenSelection", ""},
        {1, false, "Lacquer_03 ScreenSelection", ""},
        {1, true, "Lacquer_05 MatchingPlay", "01 puppy"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.target + std::string(" ab ") + std::to_string(c.abSwitch));
        freshLaunch();
        PlayerPrefs::deleteAll();
        PlayerPrefs::setInt(SavedKeys::kABmatchPlayOrDefalut, c.abSwitch);
        open("Lacquer_Splash");
        Lacquer_GameManager::Instance->FirsTimeMatchPlay = c.firstTime;
        auto* splash = GameObject::create("Splash").addComponent<Lacquer_splesh>();
        auto* bar = GameObject::create("Bar").addComponent<Image>();
        splash->spleshImageClid = bar;
        splash->LoadingTime = 2;
        run(1);
        EXPECT_NEAR(bar->fillAmount, 0.5f, 0.02f);
        EXPECT_EQ(PlayerPrefs::getInt(SavedKeys::kFirsTimeAppOpen), 0);
        run(1.1);
        EXPECT_EQ(PlayerPrefs::getInt(SavedKeys::kFirsTimeAppOpen), 1);
        run(0.8);
        EXPECT_EQ(scene(), "Lacquer_Splash");
        run(0.3);
        EXPECT_EQ(scene(), c.target);
        EXPECT_EQ(Lacquer_AppController::levelName, c.level);
        EXPECT_EQ(events(), "Splash,Start | Splash,Complete");
    }
}

// The splash parts that wait for the privacy policy: the objects show and the bar fills over
// its time only once it is accepted (or at once when it was accepted before), then the menu
// opens without a fade.
TEST_F(Screens, TheSplashsBarWaitsForThePrivacyPolicy) {
    for (const bool acceptedBefore : {false, true}) {
        SCOPED_TRACE(acceptedBefore ? "accepted before" : "accepted on the splash");
        freshLaunch();
        PlayerPrefs::deleteAll();
        open("Lacquer_Splash");
        GameObject panelObject = GameObject::create("PrivacyPolicyPanel");
        panelObject.setActive(false);
        auto* panel = panelObject.addComponent<monetization::PrivacyPolicyPanel>();
        if (acceptedBefore) panel->Accept();
        GameObject hidden = GameObject::create("Logo");
        hidden.setActive(false);
        GameObject loader = GameObject::create("Loader");
        loader.setActive(false);
        loader.addComponent<SplashLoadingDummy>()->objsToActive = {hidden};
        auto* dummy = loader.addComponent<DummySplashLoading>();
        dummy->fillImage = GameObject::create("Bar").addComponent<Image>();
        dummy->fillImage->fillAmount = 0;
        dummy->loadingDuration = 1;
        loader.setActive(true);
        run(0.5);
        if (!acceptedBefore) {
            EXPECT_FALSE(hidden.activeSelf());
            EXPECT_EQ(dummy->fillImage->fillAmount, 0);
            panel->Accept();
            run(0.5);
        }
        EXPECT_TRUE(hidden.activeSelf());
        EXPECT_NEAR(dummy->fillImage->fillAmount, 0.5f, 0.05f);
        EXPECT_EQ(scene(), "Lacquer_Splash");
        run(0.6);
        EXPECT_EQ(scene(), "Lacquer_02 Menu");
    }
}

// The ads around the splash and the loading overlays: the banner half a second into the
// splash, an MREC while an overlay shows outside the splash (and the banner in free hand),
// the banner again when it goes.
TEST_F(Screens, LoadingOverlaysBringTheirMrecAndTheBannerComesBack) {
    int banners = 0;
    monetization::MonetizationServices::Ads::OnBannerVisible = [&](auto status) {
        banners += status == monetization::MonetizationServices::Ads::BannerStatus::Show;
    };
    const struct {
        const char* scene;
        bool mrec;
        int bannersShown, bannersHidden;
    } cases[] = {
        {"Lacquer_Splash", false, 0, 1},
        {"Lacquer_05 MatchingPlay", true, 0, 1},
        {"Lacquer_06 FreeHand", true, 1, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scene);
        open(c.scene);
        monetization::AdsManager::MRecStatus = false;
        banners = 0;
        GameObject overlay = GameObject::create("Loading");
        overlay.addComponent<Lacquer_InGameLoadingScript>();
        EXPECT_EQ(monetization::AdsManager::MRecStatus.load(), c.mrec);
        EXPECT_EQ(banners, c.bannersShown);
        overlay.setActive(false);
        EXPECT_FALSE(monetization::AdsManager::MRecStatus.load());
        EXPECT_EQ(banners, c.bannersHidden);
    }
    banners = 0;
    GameObject::create("SplashScript").addComponent<Lacquer_SplashScript>();
    run(0.4);
    EXPECT_EQ(banners, 0);
    run(0.2);
    EXPECT_EQ(banners, 1);
    monetization::MonetizationServices::Ads::OnBannerVisible = nullptr;
}

// Objects of the first-time route stay hidden while its flag is on, and are left alone after.
TEST_F(Screens, FirstTimeObjectsStayHiddenWhileTheFlagIsOn) {
    open("Lacquer_05 MatchingPlay");
    GameObject home = GameObject::create("Home");
    GameObject::create("FirstTime").addComponent<Lacquer_firstTimeFalse>()->DeactiveObject = {home, {}};
    Lacquer_GameManager::Instance->FirsTimeMatchPlay = true;
    engine.step();
    EXPECT_FALSE(home.activeSelf());
    Lacquer_GameManager::Instance->FirsTimeMatchPlay = false;
    home.setActive(true);
    engine.step();
    EXPECT_TRUE(home.activeSelf());
}

// The map lights every stop before the newest level, marks the newest, and counts the done
// ones; saved progress outside the levels counts as the nearest end.
TEST_F(Screens, TheMapLightsTheStopsUpToTheNewestLevel) {
    const struct {
        int saved;
        int here;
        const char* progress;
    } cases[] = {{1, 1, "0 of 34 designs done"}, {10, 10, "9 of 34 designs done"},
                 {34, 34, "33 of 34 designs done"}, {0, 1, "0 of 34 designs done"}, {99, 34, "33 of 34 designs done"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.saved);
        open("Lacquer_03 Map");
        PlayerPrefs::setInt(SavedKeys::kLevelName1, c.saved);
        GameObject map = GameObject::create("Map");
        map.setActive(false);
        auto* stops = map.addComponent<Lacquer_MapStops>();
        for (int n = 1; n <= 34; ++n) {
            GameObject stop = GameObject::create("Stop");
            for (const char* part : {"Done", "Here"}) {
                GameObject p = GameObject::create(part);
                p.transform().setParent(stop.transform());
                p.setActive(false);
            }
            stops->stops.push_back(stop);
        }
        stops->progress = GameObject::create("Progress").addComponent<Text>();
        map.setActive(true);
        engine.step();
        for (int n = 1; n <= 34; ++n) {
            const Transform stop = stops->stops[n - 1].transform();
            EXPECT_EQ(stop.child(0).gameObject().activeSelf(), n < c.here) << n;
            EXPECT_EQ(stop.child(1).gameObject().activeSelf(), n == c.here) << n;
        }
        EXPECT_EQ(stops->progress->text, c.progress);
    }
}

// With the gate shut a route fades to its target; with it open it goes through the loading
// scene at once, which opens the target 3 s later.
TEST_F(Screens, RoutesGoThroughTheLoadingSceneOnlyWhenTheGateIsOpen) {
    const struct {
        bool gateOpen;
        const char* handler;
        const char* target;
    } cases[] = {
        {false, "home", "Lacquer_03 ScreenSelection"},
        {true, "home", "Lacquer_03 ScreenSelection"},
        {false, "MiniToMainSelection", "Lacquer_03 ScreenSelection"},
        {true, "MiniToMainSelection", "Lacquer_03 ScreenSelection"},
        {false, "GamePlayToSelection", "Lacquer_04 ScreenSelection 1"},
        {true, "GamePlayToSelection", "Lacquer_04 ScreenSelection 1"},  // a fade, not a route
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.handler) + (c.gateOpen ? " gate open" : " gate shut"));
        freshLaunch();
        open("Lacquer_05 MatchingPlay");
        if (c.gateOpen) openInterstitialGate();
        engine.step();
        ASSERT_EQ(Lacquer_GameManager::ShouldShowAd(), c.gateOpen);
        GameObject button = GameObject::create("Home");
        button.sendMessage(std::string_view(c.handler));  // no Lacquer_Play yet: nothing
        button.addComponent<Lacquer_Play>();
        button.sendMessage(std::string_view(c.handler));
        const bool viaLoading = c.gateOpen && std::string(c.handler) != "GamePlayToSelection";
        run(0.1);
        EXPECT_EQ(scene(), viaLoading ? "Lacquer_LoadingOld" : "Lacquer_05 MatchingPlay");
        run(viaLoading ? 3.0 : 1.0);
        EXPECT_EQ(scene(), c.target);
    }
}

// home() under a dialog still leaves, but reports nothing and keeps the fingers to come.
TEST_F(Screens, HomeUnderADialogLeavesWithoutReporting) {
    for (const bool dialog : {false, true}) {
        SCOPED_TRACE(dialog ? "dialog" : "no dialog");
        freshLaunch();
        open("Lacquer_05 MatchingPlay");
        Lacquer_AppController::levelName = "07 pattern";
        Lacquer_AppController::specialLevel = true;
        Lacquer_GameManager::Instance->fingerList = {GameObject::create("thumb")};
        Lacquer_AppController::IsDialog = dialog;
        GameObject::create("Home").addComponent<Lacquer_Play>()->home();
        EXPECT_EQ(Lacquer_GameManager::Instance->fingerList.size(), dialog ? 1u : 0u);
        EXPECT_EQ(events(), dialog ? "" : "Modes,Special_Mode,Gameplay,Lvl_07,Skip_Home");
        EXPECT_EQ(Lacquer_GameEvents::designEvents().size(), dialog ? 0u : 1u);
        EXPECT_FALSE(Lacquer_AppController::specialLevel);
        run(1.1);
        EXPECT_EQ(scene(), "Lacquer_03 ScreenSelection");
    }
}

// The free-hand entry: 6 opens the free-hand scene at once, another number fades to that
// scene, a number outside the table fades to the main selection.
TEST_F(Screens, TheFreeHandEntryLoadsByNumber) {
    const struct {
        int t;
        double after;
        const char* target;
    } cases[] = {
        {6, 0.1, "Lacquer_06 FreeHand"},
        {4, 1.1, "Lacquer_04 SpecialDesign"},
        {9, 1.1, "Lacquer_03 ScreenSelection"},
        {-1, 1.1, "Lacquer_03 ScreenSelection"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.t);
        freshLaunch();
        open("Lacquer_02 Menu");
        GameObject::create("Free").addComponent<Lacquer_Play>()->FreeHandEnterance(c.t);
        EXPECT_EQ(events(), "Modes,Free_Mode,Select");
        run(c.after);
        EXPECT_EQ(scene(), c.target);
    }
}

// Free hand opens once nine matching levels are played ("levelName" 10); below, the button
// keeps the scene's state; its lock shows while it is shut.
TEST_F(Screens, TheFreeHandButtonOpensAtLevelTen) {
    open("Lacquer_03 ScreenSelection");
    for (const auto& [saved, open] : {std::pair{9, false}, {10, true}, {34, true}, {0, false}}) {
        SCOPED_TRACE(saved);
        PlayerPrefs::setInt(SavedKeys::kLevelName, saved);
        GameObject entry = GameObject::create("FreeHand");
        entry.setActive(false);
        entry.addComponent<Button>()->interactable = false;
        GameObject lock = GameObject::create("Lock");
        lock.transform().setParent(entry.transform());
        entry.addComponent<Lacquer_Play>()->FreeScene = true;
        entry.setActive(true);
        EXPECT_EQ(entry.getComponent<Button>()->interactable, open);
        EXPECT_EQ(lock.activeSelf(), !open);
    }
}

// One load at a time: a second request while a fade runs is refused; a scene that cannot be
// opened leaves one error line naming it, and the screen stays usable.
TEST_F(Screens, OneLoadAtATimeAndAMissingSceneLeavesTheScreenUsable) {
    open("Lacquer_03 ScreenSelection");
    GameObject marker = GameObject::find("Marker");
    log::Capture log;
    Lacquer_FadeSceneLoad::fadeTo("Lacquer_Missing");
    Lacquer_FadeSceneLoad::fadeTo("Lacquer_02 Menu");
    EXPECT_TRUE(log.contains("already loading Lacquer_Missing, Lacquer_02 Menu refused"));
    run(1.3);
    EXPECT_EQ(scene(), "Lacquer_03 ScreenSelection");
    EXPECT_TRUE(marker);
    EXPECT_TRUE(log.contains("could not open the scene \"Lacquer_Missing\"; staying on Lacquer_03 ScreenSelection"));
    EXPECT_FALSE(Lacquer_FadeSceneLoad::isLoading());
    Lacquer_FadeSceneLoad::fadeTo(1);
    run(1.1);
    EXPECT_EQ(scene(), "Lacquer_02 Menu");
}

// The back key: the exit dialog, then closing it; while a fade-load runs it does nothing.
TEST_F(Screens, TheBackKeyOpensAndClosesTheExitDialog) {
    open("Lacquer_03 ScreenSelection");
    GameObject exitPanel = GameObject::create("ExitPanel");
    exitPanel.setActive(false);
    auto* menu = GameObject::create("Menu").addComponent<Lacquer_MainMenuButtons>();
    menu->ExistPanel = exitPanel;
    menu->AllScene = true;
    const auto back = [&] {
        input().keyDown(KeyCode::Escape);
        engine.step();
        input().keyUp(KeyCode::Escape);
        engine.step();
    };
    back();
    EXPECT_TRUE(exitPanel.activeSelf());
    EXPECT_TRUE(menu->ispanel);
    back();
    EXPECT_FALSE(exitPanel.activeSelf());
    EXPECT_FALSE(menu->ispanel);

    Lacquer_FadeSceneLoad::fadeTo(1);
    back();
    EXPECT_FALSE(exitPanel.activeSelf());
}

}  // namespace
}  // namespace lq::test
