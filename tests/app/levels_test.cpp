// Every level the build makes, played to its end by the player bot the way a person plays:
// the hand loads without a missing picture or field, all five fingers finish, and a
// screenshot is written after each finger.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "ProgramRun.h"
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

TEST_F(Levels, TheBotPlaysEveryLevelToTheEndWithNothingMissing) {
    const std::vector<std::string> names = levelNames();
    ASSERT_GE(names.size(), 5u);
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        // The build made its hand, so the play scene does not fall back to the first level's.
        EXPECT_TRUE(
            std::filesystem::exists(std::string(LQ_GENERATED_DIR) + "/Lacquer/03 Level/" + name + ".prefab"));
        PlayerPrefs::deleteAll();
        std::filesystem::remove_all(out());
        log_.clear();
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
}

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
