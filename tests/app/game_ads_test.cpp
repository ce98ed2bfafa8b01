// The game's own ad moments and analytics in runs of the program, over the dumps and the
// stand-ins' record files: the idle countdown and idle screen on the main selection, a level
// played by the bot with the game's gate shut and open, and the events that session sends.
#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>

#include "ProgramRun.h"

namespace lq::app {
namespace {

using nlohmann::json;

class GameAdsThreaded : public ProgramRun {
protected:
    json dump(const char* name) const { return json::parse(std::ifstream(out() / name)); }
    // Every line of `sdk`'s record holding `text`, oldest first.
    std::vector<json> records(const char* sdk, const std::string& text) const {
        std::vector<json> found;
        std::ifstream in(out() / (std::string(sdk) + ".jsonl"));
        for (std::string line; std::getline(in, line);)
            if (line.find(text) != std::string::npos) found.push_back(json::parse(line));
        return found;
    }
    // The interstitials asked of either network, oldest first: (game time, placement).
    std::vector<std::pair<double, std::string>> interstitials() const {
        std::vector<std::pair<double, std::string>> out;
        for (const char* sdk : {"applovin", "admob"})
            for (const json& r : records(sdk, R"("call":"showInterstitial")"))
                out.emplace_back(r["time"].get<double>(), r["placement"].get<std::string>());
        std::ranges::sort(out);
        return out;
    }
    // The bot plays the first level from the splash, the remote values served from `sdk`.
    void playFirstLevel(const char* sdk) {
        ASSERT_EQ(run({"--headless", "--autoplay", "--levels", "1", "--sdk",
                       std::string(LQ_SOURCE_DIR "/tests/scripts/") + sdk}),
                  kExitOk);
    }
    // Whether the first object named `name` in a dump's scene is active; fails when none.
    static bool active(const json& dump, const std::string& name) {
        std::vector<const json*> todo;
        for (const json& o : dump["objects"]) todo.push_back(&o);
        while (!todo.empty()) {
            const json& o = *todo.back();
            todo.pop_back();
            if (o["name"] == name) return o["activeInHierarchy"].get<bool>();
            for (const json& c : o["children"]) todo.push_back(&c);
        }
        ADD_FAILURE() << "no object " << name;
        return false;
    }
};

TEST_F(GameAdsThreaded, IdlingOnTheMainSelectionBringsTheBadgeTheIdleScreenAndTheIdleAd) {
    ASSERT_EQ(run({"--headless", "--script", LQ_SOURCE_DIR "/tests/scripts/idle_ad.script"}), kExitOk);
    struct Moment {
        const char* dump;
        bool badge, idleScreen;
    };
    for (const Moment& m :
         {Moment{"idle-none.json", false, false}, Moment{"idle-badge.json", true, false},
          Moment{"idle-screen.json", false, true}, Moment{"idle-closed.json", false, false}}) {
        SCOPED_TRACE(m.dump);
        const json state = dump(m.dump);
        EXPECT_EQ(active(state, "Badge"), m.badge);
        EXPECT_EQ(active(state, "IdleScreen"), m.idleScreen);
    }

    const std::vector<json> idleAds = records("applovin", R"("call":"showInterstitial")");
    ASSERT_EQ(idleAds.size(), 1u);
    EXPECT_EQ(idleAds[0]["placement"], "IdleAD");
    // The tap 12 s before idle-none restarted the 20 s count: 8 s more, the 4 s badge, 0.5 s.
    const double sinceNone = idleAds[0]["time"].get<double>() - dump("idle-none.json")["time"].get<double>();
    EXPECT_NEAR(sinceNone, 12.5, 0.1);

    const std::vector<json> mrecs = records("applovin", R"("call":"showMRec")");
    ASSERT_FALSE(mrecs.empty());
    EXPECT_NEAR(idleAds[0]["time"].get<double>() - mrecs.back()["time"].get<double>(), 0.5, 0.05)
        << "the idle screen's MREC half a second before the request";
}

// Served first-ad delay 600 s: the loading scene and every next finger ask the game's gate,
// which stays shut for the whole level.
TEST_F(GameAdsThreaded, WithTheGameGateShutALevelShowsNoInterstitial) {
    playFirstLevel("gate_shut_sdk.json");
    EXPECT_TRUE(log_.contains("autoplay: level complete"));
    EXPECT_TRUE(interstitials().empty());
}

// Served delays 0: the game's gate opens on the frame after each push-back, so the facade's
// own 4 s gap (served "AdsSettings", fetched before the networks start) paces what is shown.
TEST_F(GameAdsThreaded, WithTheGameGateOpenTheLoadingSceneAndTheNextFingersShowInterstitialsInOrder) {
    playFirstLevel("gate_open_sdk.json");
    const auto shown = interstitials();
    ASSERT_GE(shown.size(), 3u);
    EXPECT_EQ(shown[0].second, "Lacquer_LoadingOld_inter");
    for (size_t i = 1; i < shown.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(shown[i].second, "InGameAd");
        EXPECT_GT(shown[i].first - shown[i - 1].first, 4.0);
    }
}

// Full-screen ads that wait for their close button, as in a window or a page: the bot closes
// each one as a player does and finishes the level.
TEST_F(GameAdsThreaded, TheBotClosesAnInterstitialThatWaitsForItsCloseButton) {
    playFirstLevel("gate_open_manual_close_sdk.json");
    EXPECT_TRUE(log_.contains("autoplay: level complete"));
    const size_t shown = interstitials().size();
    EXPECT_GE(shown, 2u);
    EXPECT_EQ(records("applovin", R"("callback":"OnAdHiddenEvent","format":"interstitial")").size() +
                  records("admob", R"("callback":"onAdFullScreenContentClosed","format":"interstitial")").size(),
              shown);
}

// Every runtime event and GameAnalytics event the first level reaches, with its exact path.
TEST_F(GameAdsThreaded, ABotPlayedLevelRecordsEveryGameplayEventItReached) {
    playFirstLevel("gate_shut_sdk.json");
    // The game's own (the runtime sends "Monetization" and some "Extras" of its own too).
    std::vector<std::string> sent;
    for (const json& r : records("appmetrica", R"("call":"reportEvent")")) {
        const std::string text = r["json"].get<std::string>();
        for (const char* root : {R"({"Splash")", R"({"Modes")", R"({"RatePanel")"})
            if (text.starts_with(root)) sent.push_back(r["name"].get<std::string>() + " " + text);
    }
    const std::vector<std::string> expected{
        R"(GameDataProduction {"Splash":"Start"})",
        R"(GameDataProduction {"Splash":"Complete"})",
        R"(GameDataProduction {"Modes":{"Match_Mode":"Select"}})",
        R"(GameDataProduction {"Modes":{"Match_Mode":{"LevelSelection":"LevelSelect_01 puppy"}}})",
        R"(GameDataProduction {"Modes":{"Match_Mode":{"Gameplay":{"Lvl_01":"Start"}}}})",
        R"(GameDataProduction {"Modes":{"Match_Mode":{"Gameplay":{"Lvl_01":"Complete"}}}})",
        R"(Extras {"RatePanel":"Displayed"})",
        R"(Extras {"RatePanel":"Displayed"})",
        R"(Extras {"RatePanel":{"Interact":"Rated5"}})",
        R"(GameDataProduction {"Modes":{"Match_Mode":{"Gameplay":{"Lvl_01":"ShareClick"}}}})",
    };
    EXPECT_EQ(sent, expected);

    std::vector<std::string> ids;
    for (const json& r : records("gameanalytics", R"("call":"add)"))
        ids.push_back(r.contains("eventId")
                          ? r["eventId"].get<std::string>()
                          : r["status"].get<std::string>() + " " + r["progression"].get<std::string>());
    auto at = [&ids](const std::string& id) { return std::ranges::find(ids, id) - ids.begin(); };
    const std::vector<std::string> inOrder{
        "matching_lvl_01 puppy",        "Start matching_Level01",    "match_L01_Ring",
        "match_L01_Ring_NailCutstart",  "match_L01_Ring_NailCutend", "match_L01_Ring_ColorBrushst",
        "match_L01_Ring_ColorBrushend", "Complete matching_Level01", "matching_levl_share_click"};
    for (size_t i = 0; i < inOrder.size(); ++i) {
        SCOPED_TRACE(inOrder[i]);
        ASSERT_LT(at(inOrder[i]), static_cast<std::ptrdiff_t>(ids.size()));
        if (i > 0) {
            EXPECT_LT(at(inOrder[i - 1]), at(inOrder[i]));
        }
    }
    for (const char* finger : {"Thumb", "Index", "Middle", "Small"})
        EXPECT_LT(at(std::string("match_L01_") + finger), static_cast<std::ptrdiff_t>(ids.size())) << finger;
}

// A first scene without the game's remote-settings object (an engine example) still gets the
// game's keys registered when the runtime starts.
TEST_F(GameAdsThreaded, TheGamesRemoteKeysAreRegisteredWhateverTheFirstScene) {
    ASSERT_EQ(run({"--headless", "--scene", "Demo", "--seconds", "1"}), kExitOk);
    for (const char* key :
         {"AdmobAppOpen", "ShowInternetPopup", "HideNativeAd", "revenue_maxValue", "NextInterstitialDelay",
          "NextInterstitialDelayFirstAd", "IdleScreenADThreshold", "Notification_Title_01",
          "Notification_Title_02", "Notification_Text_01", "Notification_Text_02"})
        EXPECT_TRUE(log_.contains(std::string("[Firebase] RemoteKey Added : ") + key)) << key;
    EXPECT_FALSE(log_.contains("No game remote settings"));
}

// Once the remote values are read, a launch after the first shows the app-open ad of the
// network "AdmobAppOpen" names as soon as it loads ("on_first_load"); the first launch does
// not. The read comes here well after the networks are up and well before their first
// app-open ad has loaded: read earlier it reaches no unit, later it waits for the next ad.
TEST_F(GameAdsThreaded, ALaunchAfterTheFirstShowsTheRemotelyChosenAppOpenAdOnceLoaded) {
    const std::filesystem::path remote = dir_.path() / "remote.json";
    std::ofstream(remote) << R"({"AdmobAppOpen": false})";
    const std::filesystem::path script = dir_.path() / "launch.script";
    std::ofstream(script) << "sdk remoteConfig.values " << remote.string() << "\nsdk remoteConfig.fetchDelay 2.5"
                                "\nsdk applovin.appOpen.fillDelay 3\nwait 10\n";
    ASSERT_EQ(run({"--headless", "--script", script.string()}), kExitOk);
    EXPECT_TRUE(records("applovin", "on_first_load").empty()) << "first launch";
    std::filesystem::remove_all(out());
    ASSERT_EQ(run({"--headless", "--script", script.string()}), kExitOk);
    const std::vector<json> shows = records("applovin", R"("call":"showAppOpenAd")");
    ASSERT_EQ(shows.size(), 1u) << "second launch";
    EXPECT_EQ(shows[0]["placement"], "on_first_load");
    EXPECT_TRUE(records("admob", R"("call":"showAppOpen)").empty()) << "AdMob's was not chosen";
}

TEST_F(GameAdsThreaded, OnAFreshInstallThePrivacyPanelHoldsTheSplashUntilAccepted) {
    firstLaunch = true;
    ASSERT_EQ(run({"--headless", "--script", LQ_SOURCE_DIR "/tests/scripts/privacy_holds_splash.script"}),
              kExitOk);
    EXPECT_EQ(dump("held.json")["scene"], "Lacquer_Splash");
    const auto completes = records("appmetrica", R"({\"Splash\":\"Complete\"})");
    ASSERT_EQ(completes.size(), 1u);
    EXPECT_GT(completes[0]["time"].get<double>(), 8.0);
}

}  // namespace
}  // namespace lq::app
