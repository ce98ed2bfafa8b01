// The game's own ad moments in a run of the program, over the dumps and the stand-ins' record
// files: the idle countdown and idle screen on the main selection.
#include <fstream>
#include <nlohmann/json.hpp>

#include "ProgramRun.h"

namespace lq::app {
namespace {

using nlohmann::json;

class GameAdsThreaded : public ProgramRun {
protected:
    json dump(const char* name) const { return json::parse(std::ifstream(out() / name)); }
    // Every line of `sdk`'s record holding `text`, oldest first.
    std::vector<json> records(const char* sdk, const std::string& text) const {
        std::vector<json> found;
        std::ifstream in(out() / (std::string(sdk) + ".jsonl"));
        for (std::string line; std::getline(in, line);)
            if (line.find(text) != std::string::npos) found.push_back(json::parse(line));
        return found;
    }
    // Whether the first object named `name` in a dump's scene is active; fails when none.
    static bool active(const json& dump, const std::string& name) {
        std::vector<const json*> todo;
        for (const json& o : dump["objects"]) todo.push_back(&o);
        while (!todo.empty()) {
            const json& o = *todo.back();
            todo.pop_back();
            if (o["name"] == name) return o["activeInHierarchy"].get<bool>();
            for (const json& c : o["children"]) todo.push_back(&c);
        }
        ADD_FAILURE() << "no object " << name;
        return false;
    }
};

TEST_F(GameAdsThreaded, IdlingOnTheMainSelectionBringsTheBadgeTheIdleScreenAndTheIdleAd) {
    ASSERT_EQ(run({"--headless", "--script", LQ_SOURCE_DIR "/tests/scripts/idle_ad.script"}), kExitOk);
    struct Moment {
        const char* dump;
        bool badge, idleScreen;
    };
    for (const Moment& m : {Moment{"idle-none.json", false, false}, Moment{"idle-badge.json", true, false},
                            Moment{"idle-screen.json", false, true}, Moment{"idle-closed.json", false, false}}) {
        SCOPED_TRACE(m.dump);
        const json state = dump(m.dump);
        EXPECT_EQ(active(state, "Badge"), m.badge);
        EXPECT_EQ(active(state, "IdleScreen"), m.idleScreen);
    }

    const std::vector<json> idleAds = records("applovin", R"("call":"showInterstitial")");
    ASSERT_EQ(idleAds.size(), 1u);
    EXPECT_EQ(idleAds[0]["placement"], "IdleAD");
    // The tap 12 s before idle-none restarted the 20 s count: 8 s more, the 4 s badge, 0.5 s.
    const double sinceNone = idleAds[0]["time"].get<double>() - dump("idle-none.json")["time"].get<double>();
    EXPECT_NEAR(sinceNone, 12.5, 0.1);

    const std::vector<json> mrecs = records("applovin", R"("call":"showMRec")");
    ASSERT_FALSE(mrecs.empty());
    EXPECT_NEAR(idleAds[0]["time"].get<double>() - mrecs.back()["time"].get<double>(), 0.5, 0.05)
        << "the idle screen's MREC half a second before the request";
}

}  // namespace
}  // namespace lq::app
