/*
 * Runs scripts against an engine that loads two small scenes from a temporary folder, then checks
 * the result, the frames stepped, the log and the dumped JSON. SetUp writes the scene files,
 * registers the component types they name and loads First; run() parses the text and hands it to a
 * ScriptRunner with an output folder, the saved prefs and an optional time limit. PlayerPrefs is
 * shared between tests, so it is cleared before and after each one.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>

#include "app/Prefs.h"
#include "app/Script.h"
#include "app/ScriptRunner.h"
#include "engine/Engine.h"
#include "engine/scene/SceneDirector.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/scenes.h"
#include "temp_dir.h"

namespace lq::app {
namespace {

// Loads the scene "Second" `after` game seconds after it starts.
class TestSwitch : public Component {
public:
    // The field name lets the scene file set after_, and the handler name is what invoke() in
    // start() uses to reach go().
    static void describe(TypeBuilder<TestSwitch>& t) {
        t.field("after", &TestSwitch::after_).handler("go", &TestSwitch::go);
    }
    void start() override { invoke("go", after_); }
    void go() { SceneManager::loadScene("Second"); }

private:
    float after_ = 0;
};

// Does nothing; it gives the dumps a component to list, and twice on one object.
class TestMarker : public Component {
public:
    static void describe(TypeBuilder<TestMarker>&) {}
};

// Two scenes: "First" switches to "Second" after 0.5 s and holds an inactive panel.
class ScriptRun : public ::testing::Test {
protected:
    void SetUp() override {
        dir_.write("content/scenes/scenes.json", R"({"scenes": ["First", "Second"]})");
        // The switch is due after 0.5 * 60 = 30 frames, which the frame counts in the tests build
        // on. Button is active itself under an inactive Panel, so a dump has to tell the two
        // active flags apart.
        dir_.write("content/scenes/First.scene", R"({"objects": [
            {"name": "Switch", "components": [{"type": "TestSwitch", "fields": {"after": 0.5}}]},
            {"name": "Panel", "active": false, "components": [{"type": "TestMarker"}],
             "children": [{"name": "Button", "components": [{"type": "TestMarker"}, {"type": "TestMarker"}]}]}
        ]})");
        dir_.write("content/scenes/Second.scene", R"({"objects": [{"name": "Welcome"}]})");
        engine_ = std::make_unique<engine::Engine>(engine::EngineConfig{(dir_.path() / "content").string()});
        // Registered before loading, because the scene file refers to these types by name.
        engine_->registry().add<TestSwitch>("TestSwitch");
        engine_->registry().add<TestMarker>("TestMarker");
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs without First
        // loaded.
        ASSERT_TRUE(engine_->scenes().loadNow("First"));
        PlayerPrefs::deleteAll();
    }
    void TearDown() override { PlayerPrefs::deleteAll(); }

    RunResult run(const std::string& text, std::optional<double> timeLimit = {}) {
        std::string error;
        const auto script = parseScript(text, "t.script", error);
        EXPECT_TRUE(script) << error;
        if (!script) return {false, 0, error};
        return ScriptRunner(*engine_, {dir_.path() / "out", savedPrefKeys, timeLimit, {}}).run(*script);
    }
    // Counts from the engine's start, not from the last run(), so tests that run more than one
    // script have to compare differences.
    int64_t frames() const { return engine_->clock().frameCount; }
    nlohmann::json readJson(const std::string& relative) const {
        std::ifstream in(dir_.path() / "out" / relative);
        return nlohmann::json::parse(in, nullptr, false);
    }

    test::TempDir dir_;
    // A pointer, because the engine can only be made once SetUp has written the content. It is
    // declared after dir_, so it is destroyed before the folder object is.
    std::unique_ptr<engine::Engine> engine_;
    log::Capture log_;
};

TEST_F(ScriptRun, WaitStepsWholeFramesOfTheFixedStep) {
    // A wait becomes whole frames of 1/60 second: 0.5 and 0.25 make 30 + 15 = 45, and 0.01, which
    // is 0.6 of a frame, still steps one. wait 0 and log step none.
    const struct {
        const char* script;
        int64_t frames;
    } cases[] = {{"wait 0", 0}, {"wait 1", 60}, {"wait 0.5\nwait 0.25", 45}, {"wait 0.01", 1}, {"log x", 0}};
    int64_t before = frames();
    for (const auto& c : cases) {
        EXPECT_TRUE(run(c.script).ok) << c.script;
        EXPECT_EQ(frames() - before, c.frames) << c.script;
        before = frames();
    }
}

TEST_F(ScriptRun, UntilSceneReturnsOnceTheSceneIsActive) {
    EXPECT_TRUE(run("until-scene First").ok);
    // First is already active, so the line returns without stepping a frame.
    EXPECT_EQ(frames(), 0);
    EXPECT_TRUE(run("until-scene Second 2").ok);
    // The switch comes half a second in, long before the timeout.
    EXPECT_GE(frames(), 30);
    // The switch comes at frame 30; up to three more are allowed for the load to finish.
    EXPECT_LE(frames(), 33);
    EXPECT_EQ(engine_->scenes().activeName(), "Second");
}

TEST_F(ScriptRun, UntilSceneTimingOutFailsAtItsLineAndStopsTheScript) {
    const RunResult r = run("log first\n\nuntil-scene Second 0.25\nlog unreached");
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.line, 3);
    EXPECT_EQ(r.error, "t.script:3: until-scene Second 0.25: still in scene 'First' after 0.25 s");
    EXPECT_EQ(frames(), 15);
    EXPECT_TRUE(log_.contains(r.error));
    EXPECT_TRUE(log_.contains("first"));
    EXPECT_FALSE(log_.contains("unreached"));
}

TEST_F(ScriptRun, UntilSceneOfAnUnknownSceneFails) {
    const RunResult r = run("until-scene Third");
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.error, "t.script:1: until-scene Third: no scene 'Third' in the scene table");
    // The name is looked up in the scene table first, so a scene that can never come fails at once
    // instead of waiting.
    EXPECT_EQ(frames(), 0);
}

TEST_F(ScriptRun, ExpectPrefComparesInTheKindTheValueWasSavedWith) {
    PlayerPrefs::setInt("level", 3);
    PlayerPrefs::setFloat("volume", 0.1f);
    PlayerPrefs::setString("name", "Coral Pink");
    PlayerPrefs::setString("empty", "");
    PlayerPrefs::setString("digits", "10");
    // A saved int is compared as a number, not cut to a whole one: 3 equals 3.0 and is below 3.5.
    // Quotes make the script's value text, so "3" cannot be compared with the number 3. Between
    // texts, a longer one sorts after its own beginning: "Coral Pink" > "Coral".
    const struct {
        const char* line;
        const char* failure;  // nullptr: passes
    } cases[] = {
        {"expect-pref level == 3", nullptr},
        {"expect-pref level == 3.0", nullptr},
        {"expect-pref level != 4", nullptr},
        {"expect-pref level < 3.5", nullptr},
        {"expect-pref level <= 3", nullptr},
        {"expect-pref level > 2", nullptr},
        {"expect-pref level >= 3", nullptr},
        {"expect-pref level > 3", "level is 3, expected > 3"},
        {"expect-pref level == 4", "level is 3, expected == 4"},
        {"expect-pref level == three", "level holds the number 3, not comparable with 'three'"},
        {"expect-pref level == \"3\"", "level holds the number 3, not comparable with '3'"},
        // Saved as a float: compared at float precision, so 0.1 matches.
        {"expect-pref volume == 0.1", nullptr},
        {"expect-pref volume < 0.2", nullptr},
        {"expect-pref volume >= 0.2", "volume is 0.1, expected >= 0.2"},
        {"expect-pref name == Coral Pink", nullptr},
        {"expect-pref name != Coral", nullptr},
        {"expect-pref name > Coral", nullptr},
        {"expect-pref name < Coral", "name is \"Coral Pink\", expected < Coral"},
        {"expect-pref empty == \"\"", nullptr},
        // Text compares as text: "10" < "9".
        {"expect-pref digits < 9", nullptr},
        {"expect-pref missing == 0", "missing is not saved"},
    };
    for (const auto& c : cases) {
        const RunResult r = run(c.line);
        EXPECT_EQ(r.ok, c.failure == nullptr) << c.line << ": " << r.error;
        if (c.failure) {
            // The whole message is compared: file and line, the script line as written, then the
            // reason.
            EXPECT_EQ(r.error, std::string("t.script:1: ") + c.line + ": " + c.failure);
        }
    }
}

TEST_F(ScriptRun, AFailedExpectationEndsTheRunAtItsLine) {
    PlayerPrefs::setInt("level", 2);
    const RunResult r =
        run("wait 0.5\nexpect-pref level == 2\nexpect-pref level >= 5\nwait 1\nlog unreached");
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.line, 3);
    EXPECT_EQ(frames(), 30);
    EXPECT_FALSE(log_.contains("unreached"));
}

TEST_F(ScriptRun, DumpWritesTheStateAsJsonUnderTheOutFolder) {
    PlayerPrefs::setInt("level", 7);
    PlayerPrefs::setFloat("volume", 0.5f);
    PlayerPrefs::setString("name", "Coral");
    // Nothing has made the folder "sub" beforehand, so the dump has to create it along with the
    // output folder.
    ASSERT_TRUE(run("wait 0.25\ndump sub/state.json").ok);
    const nlohmann::json d = readJson("sub/state.json");
    ASSERT_FALSE(d.is_discarded());
    EXPECT_EQ(d["frame"], 15);
    EXPECT_NEAR(d["time"].get<double>(), 0.25, 1e-6);  // game time sums float frame times
    EXPECT_EQ(d["scene"], "First");
    // Compares the whole object, so an extra key would fail as well. 0.5 is exact in a float and
    // can be compared without a tolerance.
    EXPECT_EQ(d["prefs"], nlohmann::json::parse(R"({"level": 7, "volume": 0.5, "name": "Coral"})"));
    EXPECT_EQ(d["survivors"], nlohmann::json::array());
    // Key order does not matter in this comparison, but the order of arrays does: objects,
    // children and components must come in scene order.
    const nlohmann::json expectedObjects = nlohmann::json::parse(R"([
        {"name": "Switch", "activeSelf": true, "activeInHierarchy": true, "components": ["TestSwitch"],
         "children": []},
        {"name": "Panel", "activeSelf": false, "activeInHierarchy": false, "components": ["TestMarker"],
         "children": [{"name": "Button", "activeSelf": true, "activeInHierarchy": false,
                       "components": ["TestMarker", "TestMarker"], "children": []}]}
    ])");
    EXPECT_EQ(d["objects"], expectedObjects);
}

TEST_F(ScriptRun, DumpListsSurvivorsApartFromTheScene) {
    // Set before the script starts, so Switch outlives First. Its timer still fires, and the
    // until-scene line, which has no timeout, depends on that.
    GameObject::dontDestroyOnLoad(GameObject::find("Switch"));
    ASSERT_TRUE(run("until-scene Second\ndump state.json").ok);
    const nlohmann::json d = readJson("state.json");
    EXPECT_EQ(d["scene"], "Second");
    ASSERT_EQ(d["objects"].size(), 1u);
    EXPECT_EQ(d["objects"][0]["name"], "Welcome");
    ASSERT_EQ(d["survivors"].size(), 1u);
    EXPECT_EQ(d["survivors"][0]["name"], "Switch");
}

TEST_F(ScriptRun, ADumpThatCannotBeWrittenFails) {
    // A plain file takes the place of the folder "blocker", so out/blocker/state.json cannot be
    // created.
    dir_.write("out/blocker", "a file where a folder is needed");
    const RunResult r = run("dump blocker/state.json");
    EXPECT_FALSE(r.ok);
    // Only the start of the message and its reason are checked; what stands between them is left
    // open.
    EXPECT_NE(r.error.find("t.script:1: dump blocker/state.json: "), std::string::npos) << r.error;
    EXPECT_NE(r.error.find("cannot be written"), std::string::npos) << r.error;
}

TEST_F(ScriptRun, TheTimeLimitStopsAScriptThatRunsLonger) {
    // A script that takes exactly the limit still passes: 1 second of waiting against a limit of
    // 1.
    EXPECT_TRUE(run("wait 1", 1.0).ok);
    const RunResult r = run("wait 0.5\nwait 5", 1.0);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.error, "t.script:2: wait 5: the script did not finish within --seconds 1");
}

}  // namespace
}  // namespace lq::app
