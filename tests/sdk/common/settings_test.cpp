// The stand-ins' settings file: sections read into their structs, partial files, the one
// error line for a bad file, and changes made mid-run.
#include <gtest/gtest.h>

#include "platform/log.h"
#include "sdk/common/settings.h"
#include "sdk/stand_ins.h"
#include "engine/temp_dir.h"

namespace lq::sdk {
namespace {

enum class Mode { Fast, Slow };

// The initial values are the defaults the tests expect for whatever a file leaves out, and for
// everything after a bad file.
struct Knobs {
    int count = 1;
    bool on = false;
    std::chrono::milliseconds delay{250};
    Mode mode = Mode::Fast;
    std::string file;
    std::vector<std::string> names;
    struct {
        double value = 0.5;
    } inner;
};

Knobs gInForce;

// The names read here are all that the section accepts: any other member is warned about on load
// and refused by set().
void readKnobs(SettingsReader& r, Knobs& k) {
    r.read("count", k.count);
    r.read("on", k.on);
    // The file gives seconds, fractions allowed, and the field holds milliseconds: 1.5 becomes
    // 1500.
    r.seconds("delay", k.delay);
    // The texts stand in the order of Mode's enumerators, so "slow", the second, gives Mode::Slow.
    r.choice("mode", k.mode, {"fast", "slow"});
    r.file("file", k.file);
    r.read("names", k.names);
    r.child("inner").read("value", k.inner.value);
}

// Runs after a failed load too, then with the defaults; the bad-file test relies on that.
void useKnobs(const Knobs& k) { gInForce = k; }

class Settings : public ::testing::Test {
protected:
    void SetUp() override { StandInSettings::setSections({settingsSection("knobs", &readKnobs, &useKnobs)}); }
    void TearDown() override { StandInSettings::setSections({}); }

    // The name is the same on each call, so a loop's cases replace one another's file and the
    // expected messages can all begin with "sdk.json".
    std::filesystem::path write(const std::string& text) {
        const auto file = dir_.path() / "sdk.json";
        test::writeFile(file, text);
        return file;
    }

