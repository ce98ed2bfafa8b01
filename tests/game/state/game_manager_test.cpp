/*
 * Drives Lacquer_GameManager inside a running engine: how one instance outlives scene loads, when
 * an interstitial request gets through, and what the reward callback does step by step. A test
 * opens a scene, plants objects and statics for the game code to find, calls a static method, then
 * steps the engine, because scene switches and object removal take effect with frames. Results are
 * read back from saved preferences, captured log lines, recorded ad requests and handles, which
 * turn false once their object is gone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameFixture.h"
#include "game/adglue/AdsTimerAndCallBack.h"
#include "game/adglue/RewardAdLoading.h"
#include "game/levels/Lacquer_InilizationRewardedVideo.h"
#include "game/levels/Lacquer_RewardedVideoAdCaller.h"
#include "game/state/Lacquer_GameManager.h"
#include "game/state/SavedKeys.h"
#include "monetization/ads/ads_manager.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/scenes.h"

namespace lq::test {
namespace {

struct GameManager : GameFixture {
    static std::vector<Lacquer_GameManager*> managers() { return findObjectsOfType<Lacquer_GameManager>(); }
};

TEST_F(GameManager, TheFirstBecomesInstanceSurvivesLoadsAndLaterCopiesRemoveThemselves) {
    open("Lacquer_05 MatchingPlay");
    Lacquer_GameManager* first = Lacquer_GameManager::Instance.get();
    ASSERT_NE(first, nullptr);
    // A value set by hand: finding 9 again after each load shows that the surviving manager kept
    // its fields, not just its address.
    first->nextMatchThisLevel = 9;

    // A copy in the same scene goes at once.
    GameObject copy = GameObject::create("Copy");
    copy.addComponent<Lacquer_GameManager>();
    engine.step();
    engine.step();
    EXPECT_FALSE(copy);

    // Each later scene brings its own copy; the first stays, with its state.
    for (const char* scene : {"Lacquer_04 ScreenSelection 1", "Lacquer_04 SpecialDesign"}) {
        SCOPED_TRACE(scene);
        SceneManager::loadScene(scene);
        engine.step();  // switches at the end of this frame
        engine.step();  // the new scene's copy starts and removes itself
        engine.step();
        EXPECT_EQ(SceneManager::activeSceneName(), scene);
        EXPECT_EQ(Lacquer_GameManager::Instance.get(), first);
        EXPECT_EQ(managers(), std::vector<Lacquer_GameManager*>{first});
        EXPECT_EQ(first->nextMatchThisLevel, 9);
    }
}

TEST_F(GameManager, TheInterstitialGateIsThePacingTables) {
    open("Lacquer_05 MatchingPlay");
    int shownNotices = 0;
    monetization::AdsManager::OnFullScreenAdShown = [&shownNotices] { ++shownNotices; };
    auto requests = [] {
        std::string out;
        for (const auto& r : monetization::AdsManager::interstitialRequests())
            out += (out.empty() ? "" : " ") + r.placementName + (r.hasCallback ? "+callback" : "");
        return out;
    };
    auto ask = [](const char* placement) { Lacquer_GameManager::ShowInterstitial(placement, [] {}); };

    // Instance is still empty here, as the fixture left it. The three asks up to the deadline use
    // different placements, so a request let through too early would be named in the failure.
    ask("no table");
    auto* pacing = GameObject::create("Pacing").addComponent<AdsTimerAndCallBack>();
    AdsTimerAndCallBack::Instance = pacing;
    ask("no deadline yet");
    pacing->SetInterstitialDelay(GameType::Bramble, 0.5f, 30, false);
    pacing->ExtendInterstitialTime(GameType::Bramble);
    ask("before the deadline");
    EXPECT_EQ(requests(), "");
    EXPECT_EQ(shownNotices, 0);

    for (int i = 0; i < 31; ++i) engine.step();  // past the first-ad delay
    EXPECT_TRUE(Lacquer_GameManager::ShouldShowAd());
    ask("InGameAd");
    monetization::AdsManager::OnFullScreenAdShown = nullptr;
    // With no listener the request must still go out, so it is recorded while the notice count
    // stays at 1. It also follows straight after "InGameAd", so asking alone does not close the
    // gate again.
    ask("unheard");
    EXPECT_EQ(requests(), "InGameAd unheard");  // the caller's callback is not passed on
    EXPECT_EQ(shownNotices, 1);
}

// ---- the reward callback --------------------------------------------------------------

struct Reward : GameFixture {
    // The starting numbers differ from the 5 that prepare() puts in nextMatchThisLevel, so an
    // unlock shows: "3 3 2" becomes "5 5 2" in the selection scene and "3 3 5" in the special one.
    void SetUp() override {
        PlayerPrefs::setInt(SavedKeys::kLevelName, 3);
        PlayerPrefs::setInt(SavedKeys::kLevelName1, 3);
        PlayerPrefs::setInt(SavedKeys::kCandy, 2);
    }
    // Opens `scene` with the loading panel up and a pending button as `pending` says.
    void prepare(const char* scene, const char* pending) {
        open(scene);
        Lacquer_GameManager::Instance->nextMatchThisLevel = 5;
        GameObject panel = GameObject::create("RewardLoadingPanel");
        auto* loading = GameObject::create("RewardAdLoading").addComponent<RewardAdLoading>();
        loading->rewardLoadingPanel = panel;
        engine.step();
        GameObject button = GameObject::create(pending);
        // A button whose reward opens an item: it stays in its scene.
        if (std::string(pending) == "ItemButton")
            button.addComponent<Lacquer_RewardedVideoAdCaller>()->SelfReward = true;
        if (std::string(pending) != "none") Lacquer_InilizationRewardedVideo::callBackObject = button;
        marker = GameObject::find("Marker");
    }
    static std::string saved() {
        return std::to_string(PlayerPrefs::getInt(SavedKeys::kLevelName)) + " " +
               std::to_string(PlayerPrefs::getInt(SavedKeys::kLevelName1)) + " " +
               std::to_string(PlayerPrefs::getInt(SavedKeys::kCandy));
    }
    // Joins the messages in order, so a test fixes the sequence of the callback's steps as well as
    // their wording.
    static std::string lines(const log::Capture& log) {
        std::string out;
        for (const auto& line : log.lines()) out += (out.empty() ? "" : " | ") + line.text;
        return out;
    }

    // Belongs to the opened scene, so the handle turns false when that scene is reloaded. The
    // scene name cannot tell, as a reload leaves it unchanged.
    GameObject marker;
};

TEST_F(Reward, EachStepRunsOnItsOwnInEveryScene) {
    const struct {
        const char* scene;
        const char* pending;  // "none", a button, or an object without one
        const char* saved;
        bool reloaded;
        const char* log;
    } cases[] = {
        {"Lacquer_04 ScreenSelection 1", "none", "5 5 2", true, "RewardGranted"},
        {"Lacquer_04 SpecialDesign", "none", "3 3 5", true, "RewardGranted"},
        {"Lacquer_05 MatchingPlay", "none", "3 3 2", false, "RewardGranted"},
        {"Lacquer_05 MatchingPlay", "ItemButton", "3 3 2", false,
         "rewarded given | HomeDialog:False: SelectionCoin: False : skip: False | item unlock :  | RewardGranted"},
        // The button is missing: that step fails and is logged, the others still run.
        {"Lacquer_04 ScreenSelection 1", "NotAButton", "5 5 2", true,
         "rewarded given | OnRewardGrantMethodForGlossbay: no rewarded-video button on \"NotAButton\" | "
         "RewardGranted"},
        {"Lacquer_04 SpecialDesign", "NotAButton", "3 3 5", true,
         "rewarded given | OnRewardGrantMethodForGlossbay: no rewarded-video button on \"NotAButton\" | "
         "RewardGranted"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.scene) + " / " + c.pending);
        // gtest calls SetUp once per test, so each further row has to rewind the saved numbers
        // that the row before may have moved to 5.
        SetUp();
        prepare(c.scene, c.pending);
        // Started after prepare(), so messages from loading the scene stay out of the comparison.
        log::Capture log;
        Lacquer_GameManager::OnRewardGrantMethodForGlossbay();
        EXPECT_EQ(lines(log), c.log);
        EXPECT_EQ(saved(), c.saved);
        EXPECT_FALSE(GameObject::find("RewardLoadingPanel"));
        EXPECT_FALSE(Lacquer_InilizationRewardedVideo::callBackObject);
        // The checks above hold as soon as the callback returns; a reload needs this frame to take
        // place.
        engine.step();
        EXPECT_EQ(SceneManager::activeSceneName(), c.scene);
        EXPECT_EQ(!marker, c.reloaded);
    }
}

TEST_F(Reward, WithoutAGameManagerTheUnlockFailsAloneAndThePendingButtonIsRewarded) {
    prepare("Lacquer_04 SpecialDesign", "ItemButton");
    GameObject::destroy(Lacquer_GameManager::Instance->gameObject());
    engine.step();
    log::Capture log;
    Lacquer_GameManager::OnRewardGrantMethodForGlossbay();
    EXPECT_EQ(lines(log),
              "OnRewardGrantMethodForGlossbay: no game manager to say which level to open | rewarded given | "
              "HomeDialog:False: SelectionCoin: False : skip: False | item unlock :  | RewardGranted");
    // In this scene an unlock would have set candy to 5, so the unchanged 2 shows that nothing was
    // written.
    EXPECT_EQ(saved(), "3 3 2");
    engine.step();
    EXPECT_TRUE(marker);  // not reloaded
}

TEST_F(Reward, APendingButtonIsRewardedOnceEvenWhenItsRewardFails) {
    prepare("Lacquer_05 MatchingPlay", "NotAButton");
    log::Capture log;
    Lacquer_GameManager::OnRewardGrantMethodForGlossbay();
    // Drops the first call's messages. Had the failed object stayed registered, the next log would
    // begin with "rewarded given".
    log.clear();
    Lacquer_GameManager::OnRewardGrantMethodForGlossbay();  // a later, unrelated reward
    EXPECT_EQ(lines(log), "RewardGranted");
}

TEST_F(Reward, ADestroyedPendingButtonCountsAsNone) {
    prepare("Lacquer_05 MatchingPlay", "ItemButton");
    // The static keeps its handle to the destroyed object, and that handle tests false, so neither
    // "rewarded given" nor a missing-button message may appear.
    GameObject::destroy(Lacquer_InilizationRewardedVideo::callBackObject);
    engine.step();
    log::Capture log;
    Lacquer_GameManager::OnRewardGrantMethodForGlossbay();
    EXPECT_EQ(lines(log), "RewardGranted");
}

}  // namespace
}  // namespace lq::test
