/*
 * Feeds argument lists straight to parseOptions and checks the result, without running the
 * program. A successful parse gives an object whose fields are compared; a failed one gives a
 * false result and leaves its message in the caller's error string. The table tests use a new
 * error string for each row, so a message can only come from that row's parse.
 */
#include "app/Options.h"

#include <gtest/gtest.h>

namespace lq::app {
namespace {

using Args = std::vector<std::string>;

TEST(Options, DefaultsWithoutArguments) {
    std::string error;
    const auto o = parseOptions({}, error);
    // Stops the test here on failure, because the lines below dereference the result.
    ASSERT_TRUE(o);
    EXPECT_FALSE(o->headless);
    EXPECT_FALSE(o->seconds);
    EXPECT_EQ(o->outDir, ".");
    EXPECT_EQ(o->screenWidth, 720);
    EXPECT_EQ(o->screenHeight, 1280);
    EXPECT_TRUE(o->scene.empty());
}

TEST(Options, ReadsEveryOption) {
    std::string error;
    // Each string is one whole argument, so "03 curves" keeps its space, and the single value
    // "1080x1920" fills both screenWidth and screenHeight.
    const auto o =
        parseOptions({"--headless", "--script", "a.script", "--seconds", "2.5", "--data-dir", "/d", "--out",
                      "o", "--seed", "42", "--screen", "1080x1920", "--scene", "DemoNext",
                      "--level", "03 curves", "--prefs-journal", "j.jsonl", "--monkey", "90"},
                     error);
    ASSERT_TRUE(o) << error;
    EXPECT_TRUE(o->headless);
    EXPECT_EQ(o->script, "a.script");
    EXPECT_EQ(o->seconds, 2.5);
    EXPECT_EQ(o->dataDir, "/d");
    EXPECT_EQ(o->outDir, "o");
    EXPECT_EQ(o->seed, 42u);
    EXPECT_EQ(o->screenWidth, 1080);
    EXPECT_EQ(o->screenHeight, 1920);
    EXPECT_EQ(o->scene, "DemoNext");
    EXPECT_EQ(o->level, "03 curves");
    EXPECT_EQ(o->prefsJournal, "j.jsonl");
    EXPECT_EQ(o->monkey, 90);
}

TEST(Options, RejectsBadArgumentsNamingThem) {
    // Fragments are matched anywhere in the message, so a row may give only its beginning. Numbers
    // must be used up whole ("3s" fails) and be finite ("nan" and "inf" fail). In the row
    // "--autoplay", "--levels" the second word is read as an option, not as the bot's level, so
    // the complaint is that --levels lacks its N.
    const struct {
        Args args;
        const char* fragment;
    } cases[] = {
        {{"--fast"}, "unknown argument '--fast'"},
        {{"headless"}, "unknown argument 'headless'"},
        {{"--script"}, "--script needs a value FILE"},
        {{"--seconds", "-1"}, "--seconds: bad value '-1'"},
        {{"--seconds", "3s"}, "--seconds: bad value '3s'"},
        {{"--seconds", "nan"}, "--seconds: bad value 'nan'"},
        {{"--seed", "-4"}, "--seed: bad value '-4'"},
        {{"--screen", "720"}, "--screen: bad value '720'"},
        {{"--screen", "0x1280"}, "--screen: bad value '0x1280'"},
        {{"--screen", "720x1280x3"}, "--screen: bad value"},
        {{"--headless", "--out"}, "--out needs a value DIR"},
        {{"--levels", "0"}, "--levels: bad value '0' (expected N)"},
        {{"--levels", "two"}, "--levels: bad value 'two'"},
        {{"--autoplay", "--levels"}, "--levels needs a value N"},
        {{"--monkey", "0"}, "--monkey: bad value '0' (expected SECONDS)"},
        {{"--monkey", "inf"}, "--monkey: bad value 'inf'"},
    };
    for (const auto& c : cases) {
        std::string error;
        // Labels a failure with the first argument, so every row needs at least one.
        EXPECT_FALSE(parseOptions(c.args, error)) << c.args[0];
        EXPECT_NE(error.find(c.fragment), std::string::npos) << error;
    }
}

// The bot's level is optional: without one it plays from the first scene.
TEST(Options, AutoplayWithAndWithoutALevel) {
    // An empty level stands for none given. In "--autoplay --levels 3" the level stays empty and
    // levels becomes 3, while "02 gradienttwo" is taken as the level and levels keeps its default
    // of 1.
    const struct {
        Args args;
        bool autoplay;
        const char* level;
        int levels;
    } cases[] = {
        {{}, false, "", 1},
        {{"--autoplay"}, true, "", 1},
        {{"--autoplay", "--levels", "3"}, true, "", 3},
        {{"--autoplay", "02 gradienttwo", "--headless"}, true, "02 gradienttwo", 1},
    };
    for (const auto& c : cases) {
        std::string error;
        const auto o = parseOptions(c.args, error);
        ASSERT_TRUE(o) << error;
        EXPECT_EQ(o->autoplay, c.autoplay);
        EXPECT_EQ(o->autoplayLevel, c.level);
        EXPECT_EQ(o->levels, c.levels);
    }
}

TEST(Options, UsageListsEveryOption) {
    const std::string text = usage();
    for (const char* name : {"--headless", "--script FILE", "--screen WxH", "--autoplay [LEVEL_NAME]", "--levels N"})
        EXPECT_NE(text.find(name), std::string::npos) << name;
}

}  // namespace
}  // namespace lq::app
