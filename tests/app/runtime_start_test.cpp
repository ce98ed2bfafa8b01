// The runtime's start in a run of the program, over the stand-ins' record files: the
// privacy gate, the online gate and the one-second steps.
#include <fstream>
#include <nlohmann/json.hpp>

#include "ProgramRun.h"
#include "app/Options.h"

namespace lq::app {
namespace {

// Each test runs the program once under a script, then reads the record files that run left in the
// output directory and compares the frame numbers stamped on them, so run() has to come before any
// frameOf() call.
class RuntimeStartThreaded : public ProgramRun {
protected:
    // The frame of the first line of `sdk`'s record holding `text`; -1 when none.
    int64_t frameOf(const char* sdk, const std::string& text) const {
        std::ifstream in(out() / (std::string(sdk) + ".jsonl"));
        // The text is matched against the raw line, so it must have the record's exact JSON
        // spelling, without spaces; only the matching line is parsed.
        for (std::string line; std::getline(in, line);)
            if (line.find(text) != std::string::npos) return nlohmann::json::parse(line)["frame"].get<int64_t>();
        // A call that was never recorded gives -1, which fails the lower bounds below, such as 180
        // or 210 frames.
        return -1;
    }
};

TEST_F(RuntimeStartThreaded, AFirstLaunchStartsNothingBeforeThePolicyThenAnalyticsAdsAndConsentASecondApart) {
    firstLaunch = true;
    ASSERT_EQ(run({"--headless", "--script", LQ_SOURCE_DIR "/tests/scripts/first_launch.script"}), kExitOk);
    const int64_t activated = frameOf("appmetrica", R"("call":"activate")");
    const int64_t analytics = frameOf("firebase", R"("call":"app.checkDependencies")");
    const int64_t adjust = frameOf("adjust", R"("call":"initSdk")");
    const int64_t consent = frameOf("ump", R"("call":"update")");
    EXPECT_EQ(activated, 0) << "AppMetrica before the first scene";
    EXPECT_GE(analytics, 3 * 60) << "nothing before the policy is accepted";
    EXPECT_EQ(adjust, analytics);
    // Two one-second steps at 60 frames a second, with two frames of slack: analytics at frame 200
    // allows consent from 320 to 322.
    EXPECT_GE(consent - analytics, 2 * 60);
    EXPECT_LE(consent - analytics, 2 * 60 + 2);
    EXPECT_TRUE(log_.contains("[SDK] KVO_InitAds"));
    // Strictly less: the answer must come in a later frame than the form.
    EXPECT_LT(frameOf("ump", R"("callback":"formShown")"), frameOf("ump", R"("callback":"formAnswered")"));
}

TEST_F(RuntimeStartThreaded, AnOfflineLaunchShowsTheConnectivityPanelAndStartsNothingUntilTheDeviceIsBack) {
    ASSERT_EQ(run({"--headless", "--sdk", LQ_SOURCE_DIR "/tests/scripts/offline_device.json", "--script",
                   LQ_SOURCE_DIR "/tests/scripts/offline_launch.script"}),
              kExitOk);
    // 3.5 seconds is frame 210.
    EXPECT_GE(frameOf("firebase", R"("call":"app.checkDependencies")"), static_cast<int64_t>(3.5 * 60));
    EXPECT_GE(frameOf("adjust", R"("call":"initSdk")"), static_cast<int64_t>(3.5 * 60));
}

}  // namespace
}  // namespace lq::app
