/*
 * Checks how script text becomes numbered steps, and what is reported when it cannot. Most tests
 * hand text straight to parseScript with a made-up file name; the last goes through loadScript
 * with a path that does not exist. Both give a result that tests false on failure and leave the
 * reason in the caller's error string. The tests compare that wording, so a reworded message in
 * the parser must be changed here too.
 */
#include <gtest/gtest.h>

#include "app/Script.h"

namespace lq::app {
namespace {

TEST(ScriptParse, KeepsCommandLinesWithTheirNumbersAndSkipsCommentsAndBlanks) {
    std::string error;
    const auto script = parseScript("# a comment\n\n  wait 1  \r\n\t# indented comment\nlog  two words \n",
                                    "t.script", error);
    ASSERT_TRUE(script) << error;
    ASSERT_EQ(script->steps.size(), 2u);
    EXPECT_EQ(script->steps[0].line, 3);
    EXPECT_EQ(script->steps[0].text, "wait 1");
    EXPECT_EQ(script->steps[1].line, 5);
    // Only the ends are trimmed; the double space inside the logged text stays.
    EXPECT_EQ(script->steps[1].text, "log  two words");
}

TEST(ScriptParse, AcceptsEveryDocumentedForm) {
    // Edge cases among these: zero seconds, a negative or exponent coordinate, a quoted name
    // holding a space, a value of two unquoted words and a quoted empty value.
    const char* lines[] = {
        "wait 0",
        "wait 2.5",
        "until-scene Demo",
        "until-scene DemoNext 3",
        "until-scene \"Lacquer_05 MatchingPlay\" 3",
        "dump state.json",
        "dump sub/dir/state.json",
        "expect-pref level == 3",
        "expect-pref level != -2",
        "expect-pref volume < 0.5",
        "expect-pref volume <= 1e-3",
        "expect-pref name > abc",
        "expect-pref name >= Coral Pink",
        "expect-pref name == \"\"",
        "log hello",
        "tap 360 640",
        "tap -5 1e3",
        "drag 100 200 300 400.5 0.5",
        "drag 0 0 10 10 0",
        "tap-object Brush",
        "drag-object Brush 360 640 1",
        "drag-object-to Brush Nail 0.25",
        "key back",
    };
    // Each form is parsed alone with no closing newline, so a command on the last line must count
    // without one.
    for (const char* line : lines) {
        std::string error;
        const auto script = parseScript(line, "t.script", error);
        ASSERT_TRUE(script) << line << ": " << error;
        EXPECT_EQ(script->steps.size(), 1u) << line;
    }
}

// The bad line is the third, after two good ones: the error names file and line 3.
TEST(ScriptParse, RejectsABadLineNamingFileAndLine) {
    // Each fragment is only part of the message, so a case can leave out the usage text. Some
    // inputs fail by position: in "until-record admob onAdLoaded" the first word is read as
    // TIMEOUT, so "admob" is refused as a number.
    const struct {
        const char* line;
        const char* fragment;
    } cases[] = {
        {"swipe 10 20", "unknown command 'swipe'"},
        {"tap 10", "missing Y (usage: tap X Y)"},
        {"tap ten 20", "X must be a number, not 'ten'"},
        {"tap 10 20 30", "unexpected '30'"},
        {"drag 0 0 1 1", "missing SECONDS (usage: drag X1 Y1 X2 Y2 SECONDS)"},
        {"drag 0 0 1 1 -1", "SECONDS must be a number of seconds, 0 or more"},
        {"tap-object", "missing NAME"},
        {"tap-object \"Work Nail", "unclosed quote in NAME"},
        {"until-scene \"Lacquer_05 MatchingPlay\" soon", "TIMEOUT must be a number of seconds"},
        {"drag-object Brush 1 1", "missing SECONDS"},
        {"drag-object-to Brush Nail", "missing SECONDS"},
        {"key", "missing KEY"},
        {"key home", "KEY must be 'back', not 'home'"},
        {"Wait 1", "unknown command 'Wait'"},
        {"wait", "missing SECONDS (usage: wait SECONDS)"},
        {"wait -1", "SECONDS must be a number of seconds, 0 or more, not '-1'"},
        {"wait 1s", "not '1s'"},
        {"wait inf", "not 'inf'"},
        {"wait 1 2", "unexpected '2'"},
        {"until-scene", "missing NAME (usage: until-scene NAME [TIMEOUT])"},
        {"until-scene Demo soon", "TIMEOUT must be a number of seconds"},
        {"until-scene Demo 1 2", "unexpected '2'"},
        {"dump", "missing FILE"},
        {"dump a.json b.json", "unexpected 'b.json'"},
        {"expect-pref", "missing KEY"},
        {"expect-pref level", "missing OP"},
        {"expect-pref level =", "OP must be one of == != < <= > >=, not '='"},
        {"expect-pref level ==", "missing VALUE (usage: expect-pref KEY OP VALUE)"},
        {"log", "missing TEXT"},
        {"sdk admob.interstitial.fill", "missing VALUE (usage: sdk PATH VALUE)"},
        {"expect-record admob", "missing TEXT (usage: expect-record SDK TEXT)"},
        {"until-record admob onAdLoaded", "TIMEOUT must be a number of seconds"},
        {"until-record 5 admob", "missing TEXT"},
        {"focus", "missing lost|gained (usage: focus lost|gained)"},
        {"focus away", "expected 'lost' or 'gained', not 'away'"},
        {"monkey", "missing SECONDS (usage: monkey SECONDS [SEED])"},
        {"monkey 60 seven", "SEED must be a whole number, not 'seven'"},
        {"monkey 60 7 8", "unexpected '8'"},
        {"set-pref levelName 1.5", "VALUE must be a whole number"},
        {"set-pref levelName 5e56", "VALUE must be a whole number from -2147483648 to 2147483647"},
        {"set-pref levelName -2147483649", "VALUE must be a whole number"},
        {"autoplay-levels 1.77e38", "N must be a whole number, 1 or more"},
        {"reward share 1.77e38", "N must be a whole number, 1 or more"},
        {"reward skip 0", "N must be a whole number, 1 or more"},
    };
    for (const auto& c : cases) {
        std::string error;
        const std::string text = std::string("wait 1\n# fine\n") + c.line + "\nlog never parsed\n";
        EXPECT_FALSE(parseScript(text, "t.script", error)) << c.line;
        EXPECT_EQ(error.rfind("t.script:3: ", 0), 0u) << error;
        EXPECT_NE(error.find(c.fragment), std::string::npos) << error;
    }
}

TEST(ScriptParse, AnUnreadableFileIsAnErrorNamingIt) {
    std::string error;
    EXPECT_FALSE(loadScript("/nonexistent/x.script", error));
    // The whole message is compared: a file that cannot be read has no line number to name.
    EXPECT_EQ(error, "/nonexistent/x.script: cannot be read");
}

}  // namespace
}  // namespace lq::app
