// The game's screens end to end, headless: a fresh install played by the bot from the splash,
// a returning player landing on the page of their level, the back key's exit dialog.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "ProgramRun.h"
#include "engine/device/DeviceSettings.h"
#include "game/state/Lacquer_AppController.h"
#include "game/state/SavedKeys.h"

namespace lq::app {
namespace {

class Screens : public ProgramRun {
protected:
    std::string script(const std::string& name, const std::string& text) {
        const std::filesystem::path path = dir_.path() / name;
        std::ofstream(path) << text;
        return path.string();
    }
    static int saved(std::string_view key) { return PlayerPrefs::getInt(key); }
};

// From the splash through the main and matching selections into level 1, its reward moment
// (shared: no coins), level 2 and its reward moment (on without sharing, through the coin
// panel: 150), which opens level 3. The bot fails if the coin panel comes before the choice.
TEST_F(Screens, AFreshInstallIsPlayedFromTheSplashIntoTheSecondLevel) {
    ASSERT_EQ(run({"--headless", "--autoplay", "--levels", "2"}), kExitOk);
    for (const char* screen : {"Lacquer_Splash", "Lacquer_03 ScreenSelection", "Lacquer_04 ScreenSelection 1"})
        EXPECT_TRUE(log_.contains(std::string("autoplay: screen ") + screen)) << screen;
    EXPECT_TRUE(log_.contains("autoplay: level 2 of 2 complete"));
    EXPECT_EQ(Lacquer_AppController::levelName, "03 curves");
    EXPECT_EQ(saved(SavedKeys::kLevelName1), 3);
    EXPECT_EQ(saved(SavedKeys::kTotalCoin), 150);
    for (const char* shot : {"01-Lacquer_Splash.png", "03-Lacquer_04-ScreenSelection-1.png", "level-1/05-small.png"})
        EXPECT_TRUE(std::filesystem::exists(out() / shot)) << shot;
}

// Saved progress at level 14: the matching selection opens on its page, so its card can be
// tapped at once.
TEST_F(Screens, AReturningPlayerLandsOnThePageOfTheirLevel) {
    const std::string path = script("returning.script",
                                    "set-pref levelName1 14\n"
                                    "set-pref levelName 14\n"
                                    "until-scene \"Lacquer_03 ScreenSelection\" 10\n"
                                    "wait 1\n"
                                    "tap-object Matching\n"
                                    "until-scene \"Lacquer_04 ScreenSelection 1\" 5\n"
                                    "wait 1\n"
                                    "tap-object \"Level 14\"\n"
                                    "until-scene \"Lacquer_05 MatchingPlay\" 5\n");
    ASSERT_EQ(run({"--headless", "--script", path}), kExitOk);
    EXPECT_EQ(Lacquer_AppController::levelName, "14 glitterthree");
}

// The back key on the main selection opens the exit dialog; its "Quit" asks the app to quit.
TEST_F(Screens, TheBackKeyAsksBeforeQuitting) {
    const std::string path = script("exit.script",
                                    "until-scene \"Lacquer_03 ScreenSelection\" 10\n"
                                    "wait 1\n"
                                    "key back\n"
                                    "wait 1\n"
                                    "shot exit.png\n"
                                    "tap-object Yes\n"
                                    "wait 0.1\n");
    ASSERT_EQ(run({"--headless", "--script", path}), kExitOk);
    EXPECT_TRUE(engine::quitRequested());
}

// The bot finishes a level on a tablet and on long phones (the 9:16 runs are above).
TEST_F(Screens, EveryScreenShapeCanBePlayed) {
    for (const char* size : {"1536x2048", "720x1560", "1080x2400"}) {
        SCOPED_TRACE(size);
        log_.clear();
        EXPECT_EQ(run({"--headless", "--autoplay", "01 puppy", "--screen", size}), kExitOk);
        EXPECT_TRUE(log_.contains("autoplay: level complete"));
    }
}

}  // namespace
}  // namespace lq::app
