// The play screen around the player's own hand, headless from a script: the sound buttons and
// the music toggle, and the odd moments of the reward: a dialog over the level, taps and the
// back key while the camera flashes, the app sent to the background by the share sheet.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "ProgramRun.h"
#include "game/state/Lacquer_AppController.h"
#include "platform/audio.h"

namespace lq::app {
namespace {

class PlayScreen : public ProgramRun {
protected:
    ~PlayScreen() override { AudioListener::setVolume(1); }

    // Runs the script in level 1; false when the run failed.
    bool play(const std::string& lines) {
        const std::filesystem::path path = dir_.path() / "play.script";
        std::ofstream(path) << lines;
        return run({"--headless", "--level", "01 puppy", "--script", path.string()}) == kExitOk;
    }
    nlohmann::json dump(const std::string& file) const { return nlohmann::json::parse(std::ifstream(out() / file)); }

    static const nlohmann::json* find(const nlohmann::json& objects, std::string_view name) {
        for (const nlohmann::json& o : objects) {
            if (o["name"] == name) return &o;
            if (const nlohmann::json* found = find(o["children"], name)) return found;
        }
        return nullptr;
    }
    // Whether the first object of that name (under `under`, when given) is active itself.
    static std::optional<bool> shown(const nlohmann::json& d, std::string_view name, std::string_view under = "") {
        const nlohmann::json* parent = under.empty() ? &d["objects"] : find(d["objects"], under);
        if (!parent) return std::nullopt;
        const nlohmann::json* o = find(under.empty() ? *parent : (*parent)["children"], name);
        return o ? std::optional<bool>((*o)["activeSelf"].get<bool>()) : std::nullopt;
    }
    // The gain the play loop is heard at, or nothing while it does not play.
    static std::optional<double> music(const nlohmann::json& d) {
        for (const nlohmann::json& s : d["sounds"])
            if (s["clip"] == "Play") return s["gain"].get<double>();
        return std::nullopt;
    }
    int photosKept() const {
        const std::filesystem::path index = data() / "album" / "index.json";
        return std::filesystem::exists(index) ? static_cast<int>(nlohmann::json::parse(std::ifstream(index)).size()) : 0;
    }
    static int records(const std::filesystem::path& file, const std::string& text) {
        std::ifstream in(file);
        int n = 0;
        for (std::string line; std::getline(in, line);) n += line.find(text) != std::string::npos;
        return n;
    }

