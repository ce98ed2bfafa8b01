// The player bot over the hand demo: played to its end from the command line, and stuck
// where a step cannot finish.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "app/App.h"
#include "app/AutoPlayer.h"
#include "app/component_types.h"
#include "engine/Engine.h"
#include "engine/animation/Animators.h"
#include "engine/audio/Audio.h"
#include "engine/draw/Drawing.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/scene/SceneDirector.h"
#include "engine/tween/Tweens.h"
#include "game/state/SavedKeys.h"
#include "platform/log.h"
#include "platform/physics2d.h"
#include "platform/prefs.h"
#include "platform/texture.h"
#include "ProgramRun.h"

namespace lq::app {
namespace {

struct Report {
    std::string step;  // "ring: cut done", "level complete"
    int frame = 0;
    double seconds = 0;
};

std::vector<Report> reports(const log::Capture& log) {
    static const std::regex line(R"(autoplay: (.*) at frame (\d+) \((\d+\.\d\d) s\))");
    std::vector<Report> out;
    std::smatch m;
    for (const log::Line& l : log.lines())
        if (std::regex_match(l.text, m, line)) out.push_back({m[1], std::stoi(m[2]), std::stod(m[3])});
    return out;
}

std::vector<std::string> errors(const log::Capture& log) {
    std::vector<std::string> out;
    for (const log::Line& l : log.lines())
        if (l.level == LogLevel::Error) out.push_back(l.text);
    return out;
}

using Autoplay = ProgramRun;

// Each finger arrives, gets its steps and returns; the ring finger is cut, coloured and gets
// a sticker before its step button, the others each need their step button before the colour.
TEST_F(Autoplay, PlaysTheHandDemoToItsEndReportingEveryStep) {
    ASSERT_EQ(run({"--headless", "--scene", "HandDemo", "--autoplay", "01 demo"}), kExitOk);

    std::vector<std::string> expected = {"ring: arrival done", "ring: cut done",           "ring: colour done",
                                         "ring: sticker done", "ring: step DoneRing done", "ring: finger done"};
    for (const auto& [finger, button] : {std::pair{"thumb", "PaintThumb"}, {"index", "PaintIndex"},
                                         {"middle", "PaintMiddle"}, {"small", "PaintSmall"}})
        for (const std::string& step : {std::string("arrival"), std::string("step ") + button,
                                       std::string("colour"), std::string("finger")})
            expected.push_back(std::string(finger) + ": " + step + " done");
    expected.push_back("level complete");

    const std::vector<Report> got = reports(log_);
    std::vector<std::string> steps;
    for (const Report& r : got) steps.push_back(r.step);
    EXPECT_EQ(steps, expected);
    for (size_t i = 0; i < got.size(); ++i) {
        EXPECT_NEAR(got[i].seconds, got[i].frame / 60.0, 0.006) << got[i].step;
        if (i > 0) {
            EXPECT_GE(got[i].frame, got[i - 1].frame) << got[i].step;
        }
    }
    EXPECT_TRUE(log_.contains("DemoReceiver: TopBar got MatchingComplete"));
    EXPECT_TRUE(errors(log_).empty());

    int n = 0;
    for (const char* f : {"ring", "thumb", "index", "middle", "small"}) {
        const std::string name = "0" + std::to_string(++n) + "-" + f + ".png";
        EXPECT_EQ(loadPngFile((out() / name).string()).width(), 720) << name;
    }
    const Texture2D last = loadPngFile((out() / "05-small.png").string());
    for (int x : {160, 260, 360, 460, 560})
        EXPECT_LT(last.getPixel(x, 1220).g, 0.6f) << "marker not lit in the last shot, x " << x;
}

// Command lines the bot cannot play: one error line and the exit code.
TEST_F(Autoplay, ReportsWhatItCannotPlay) {
    const struct {
        std::vector<std::string> args;
        int code;
        std::string error;
    } cases[] = {
        {{"--headless", "--scene", "Showcase", "--autoplay", "01 demo"},
         kExitFailed,
         "autoplay: stuck at hand: finding the hand (no progress for 20 s)"},
        {{"--headless", "--autoplay", "01 demo", "--script", "x.script"},
         kExitUsage,
         "--autoplay and --script cannot be used together"},
        {{"--headless", "--monkey", "5", "--autoplay"}, kExitUsage, "--monkey cannot be used with --autoplay or --script"},
    };
    for (const auto& c : cases) {
        log_.clear();
        EXPECT_EQ(run(c.args), c.code) << c.error;
        EXPECT_EQ(errors(log_), std::vector<std::string>{c.error});
    }
}

// The hand demo with its ring nail's collider switched off: the brush never reaches the
// nail, so the colour step cannot finish and the bot names it.
TEST(AutoplayStuck, NamesTheStepThatMakesNoProgress) {
    log::Capture log;
    engine::Engine engine;
    registerComponentTypes(engine.registry());
    engine::installDrawing(engine, 720, 1280);
    engine::installInput(engine);
    engine::installTweens(engine);
    engine::installAnimators(engine);
    engine::installPhysics2D(engine);
    engine::installAudio(engine);
    ASSERT_TRUE(engine.scenes().loadNow("HandDemo"));
    for (Collider2D* c : findObjectsOfType<Collider2D>(true))
        if (c->gameObject().name() == "RingColour") c->setEnabled(false);

    AutoPlayer player({3, 3, {}});
    Progress progress = Progress::Running;
    for (int frame = 0; frame < 60 * 60 && progress == Progress::Running; ++frame) {
        progress = player.poll();
        if (progress == Progress::Running) engine.step();
    }
    ASSERT_EQ(progress, Progress::Failed);
    EXPECT_EQ(player.error(), "stuck at ring: colour reveal (no progress for 3 s)");
    EXPECT_TRUE(log.contains("autoplay: ring: cut done"));
    EXPECT_FALSE(log.contains("autoplay: ring: colour done"));
}

// A first launch: the consent form comes up over the level while the first finger is being cut
// and pauses the game. The bot answers it and still finishes, rather than waiting forever on
// the paused clock or losing the clipper it was holding.
TEST_F(Autoplay, AnswersTheFirstLaunchPanelsAndFinishesTheLevel) {
    firstLaunch = true;
    ASSERT_EQ(run({"--headless", "--autoplay", "01 puppy"}), kExitOk);
    EXPECT_TRUE(log_.contains("[Consent] KVO_Response : Obtained Successfully"));
    EXPECT_TRUE(log_.contains("autoplay: level complete"));
    EXPECT_EQ(errors(log_), std::vector<std::string>{});
}

// The brush paints where the nail is drawn on a tall phone and on a tablet too, so the bot's
// strokes over the shown nail reveal both layers of every finger.
TEST_F(Autoplay, FinishesALevelOnEveryScreenShape) {
    for (const char* screen : {"1080x2340", "1536x2048"}) {
        SCOPED_TRACE(screen);
        log_.clear();
        EXPECT_EQ(run({"--headless", "--screen", screen, "--autoplay", "Special/27 unicorntwo"}), kExitOk);
        EXPECT_EQ(errors(log_), std::vector<std::string>{});
    }
}

std::string readFile(const std::filesystem::path& file) {
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The game from its first screen: the bot finds the first level, then goes through each
// level's reward moment, sharing after the first and not after the second, into the third.
// The album keeps both photos and names them by level; the share sheet got one picture.
TEST_F(Autoplay, PlaysLevelsInARowThroughTheirPhotosAndShares) {
    ASSERT_EQ(run({"--headless", "--autoplay", "--levels", "2"}), kExitOk);
    EXPECT_TRUE(log_.contains("reward: shared at frame"));
    EXPECT_TRUE(log_.contains("reward: went on at frame"));
    EXPECT_TRUE(log_.contains("reward: next level \"03 curves\""));
    for (const char* shot : {"reward-01-card.png", "reward-01-share.png", "reward-02-card.png"})
        EXPECT_TRUE(std::filesystem::exists(out() / shot)) << shot;
    const std::string index = readFile(data() / "album" / "index.json");
    EXPECT_NE(index.find("\"01 puppy\""), std::string::npos) << index;
    EXPECT_NE(index.find("\"02 gradienttwo\""), std::string::npos) << index;
    int photos = 0;
    for (const auto& entry : std::filesystem::directory_iterator(data() / "album"))
        photos += entry.path().extension() == ".png";
    EXPECT_EQ(photos, 2);
    const std::string shares = readFile(out() / "share.jsonl");
    EXPECT_NE(shares.find("shared img.png"), std::string::npos);
    EXPECT_NE(shares.find("\"opened\":true"), std::string::npos);
    for (const log::Line& line : log_.lines()) EXPECT_NE(line.level, LogLevel::Error) << line.text;
}

// "02 gradienttwo" ends on a sticker dropped while the bot's finger is still down. Without
// shots nothing holds the bot after the level's end, so a finger it left down would turn
// the reward moment's tap on the camera into a move, and the photo would never come.
TEST_F(Autoplay, TheFingerIsUpWhenALevelEndsOnASticker) {
    outGiven = false;
    const std::filesystem::path script = dir_.path() / "sticker.script";
    std::ofstream(script) << "set-pref levelName 2\nset-pref levelName1 2\nautoplay-levels 1\n";
    ASSERT_EQ(run({"--headless", "--script", script.string(), "--seconds", "200"}), kExitOk);
    EXPECT_TRUE(log_.contains("autoplay: small: sticker done"));
    EXPECT_TRUE(log_.contains("reward: photo taken"));
    EXPECT_TRUE(log_.contains("reward: next level \"03 curves\""));
}

// After the last matching level the way on leads to the matching selection, not to a next
// level: the run ends on that screen, once, instead of playing the level again.
TEST_F(Autoplay, TheLastMatchingLevelEndsTheRunOnTheScreenAfterIt) {
    const std::filesystem::path script = dir_.path() / "last.script";
    std::ofstream(script) << "set-pref levelName 34\nset-pref levelName1 34\nautoplay-levels 1\n";
    ASSERT_EQ(run({"--headless", "--script", script.string(), "--seconds", "200"}), kExitOk);
    EXPECT_TRUE(log_.contains("autoplay: level 1 of 1 complete"));
    EXPECT_FALSE(log_.contains("autoplay: level 2 of 1"));
    int plays = 0;
    std::string last;
    for (const log::Line& line : log_.lines()) {
        plays += line.text.starts_with("autoplay: screen Lacquer_05 MatchingPlay ");
        if (line.text.starts_with("autoplay: screen ")) last = line.text;
    }
    EXPECT_EQ(plays, 1);
    EXPECT_TRUE(last.starts_with("autoplay: screen Lacquer_04 ScreenSelection 1 ")) << last;
}

// The coins' way on after the last matching level loads level 34 again: the run ends there,
// once, instead of playing it again. (The bot shares after its first level, so 33 comes first
// and 34 ends through the coin panel.)
TEST_F(Autoplay, TheLastLevelsCoinsEndTheRunOnItsReplay) {
    const std::filesystem::path script = dir_.path() / "coins.script";
    std::ofstream(script) << "set-pref levelName 33\nset-pref levelName1 33\nautoplay-levels 2\n";
    ASSERT_EQ(run({"--headless", "--script", script.string(), "--seconds", "300"}), kExitOk);
    EXPECT_TRUE(log_.contains("autoplay: level 2 of 2 complete"));
    EXPECT_FALSE(log_.contains("autoplay: level 3 of 2"));
    EXPECT_EQ(PlayerPrefs::getInt(SavedKeys::kTotalCoin), 150) << "34 ended through the coin panel";
    int plays = 0;  // 33, 34 and 34 loaded again
    std::string last;
    for (const log::Line& line : log_.lines()) {
        plays += line.text.starts_with("autoplay: screen Lacquer_05 MatchingPlay ");
        if (line.text.starts_with("autoplay: screen ")) last = line.text;
    }
    EXPECT_EQ(plays, 3);
    EXPECT_TRUE(last.starts_with("autoplay: screen Lacquer_05 MatchingPlay ")) << last;
}

// Every PNG under `root` (shots, photos), read in name order: photos are named by the clock,
// so only their order is compared.
std::vector<std::string> pictures(const std::filesystem::path& root) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root))
        if (entry.path().extension() == ".png") files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    std::vector<std::string> out;
    for (const auto& file : files) out.push_back(readFile(file));
    return out;
}

// Headless, only the frames read are composed: the screen bot's shots of each screen and
// finger and the level's photo are the pixels of a run that composes every frame, as the
// window does.
TEST_F(Autoplay, ShotsAndPhotosAreTheSameWhenEveryFrameIsDrawn) {
    std::vector<std::string> runs[2];
    for (const bool everyFrame : {true, false}) {
        std::vector<std::string> args = {"--headless", "--autoplay", "--levels", "1"};
        if (everyFrame) args.push_back("--every-frame");
        ASSERT_EQ(run(args), kExitOk);
        std::vector<std::string>& got = runs[everyFrame ? 0 : 1];
        got = pictures(out());
        const std::vector<std::string> photos = pictures(data() / "album");
        got.insert(got.end(), photos.begin(), photos.end());
        std::filesystem::remove_all(out());
        std::filesystem::remove_all(data() / "album");
        PlayerPrefs::deleteAll();  // the second run is a first one too
    }
    EXPECT_GE(runs[0].size(), 10u);  // the screens, a shot after each finger, the photo
    EXPECT_TRUE(runs[0] == runs[1]) << "the pictures differ";
}

}  // namespace
}  // namespace lq::app
