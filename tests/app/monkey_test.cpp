#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "ProgramRun.h"
#include "app/Prefs.h"
#include "engine/prefs/PrefsStore.h"

namespace lq::app {
namespace {

// The program's SDK stand-ins answer on their own threads meanwhile.
class MonkeyThreaded : public ProgramRun {
protected:
    // The run's summary line and what it saved, on a fresh data folder each time.
    std::pair<std::string, std::vector<std::pair<std::string, engine::PrefValue>>> play(const char* seed) {
        std::filesystem::remove_all(data());
        log_.clear();
        EXPECT_EQ(run({"--headless", "--monkey", "20", "--seed", seed}), kExitOk);
        std::string summary;
        for (const log::Line& line : log_.lines())
            if (line.text.rfind("monkey: 20 s", 0) == 0) summary = line.text;
        openStore(data().string());
        auto saved = engine::activePrefsStore().entries();
        std::erase_if(saved, [](const auto& entry) { return entry.first == "revenue_add"; });  // a sum of doubles
        return {summary.substr(0, summary.find("; longest frame")), saved};
    }
};

// A seed names one run: the same taps, drags and screens, the same saved state. Another seed
// plays another game.
TEST_F(MonkeyThreaded, TheSeedMakesTheRun) {
    const auto first = play("5");
    ASSERT_FALSE(first.first.empty()) << "no summary line";
    EXPECT_NE(first.first.find("frames, "), std::string::npos) << first.first;
    EXPECT_EQ(play("5"), first);
    EXPECT_NE(play("6").first, first.first);
}

}  // namespace
}  // namespace lq::app