    // From level 1's start: the bot paints the hand, then the camera button is pressed.
    static constexpr const char* kToCamera = "autoplay\nwait 1.5\n";
};

// The sound buttons set only the master volume, the music toggle the music; neither moves
// the other, and both hold on the next screen.
TEST_F(PlayScreen, TheSoundButtonsAndTheMusicToggleAreTwoSwitchesThatHoldAcrossScreens) {
    ASSERT_TRUE(play("wait 1\n"
                     "dump start.json\n"
                     "tap-object \"Sound On\"\n"
                     "wait 0.2\n"
                     "dump muted.json\n"
                     "tap-object Music\n"
                     "wait 0.2\n"
                     "tap-object \"Sound Off\"\n"
                     "wait 0.2\n"
                     "dump no-music.json\n"
                     "tap-object Home\n"
                     "until-scene \"Lacquer_03 ScreenSelection\" 5\n"
                     "wait 1\n"
                     "tap-object Matching\n"
                     "until-scene \"Lacquer_04 ScreenSelection 1\" 5\n"
                     "wait 1\n"
                     "tap-object \"Level 1\"\n"
                     "until-scene \"Lacquer_05 MatchingPlay\" 5\n"
                     "wait 1\n"
                     "dump again.json\n"
                     "tap-object Music\n"
                     "wait 0.2\n"
                     "dump music.json\n"
                     "tap-object Music\n"
                     "wait 0.2\n"
                     "dump silent.json\n"));
    struct Case {
        const char* dump;
        bool soundShownOn, musicShownOn;
        std::optional<double> musicGain;
    };
    for (const Case& c : {Case{"start.json", true, true, 0.55}, Case{"muted.json", false, true, 0.0},
                          Case{"no-music.json", true, false, std::nullopt}, Case{"again.json", true, false, std::nullopt},
                          Case{"music.json", true, true, 0.55},
                          // The toggle silences everything (volume 0): the sound button says so.
                          Case{"silent.json", false, false, std::nullopt}}) {
        SCOPED_TRACE(c.dump);
        const nlohmann::json d = dump(c.dump);
        EXPECT_EQ(shown(d, "Sound On"), c.soundShownOn);
        EXPECT_EQ(shown(d, "Sound Off"), !c.soundShownOn);
        EXPECT_EQ(shown(d, "On", "Music"), c.musicShownOn);
        EXPECT_EQ(shown(d, "Off", "Music"), !c.musicShownOn);
        ASSERT_EQ(music(d).has_value(), c.musicGain.has_value());
        if (c.musicGain) {
            EXPECT_NEAR(*music(d), *c.musicGain, 0.01);
        }
    }
    EXPECT_FALSE(Lacquer_AppController::isSound);
}

// A dialog of the screen lies over the level: a tap on a finger under it, as on the camera
// button, does nothing, so no nail is worked and no photo taken under a dialog. Closed, the
// same tap works.
TEST_F(PlayScreen, ADialogOverTheLevelTakesTheTapsMeantForTheHand) {
    ASSERT_TRUE(play("wait 1\n"
                     "tap-object Skip\n"
                     "wait 1\n"
                     "tap-object ring\n"
                     "wait 2\n"
                     "dump under.json\n"
                     "tap-object NotNow\n"
                     "wait 1\n"
                     "tap-object ring\n"
                     "wait 2\n"
                     "dump closed.json\n"));
    const nlohmann::json under = dump("under.json"), closed = dump("closed.json");
    EXPECT_EQ(shown(under, "SkipPanel"), true);
    EXPECT_EQ(shown(under, "Holder"), false) << "the finger came to work under the dialog";
    EXPECT_EQ(shown(closed, "SkipPanel"), false);
    EXPECT_EQ(shown(closed, "Holder"), true);
}

// Whatever happens while the camera flashes, one photo is kept and the share panel shows it:
// a second tap, the back key (the play screen has no back action).
TEST_F(PlayScreen, TheFlashTakesOnePhotoWhateverComesMeanwhile) {
    struct Case {
        const char* name;
        const char* lines;
    };
    for (const Case& c : {Case{"two taps", "tap-object Camera\ntap-object Camera\n"},
                          Case{"back key", "tap-object Camera\nwait 0.3\nkey back\nwait 0.5\nkey back\n"}}) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(data());
        std::filesystem::remove_all(out());
        ASSERT_TRUE(play(std::string(kToCamera) + c.lines + "wait 4\ndump after.json\n"));
        const nlohmann::json d = dump("after.json");
        EXPECT_EQ(d["scene"], "Lacquer_05 MatchingPlay");
        EXPECT_EQ(photosKept(), 1);
        EXPECT_EQ(shown(d, "SharePanelRoot"), true);
        EXPECT_EQ(shown(d, "Camera"), false);
    }
}

// The share sheet sends the app to the background. Coming back from it brings no app-open
// ad over the way to the next level, as coming back from a full-screen ad brings none.
TEST_F(PlayScreen, ComingBackFromTheShareSheetBringsNoAppOpenAd) {
    const std::filesystem::path remote = dir_.path() / "remote.json";
    std::ofstream(remote) << R"({"AdmobAppOpen": false})";  // the network whose app-open ad loads at once
    ASSERT_TRUE(play("sdk remoteConfig.values " + remote.string() + "\n" + kToCamera +
                     "tap-object Camera\n"
                     "wait 5\n"
                     "tap-object Later\n"
                     "wait 1\n"
                     "tap-object Share\n"
                     "focus lost\n"
                     "wait 0.5\n"
                     "focus gained\n"
                     "wait 1.5\n"));
    EXPECT_EQ(records(out() / "share.jsonl", R"("opened":true)"), 1);
    EXPECT_EQ(records(out() / "applovin.jsonl", R"("call":"loadAppOpenAd")"), 1) << "an app-open ad was ready";
    EXPECT_EQ(records(out() / "applovin.jsonl", R"("call":"showAppOpenAd")"), 0);
    EXPECT_EQ(Lacquer_AppController::levelName, "02 gradienttwo");
}

}  // namespace
}  // namespace lq::app