    test::TempDir dir_;
    // Capturing starts when the fixture is constructed, before SetUp() registers the section.
    log::Capture log_;
};

TEST_F(Settings, AFileSetsWhatItNamesAndTheRestKeepsItsDefaults) {
    ASSERT_TRUE(StandInSettings::load(write(R"({"knobs": {"count": 3, "delay": 1.5, "mode": "slow",
        "file": "values.json", "inner": {"value": 2}}})")));
    EXPECT_EQ(gInForce.count, 3);
    EXPECT_EQ(gInForce.delay, std::chrono::milliseconds(1500));
    EXPECT_EQ(gInForce.mode, Mode::Slow);
    EXPECT_EQ(gInForce.file, (dir_.path() / "values.json").string());  // beside the settings file
    EXPECT_EQ(gInForce.inner.value, 2);
    EXPECT_FALSE(gInForce.on);
    EXPECT_TRUE(log_.lines().empty());
}

// One error line naming the file and the place, then every default.
TEST_F(Settings, ABadFileIsOneErrorLineAndTheDefaults) {
    struct Case {
        const char* text;
        const char* place;
    };
    const Case cases[] = {
        {"{\"knobs\": {\n  \"count\": 3,,\n}}", "sdk.json:2:14: not JSON"},
        {R"({"knobs": {"count": 1e999}})", "sdk.json: not JSON: [json.exception.out_of_range.406] number overflow parsing '1e999'"},
        {"[1, 2]", "sdk.json: expected one JSON object, not array"},
        {R"({"knobs": {"count": 3, "on": "yes"}})", "sdk.json: knobs.on: expected true or false, not \"yes\""},
        {R"({"knobs": {"delay": -1}})", "sdk.json: knobs.delay: expected a number of seconds, 0 or more"},
        {R"({"knobs": {"mode": "medium"}})", "sdk.json: knobs.mode: expected one of fast, slow, not \"medium\""},
        {R"({"knobs": {"inner": {"value": "x"}}})", "sdk.json: knobs.inner.value: expected a number"},
        {R"({"knobs": {"names": ["a", 2]}})", "sdk.json: knobs.names: expected a list of texts"},
        {R"({"knobs": 4})", "sdk.json: knobs: expected an object, not number"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Neither the default nor a value from the files, so finding 1 afterwards proves that the
        // defaults were put in force again.
        gInForce.count = 99;
        log_.clear();
        EXPECT_FALSE(StandInSettings::load(write(c.text)));
        // An ASSERT, because the checks below index the first line.
        ASSERT_EQ(log_.lines().size(), 1u);
        EXPECT_EQ(log_.lines()[0].level, LogLevel::Error);
        EXPECT_NE(log_.lines()[0].text.find(c.place), std::string::npos) << log_.lines()[0].text;
        EXPECT_NE(log_.lines()[0].text.find("the SDK stand-ins use their defaults"), std::string::npos);
        EXPECT_EQ(gInForce.count, 1);
    }
}

TEST_F(Settings, AMissingFileIsOneErrorLine) {
    EXPECT_FALSE(StandInSettings::load(dir_.path() / "none.json"));
    ASSERT_EQ(log_.lines().size(), 1u);
    EXPECT_NE(log_.lines()[0].text.find("none.json: cannot be read"), std::string::npos);
}

// Unknown names are reported at each depth: a whole section, a member and a nested member. The
// load still succeeds.
TEST_F(Settings, AMemberNoSectionReadsIsAWarningAndTheRestApplies) {
    ASSERT_TRUE(StandInSettings::load(write(R"({"knobs": {"count": 2, "cuont": 3, "inner": {"valeu": 1}},
        "other": {}})")));
    EXPECT_EQ(gInForce.count, 2);
    EXPECT_TRUE(log_.contains("sdk.json: knobs.cuont: no such setting; ignored"));
    EXPECT_TRUE(log_.contains("sdk.json: knobs.inner.valeu: no such setting; ignored"));
    EXPECT_TRUE(log_.contains("sdk.json: other: no such setting; ignored"));
}

TEST_F(Settings, AChangeMidRunKeepsTheFileAndRefusesWhatIsNoSetting) {
    ASSERT_TRUE(StandInSettings::load(write(R"({"knobs": {"count": 3}})")));
    struct Case {
        const char* path;
        const char* value;
        const char* error;  // empty: taken
    };
    // A path must end at a value that the section reads: "knobs" stops short of one and
    // "knobs.count.deeper" goes past one.
    const Case cases[] = {
        {"knobs.on", "true", ""},
        {"knobs.mode", "slow", ""},  // a bare text
        {"knobs.names", R"(["a", "b"])", ""},
        {"knobs.inner.value", "7", ""},
        {"knobs.count", "many", "knobs.count: expected a whole number, not \"many\""},
        {"knobs.nope", "1", "'knobs.nope' is not a setting"},
        {"knobs.count.deeper", "1", "'knobs.count.deeper' is not a setting"},
        {"knobs", "{}", "'knobs' is not a setting"},
        {"", "1", "'' is not a setting"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        std::string error;
        // An empty expected error means that set() must return true.
        EXPECT_EQ(StandInSettings::set(c.path, c.value, error), *c.error == 0);
        EXPECT_EQ(error, c.error);
    }
    // Still the file's 3: the other changes kept it, and the refused "many" did not touch it.
    EXPECT_EQ(gInForce.count, 3);
    EXPECT_TRUE(gInForce.on);
    EXPECT_EQ(gInForce.mode, Mode::Slow);
    EXPECT_EQ(gInForce.names, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(gInForce.inner.value, 7);
}

// The documented default file is read without a line: every member it holds is a setting.
TEST(SdkSettingsFile, TheDefaultFileIsReadWithoutAnyLine) {
    // Must exist before startStandIns(), or lines logged during the start would be missed.
    log::Capture log;
    startStandIns({{}, LQ_SOURCE_DIR "/content", {}});
    // The streamed part is evaluated only on failure, so front() is not called on an empty list.
    EXPECT_TRUE(log.lines().empty()) << log.lines().front().text;
    EXPECT_EQ(StandInSettings::file(), std::filesystem::path(LQ_SOURCE_DIR "/content/sdk/settings.json"));
    stopStandIns();
}

}  // namespace
}  // namespace lq::sdk
