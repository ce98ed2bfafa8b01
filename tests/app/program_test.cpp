// The program as a whole, run in-process the way main() runs it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <set>
#include <thread>

#include "app/App.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/texture.h"
#include "sdk/common/records.h"
#include "ProgramRun.h"

namespace lq::app {
namespace {

// Adds readers for the files a run leaves in its output folder. run(), out(), log_ and dir_ are
// inherited through ProgramRun.
class Program : public ProgramRun {
protected:
    // Exceptions are switched off in the parser, so a missing or malformed file gives a discarded
    // value instead of a throw; is_discarded() tells the two results apart.
    nlohmann::json readJson(const std::string& name) const {
        std::ifstream in(out() / name);
        return nlohmann::json::parse(in, nullptr, false);
    }
    // Keeps the array's order, so comparing the result checks the order of the objects as well as
    // their names.
    static std::vector<std::string> names(const nlohmann::json& objects) {
        std::vector<std::string> out;
        for (const auto& o : objects) out.push_back(o["name"]);
        return out;
    }

    Texture2D readPng(const std::string& name) const { return loadPngFile((out() / name).string()); }
};

// The script leaves two dumps: demo-first.json from the start in Demo and demo.json from after the
// switch to DemoNext.
TEST_F(Program, TheDemoScriptPassesAndDumpsBothScenes) {
    ASSERT_EQ(run({"--headless", "--scene", "Demo", "--script", LQ_SOURCE_DIR "/tests/scripts/demo.script"}),
              kExitOk);

    const nlohmann::json first = readJson("demo-first.json");
    ASSERT_FALSE(first.is_discarded());
    // Frame 0: the first dump is taken before the script has stepped a frame.
    EXPECT_EQ(first["frame"], 0);
    EXPECT_EQ(first["scene"], "Demo");
    EXPECT_EQ(names(first["objects"]),
              (std::vector<std::string>{"Spinner", "Messenger", "Receiver", "Director", "Hint",
                                        "MonetizationObject"}));  // the host survives loads from its start
    // Index 4 is Hint in the list just checked. Hint is switched off itself; its child Label keeps
    // its own activeSelf of true but is not active in the hierarchy, because the parent is off.
    const nlohmann::json& hint = first["objects"][4];
    EXPECT_EQ(hint["activeSelf"], false);
    EXPECT_EQ(hint["children"][0]["name"], "Label");
    EXPECT_EQ(hint["children"][0]["activeSelf"], true);
    EXPECT_EQ(hint["children"][0]["activeInHierarchy"], false);

    const nlohmann::json last = readJson("demo.json");
    ASSERT_FALSE(last.is_discarded());
    EXPECT_EQ(last["scene"], "DemoNext");
    EXPECT_EQ(names(last["objects"]), (std::vector<std::string>{"Banner", "Messenger", "Receiver"}));
    EXPECT_EQ(last["objects"][0]["components"], nlohmann::json::array({"DemoSpinner"}));
    // ASSERT on the two names, since the lines below index both entries. Survivors are dumped
    // apart from the scene's own objects, so Survivor must not show up in the list above.
    ASSERT_EQ(names(last["survivors"]), (std::vector<std::string>{"Survivor", "MonetizationObject"}));
    EXPECT_EQ(last["survivors"][0]["components"], nlohmann::json::array({"DemoSurvivor"}));
    EXPECT_EQ(last["survivors"][1]["components"], nlohmann::json::array({"MonetizationRunner"}));
    // The count is 1 while only Demo has run, as the failing script in ExitCodesTellWhatWentWrong
    // shows, and 2 once DemoNext has been seen.
    EXPECT_EQ(last["prefs"]["DemoScenesSeen"], 2);
    // A range, not an exact frame: at 60 frames a second the dump must fall between 1.5 and 2.5
    // seconds into the run.
    EXPECT_GT(last["frame"].get<int>(), 90);
    EXPECT_LT(last["frame"].get<int>(), 150);
}

// The showcase (opened by name: the game's splash is the first scene) taps the button, drags
// the sticker from (130, 290) to (200, 560), scrolls the swatch strip to its end and waits for
// the flyer's animation event before the shot.
TEST_F(Program, TheShowcaseScriptDrivesItIntoThePicture) {
    ASSERT_EQ(run({"--headless", "--scene", "Showcase", "--script", LQ_SOURCE_DIR "/tests/scripts/showcase.script"}),
              kExitOk);
    EXPECT_EQ(PlayerPrefs::getInt("ShowcaseTaps"), 1);
    EXPECT_TRUE(log_.contains("DemoDraggable: Sticker dropped at (-160, 560)"));
    EXPECT_TRUE(log_.contains("DemoSparkle: Flyer sparkles"));

    const Texture2D shot = readPng("showcase.png");
    ASSERT_EQ(shot.width(), 720);
    ASSERT_EQ(shot.height(), 1280);
    std::set<std::uint32_t> colours;
    const std::uint8_t* p = shot.rgba8();
    for (int i = 0; i < shot.width() * shot.height(); ++i, p += 4)
        colours.insert(p[0] << 16 | p[1] << 8 | p[2]);
    EXPECT_GT(colours.size(), 500u);  // sprites, text, particles and soft edges, not a flat fill

    const Color sticker = shot.getPixel(200, 560), leftBehind = shot.getPixel(130, 290);
    EXPECT_GT(sticker.r - sticker.g, 0.4f);  // the red heart where the drag let it go
    EXPECT_NEAR(leftBehind.r, 0.93f, 0.02f);  // the background where it was
    EXPECT_NEAR(leftBehind.b, 0.99f, 0.02f);
    const Color lastSwatch = shot.getPixel(620, 110);  // plum, scrolled in from off the screen
    EXPECT_NEAR(lastSwatch.r, 0.55f, 0.08f);
    EXPECT_NEAR(lastSwatch.g, 0.35f, 0.08f);
}

// The runtime's host starts after the first scene; its remote values arrive from the Remote
// Config stand-in's thread.
using ProgramThreaded = Program;
// ProgramThreaded is only an alias, so the fixture is the same, but gtest lists the test under its
// own suite name and a filter can pick or skip it separately.
TEST_F(ProgramThreaded, RemoteConfigFetchArrivesInAHeadlessRun) {
    ASSERT_EQ(run({"--headless", "--script", LQ_SOURCE_DIR "/tests/scripts/remote_config.script"}), kExitOk);
    EXPECT_TRUE(log_.contains("RemoteConfig data loaded and ready for use. Last fetch time"));
}

// The stand-ins' settings come from --sdk and change mid-run; every SDK call lands in the
// SDK's record file under --out.
TEST_F(ProgramThreaded, TheSdkSettingsSteerTheStandInsAndTheirCallsAreRecorded) {
    const auto settings = dir_.write("sdk.json", R"({"remoteConfig": {"fetchDelay": 0.1, "outcome": "failure"}})");
    const auto script = dir_.write("t.script", R"(until-record 5 firebase "status":"Failure"
sdk remoteConfig.outcome success
expect-record firebase "call":"remoteConfig.setDefaults"
)");
    ASSERT_EQ(run({"--headless", "--sdk", settings.string(), "--script", script.string()}), kExitOk);
    std::ifstream in(out() / "firebase.jsonl");
    const std::string records{std::istreambuf_iterator<char>(in), {}};
    EXPECT_NE(records.find(R"("sdk":"firebase","call":"remoteConfig.fetch")"), std::string::npos) << records;
}

// Runs that end in their first frames, or in the frame that asks for the remote values (the
// fetch answered at once or still waiting): each ends cleanly, and no stand-in job of it runs
// once the program has returned.
TEST_F(ProgramThreaded, AnExitInTheFirstFramesWithAFetchInFlightEndsCleanly) {
    const auto atTheFetch = dir_.write("fetch.script", R"(until-record 5 firebase "call":"remoteConfig.fetch")");
    const std::vector<std::vector<std::string>> ends = {
        {"--seconds", "0.02"}, {"--seconds", "0.05"}, {"--seconds", "0.1"}, {"--script", atTheFetch.string()}};
    for (const char* fetchDelay : {"0", "0.02", "1"})
        for (const std::vector<std::string>& end : ends) {
            SCOPED_TRACE(std::string("fetch delay ") + fetchDelay + ", " + end[0] + " " + end[1]);
            const auto settings = dir_.write(
                "sdk.json", std::string(R"({"remoteConfig": {"fetchDelay": )") + fetchDelay +
                                R"(}, "firebaseAnalytics": {"dependencyDelay": 0}})");
            std::vector<std::string> args = {"--headless", "--sdk", settings.string()};
            args.insert(args.end(), end.begin(), end.end());
            ASSERT_EQ(run(args), kExitOk);
            const std::vector<std::string> atExit = sdk::Records::lines("firebase");
            std::this_thread::sleep_for(std::chrono::milliseconds(30));
            EXPECT_EQ(sdk::Records::lines("firebase"), atExit);
        }
}

TEST_F(Program, ABadSdkFileIsOneLineAndABadSdkLineFailsTheScript) {
    const auto settings = dir_.write("sdk.json", "{\"remoteConfig\": {\"outcome\": }}");
    const auto script = dir_.write("t.script", "sdk remoteConfig.outcome maybe\n");
    EXPECT_EQ(run({"--headless", "--sdk", settings.string(), "--script", script.string()}), kExitFailed);
    EXPECT_TRUE(log_.contains("sdk.json:1:30: not JSON; the SDK stand-ins use their defaults"));
    EXPECT_TRUE(log_.contains("sdk remoteConfig.outcome maybe: remoteConfig.outcome: expected one of success, "
                              "failure, timeout, not \"maybe\""));
}

TEST_F(Program, ThreeHeadlessSecondsShowEveryDemoPieceActing) {
    // Without a script, --seconds alone sets the length: 3 seconds at 60 frames a second are the
    // 180 frames named in the last expected line. The lines are looked up one by one, so their
    // order in the log is not checked.
    ASSERT_EQ(run({"--headless", "--scene", "Demo", "--seconds", "3"}), kExitOk);
    for (const char* line :
         {"DemoSpinner: Spinner turns 90 degrees a second", "DemoReceiver: Receiver got ping: hello",
          "DemoMessenger: sent ping to Receiver (1 handler)", "DemoSceneSwitch: loading DemoNext",
          "DemoSurvivor: still here in DemoNext", "DemoReceiver: Receiver got ping: again",
          "lacquer: stopped after 180 frames, exit 0"})
        EXPECT_TRUE(log_.contains(line)) << line;
}

// Screen points are from the lower-left corner; the nail is 160 x 240 pixels at the centre.
bool isRed(const Texture2D& shot, int x, int y) {
    // Channels run from 0 to 1 and the limits admit only nearly pure red. A pixel half blended
    // with a light background has too much green and blue to pass.
    const Color c = shot.getPixel(x, y);
    return c.r > 0.9f && c.g < 0.1f && c.b < 0.1f;
}

TEST_F(Program, ThePaintScriptRevealsTheWholeNail) {
    ASSERT_EQ(
        run({"--headless", "--scene", "PaintDemo", "--script", LQ_SOURCE_DIR "/tests/scripts/paint.script"}),
        kExitOk);
    const Texture2D shot = readPng("paint.png");
    ASSERT_EQ(shot.width(), 720);
    // The nail covers x 280 to 440 and y 520 to 760, so these points lie near its top, near both
    // lower corners and around its middle, at least 20 pixels inside the edge.
    for (const auto& [x, y] : {std::pair{360, 740}, {300, 560}, {420, 560}, {360, 640}, {330, 680}}) {
        const Color c = shot.getPixel(x, y);
        EXPECT_GT(c.r, 0.85f) << x << "," << y;  // one of the design's pinks, not the background
        EXPECT_LT(c.g, 0.75f) << x << "," << y;
    }
    EXPECT_FALSE(log_.contains("Exception in this scripts ColorAppear"));
}

TEST_F(Program, TheFreePaintScriptPaintsUndoesFiveDeepAndClears) {
    ASSERT_EQ(run({"--headless", "--scene", "PaintFreeDemo", "--script",
                   LQ_SOURCE_DIR "/tests/scripts/paint_free.script"}),
              kExitOk);
    // Both heights lie inside the nail, which spans y 520 to 760, and are sampled at x 400, also
    // inside it.
    constexpr int kFirstStrokeY = 540, kLastStrokeY = 690;
    const Texture2D painted = readPng("free-painted.png");
    EXPECT_TRUE(isRed(painted, 400, kFirstStrokeY));
    EXPECT_TRUE(isRed(painted, 400, kLastStrokeY));
    const Texture2D undone = readPng("free-undone.png");
    // Undo goes back from the newest stroke: at the points sampled, the paint at 690 and 600 is
    // gone while the first stroke at 540 remains.
    EXPECT_TRUE(isRed(undone, 400, kFirstStrokeY));
    EXPECT_FALSE(isRed(undone, 400, kLastStrokeY));
    EXPECT_FALSE(isRed(undone, 400, 600));
    // Clearing must also take away the first stroke, which the undos had left in place.
    const Texture2D cleared = readPng("free-cleared.png");
    EXPECT_FALSE(isRed(cleared, 400, kFirstStrokeY));
}

// The hand played through its five fingers: the ring nail is cut, its colour revealed and a
// sticker placed before its step button ends it; the fifth finger's step lights the last
// marker and the bar gets "MatchingComplete".
TEST_F(Program, TheHandScriptPlaysFiveFingersToCompletion) {
    // The script saves pictures along the way, and the checks below compare them with one another:
    // the same point before and after a step must have changed colour.
    ASSERT_EQ(run({"--headless", "--scene", "HandDemo", "--script", LQ_SOURCE_DIR "/tests/scripts/hand.script"}),
              kExitOk);
    EXPECT_TRUE(log_.contains("DemoReceiver: TopBar got MatchingComplete"));
    EXPECT_FALSE(log_.contains("ClickNail Exception"));
    EXPECT_FALSE(log_.contains("no colour surface"));

    constexpr int kNailX = 310, kNailY = 500;  // inside the work nail, clear of the sticker
    // One point is read in two pictures. Green must be above 0.85 on the bare nail and below 0.75
    // once the colour is revealed, so an unchanged pixel cannot pass both checks.
    const Color bare = readPng("hand-ring.png").getPixel(kNailX, kNailY);
    EXPECT_GT(bare.g, 0.85f) << "the nail before the cut is bare";
    const Color revealed = readPng("hand-colour.png").getPixel(kNailX, kNailY);
    EXPECT_GT(revealed.r, 0.85f);
    EXPECT_LT(revealed.g, 0.75f) << "the design's pink is revealed after the cut";
    const Color sticker = readPng("hand-sticker.png").getPixel(300, 560);
    EXPECT_GT(sticker.g, 0.7f);
    EXPECT_LT(sticker.b, 0.5f) << "the yellow sticker sits where it was dragged";

    const Texture2D started = readPng("hand-start.png");
    const Texture2D done = readPng("hand-done.png");
    constexpr int kBarY = 1220;
    // The five markers sit 100 pixels apart around the middle, x 360. Green has to drop from above
    // 0.85 to below 0.6, so a marker that never changes fails one of the two checks. The messages
    // describe the failure, not the expected state.
    for (int x : {160, 260, 360, 460, 560}) {
        EXPECT_GT(started.getPixel(x, kBarY).g, 0.85f) << "marker lit at the start, x " << x;
        EXPECT_LT(done.getPixel(x, kBarY).g, 0.6f) << "marker not lit at the end, x " << x;
    }
}

// Random touches finish colour steps on surfaces that are not the newest one; each finishes
// once (it used to fail to show its design again on every frame).
TEST_F(Program, RandomTouchesOverTheHandFinishEachColourStepOnce) {
    ASSERT_EQ(run({"--headless", "--scene", "HandDemo", "--script",
                   LQ_SOURCE_DIR "/tests/scripts/hand_random_touches.script"}),
              kExitOk);
    EXPECT_FALSE(log_.contains("the design cannot be shown over the working copy"));
    EXPECT_FALSE(log_.contains("on Update Method"));
}

// Window runs on SDL's dummy video driver: a real window loop with nothing on a display.
class WindowProgram : public Program {
protected:
    // SDL picks its drivers from these environment variables when it starts, so they have to be
    // set before a test calls run().
    void SetUp() override {
        Program::SetUp();
        setVideoDriver("dummy");
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    // The environment belongs to the whole process: left in place, the dummy drivers would also
    // apply to tests that run later in it.
    void TearDown() override {
        unsetenv("SDL_VIDEODRIVER");
        unsetenv("SDL_AUDIODRIVER");
        Program::TearDown();
    }
    // The final 1 makes setenv overwrite, so a test can replace the driver that SetUp chose, as
    // long as it does so before run().
    static void setVideoDriver(const char* name) { setenv("SDL_VIDEODRIVER", name, 1); }
};

TEST_F(WindowProgram, RunsFramesUntilTheSecondsHavePassed) {
    ASSERT_EQ(run({"--scene", "Demo", "--seconds", "0.2"}), kExitOk);
    EXPECT_TRUE(log_.contains("showing the 720x1280 screen"));
    EXPECT_TRUE(log_.contains("DemoSpinner: Spinner turns 90 degrees a second"));
    // How many frames fit into 0.2 seconds is not pinned; only a run without a single frame is
    // ruled out.
    EXPECT_FALSE(log_.contains("stopped after 0 frames"));
}

// Script time is frame time in the window too: wait 0.1 is six frames however long they take.
TEST_F(WindowProgram, AScriptStepsTheFixedFramesAndItsShotHasTheScreensSize) {
    const auto script = dir_.write("w.script", "wait 0.1\nshot w.png\ndump w.json\n");
    // No --seconds here: the run ends when the script does. 90x160 keeps the 9:16 shape of the
    // default 720x1280.
    ASSERT_EQ(run({"--screen", "90x160", "--script", script.string()}), kExitOk);
    EXPECT_EQ(readJson("w.json")["frame"], 6);
    const Texture2D shot = readPng("w.png");
    EXPECT_EQ(shot.width(), 90);
    EXPECT_EQ(shot.height(), 160);
}

TEST_F(WindowProgram, WithoutADisplayItSaysSoAndStops) {
    // No SDL video driver has this name, so starting the video fails and the run must end with
    // kExitNoStart, and with a hint at --headless in the log.
    setVideoDriver("nowhere");
    EXPECT_EQ(run({"--seconds", "0.5"}), kExitNoStart);
    EXPECT_TRUE(log_.contains("window: cannot start the video"));
    EXPECT_TRUE(log_.contains("--headless runs without a window"));
}

TEST_F(Program, TheFirstSceneCanBeChosen) {
    // A timeout of 0 leaves no time for a switch, so the line passes only if DemoNext is already
    // the active scene when the script begins.
    const auto script = dir_.write("s.script", "until-scene DemoNext 0\n");
    EXPECT_EQ(run({"--headless", "--scene", "DemoNext", "--script", script.string()}), kExitOk);
}

TEST_F(Program, ExitCodesTellWhatWentWrong) {
    const auto bad = dir_.write("bad.script", "wait 1\nwiat 2\n");
    const auto failing = dir_.write("failing.script", "wait 0.1\nexpect-pref DemoScenesSeen == 5\n");
    // Allows 100 seconds for the scene, but its case below passes --seconds 1. The case counts on
    // Demo not having switched to DemoNext within that first second.
    const auto slow = dir_.write("slow.script", "until-scene DemoNext 100\n");
    // kExitUsage covers arguments or a script that cannot be accepted, kExitFailed a script that
    // ran and did not succeed, and kExitNoStart a scene that is not in the table.
    const struct {
        std::vector<std::string> args;
        int code;
        std::string line;
    } cases[] = {
        {{"--frobnicate"}, kExitUsage, "unknown argument '--frobnicate'"},
        {{"--headless", "--script", (dir_.path() / "none.script").string()},
         kExitUsage,
         "none.script: cannot be read"},
        {{"--headless", "--script", bad.string()}, kExitUsage, bad.string() + ":2: unknown command 'wiat'"},
        {{"--headless", "--scene", "Demo", "--script", failing.string()},
         kExitFailed,
         failing.string() + ":2: expect-pref DemoScenesSeen == 5: DemoScenesSeen is 1, expected == 5"},
        {{"--headless", "--scene", "Demo", "--seconds", "1", "--script", slow.string()},
         kExitFailed,
         "did not finish within --seconds 1"},
        {{"--headless", "--scene", "Nowhere"}, kExitNoStart, "no scene 'Nowhere' in the scene table"},
    };
    for (const auto& c : cases) {
        // The capture keeps lines across runs; without clearing it, a line from an earlier case
        // could satisfy a later one.
        log_.clear();
        EXPECT_EQ(run(c.args), c.code) << c.line;
        EXPECT_TRUE(log_.contains(c.line)) << c.line;
    }
}

TEST_F(Program, ABadScriptLineStopsTheRunBeforeAnyFrame) {
    const auto bad = dir_.write("bad.script", "log started\nwait 1\nwait soon\n");
    EXPECT_EQ(run({"--headless", "--scene", "Demo", "--script", bad.string()}), kExitUsage);
    EXPECT_FALSE(log_.contains("started"));
    EXPECT_FALSE(log_.contains("DemoSpinner"));
}

}  // namespace
}  // namespace lq::app
