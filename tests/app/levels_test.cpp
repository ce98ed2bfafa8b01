// Every level the build makes, named in the catalogue and played to its end by the player
// bot the way a person plays: the hand loads without a missing picture or field, all five
// fingers finish, and a screenshot is written after each finger.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "ProgramRun.h"
#include "game/levels/Lacquer_QuizAnalytics.h"
#include "platform/log.h"
#include "platform/prefs.h"

namespace lq::app {
namespace {

// Every recipe's level as the command line names it: "NAME", or "Special/NAME".
std::vector<std::string> levelNames() {
    std::vector<std::string> names;
    const std::filesystem::path levels = LQ_SOURCE_DIR "/content/levels";
    for (const auto& entry : std::filesystem::recursive_directory_iterator(levels)) {
        const std::filesystem::path file = entry.path();
        if (file.extension() != ".json" || file.stem() == "hand.template") continue;
        names.push_back(std::filesystem::relative(file, levels).replace_extension().generic_string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

using Levels = ProgramRun;

// One case a level, so that one level's test runs alone:
//   build/dev/tests/test_app --gtest_filter='EveryLevel/PlayedByTheBot.*/06_clouds'
class PlayedByTheBot : public ProgramRun, public ::testing::WithParamInterface<std::string> {};

// Each level is one of the catalogue's, under its own number: a placeholder or a made-up name
// never ships.
TEST_P(PlayedByTheBot, IsNamedInTheCatalogueAtItsNumber) {
    const std::string& level = GetParam();
    constexpr std::string_view kSpecial = "Special/";
    const bool special = level.rfind(kSpecial, 0) == 0;
    const std::string name = special ? level.substr(kSpecial.size()) : level;
    const int number =
        special ? Lacquer_QuizAnalytics::specialNumber(name) : Lacquer_QuizAnalytics::matchingNumber(name);
    ASSERT_GT(number, 0) << "\"" << name << "\" is in neither name table";
    EXPECT_EQ(std::stoi(name.substr(0, 2)), number);
}

TEST_P(PlayedByTheBot, ToTheEndWithNothingMissing) {
    const std::string& name = GetParam();
    // The build made its hand, so the play scene does not fall back to the first level's.
    EXPECT_TRUE(
        std::filesystem::exists(std::string(LQ_GENERATED_DIR) + "/Lacquer/03 Level/" + name + ".prefab"));
    EXPECT_EQ(run({"--headless", "--autoplay", name}), kExitOk);
    EXPECT_TRUE(log_.contains("Lacquer_MatchComplete: level complete"));
    for (const log::Line& line : log_.lines()) {
        EXPECT_NE(line.level, LogLevel::Error) << line.text;
        for (const char* missing :
             {"Resources: nothing at", "has no field", "no colour surface", "Exception"})
            EXPECT_EQ(line.text.find(missing), std::string::npos) << line.text;
    }
    int shots = 0;
    for (const auto& entry : std::filesystem::directory_iterator(out()))
        shots += entry.path().extension() == ".png";
    EXPECT_GE(shots, 5);
}

// Test names take letters, digits and underscores: "Special/01 candynine" is Special_01_candynine.
std::string caseName(const ::testing::TestParamInfo<std::string>& info) {
    std::string name = info.param;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, PlayedByTheBot, ::testing::ValuesIn(levelNames()), caseName);

TEST(LevelCatalogue, HasTheFirstFiveAndASpecialDesign) { EXPECT_GE(levelNames().size(), 6u); }

// A person picks the level on the command line; the play scene places that level's hand.
TEST_F(Levels, TheLevelOptionOpensThePlaySceneWithThatHand) {
    const std::filesystem::path script = dir_.write("look.script", "wait 0.5\ndump state.json\n");
    for (const auto& [level, hand] : {std::pair{"03 curves", "03 curves(Clone)"},
                                      std::pair{"Special/01 candynine", "01 candynine(Clone)"}}) {
        SCOPED_TRACE(level);
        ASSERT_EQ(run({"--headless", "--level", level, "--script", script.string()}), kExitOk);
        std::ifstream in(out() / "state.json");
        const nlohmann::json state = nlohmann::json::parse(in, nullptr, false);
        ASSERT_FALSE(state.is_discarded());
        EXPECT_EQ(state["scene"], "Lacquer_05 MatchingPlay");
        bool placed = false;
        for (const auto& o : state["objects"]) placed |= o["name"] == hand;
        EXPECT_TRUE(placed);
    }
}

// A name that is no level is a usage error naming the nearest level, not the fallback hand.
TEST_F(Levels, ANameThatIsNoLevelStopsNamingTheNearest) {
    const struct {
        const char *option, *name, *nearest;
    } cases[] = {
        {"--level", "01 pupy", "01 puppy"},
        {"--autoplay", "03 curvs", "03 curves"},
        {"--level", "special/01 Candynine", "Special/01 candynine"},
        {"--autoplay", "01 candynine", "Special/01 candynine"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        log_.clear();
        EXPECT_EQ(run({"--headless", c.option, c.name}), kExitUsage);
        EXPECT_TRUE(
            log_.contains("no level \"" + std::string(c.name) + "\"; the nearest is \"" + c.nearest + "\""));
        EXPECT_FALSE(log_.contains("Lacquer_05 MatchingPlay")) << "nothing is played";
    }
}

}  // namespace
}  // namespace lq::app
