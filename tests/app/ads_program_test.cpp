// The ads in a headless run: the AdsDemo scene asks the facade as the game's screens do, the
// stand-ins answer from their threads, and what they show is in the frame.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "ProgramRun.h"
#include "platform/texture.h"

namespace lq::app {
namespace {

// Reads back the traces a run leaves: each SDK's record file, the captured log and the saved
// shots. The helpers are meant for use after runScript has returned.
class AdsProgramThreaded : public ProgramRun {
protected:
    int runScript(const char* name) {
        return run({"--headless", "--scene", "AdsDemo", "--script", std::string(LQ_SOURCE_DIR "/tests/scripts/") + name});
    }
    std::string records(const char* sdk) const {
        // A missing file reads as empty text, so a count over it is 0 and the expectation fails
        // instead of the read.
        std::ifstream in(out() / (std::string(sdk) + ".jsonl"));
        return {std::istreambuf_iterator<char>(in), {}};
    }
    static int count(const std::string& text, const std::string& what) {
        int n = 0;
        // Moves on by one character, so overlapping matches count too: "aa" is found twice in
        // "aaa".
        for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
        return n;
    }
    int logLines(const std::string& what) const {
        int n = 0;
        // Counts lines, not occurrences: a line holding the text twice adds 1.
        for (const log::Line& line : log_.lines()) n += line.text.find(what) != std::string::npos;
        return n;
    }
    Texture2D shot(const char* name) const { return loadPngFile((out() / name).string()); }
};

// Allows just under 0.03 a channel, about 7 steps of 255, for rounding in the picture; alpha is
// not compared.
bool near(Color c, float r, float g, float b) {
    return std::abs(c.r - r) < 0.03f && std::abs(c.g - g) < 0.03f && std::abs(c.b - b) < 0.03f;
}

TEST_F(AdsProgramThreaded, AnInterstitialIsShownOverTheGameRecordedAndClosed) {
    ASSERT_EQ(runScript("ads_interstitial.script"), kExitOk);
    const Texture2D frame = shot("ads-interstitial.png");
    // The pixel positions below assume this width, so a wrong or unread picture stops the test
    // here.
    ASSERT_EQ(frame.width(), 720);
    EXPECT_TRUE(near(frame.getPixel(360, 100), 0.10f, 0.12f, 0.20f)) << "the ad's backdrop covers the game";
    EXPECT_TRUE(near(frame.getPixel(100, 500), 0.98f, 0.97f, 0.94f)) << "its card";
    EXPECT_TRUE(log_.contains("OnApplicationFocus : False"));
    EXPECT_TRUE(log_.contains("OnApplicationFocus : True"));
    EXPECT_EQ(logLines("DemoAds: interstitial closed"), 1);
}

TEST_F(AdsProgramThreaded, ARewardedVideoPaysOnceWhateverTheSdkRepeats) {
    ASSERT_EQ(runScript("ads_rewarded_once.script"), kExitOk);
    const std::string max = records("applovin");
    // Two of each callback show that the SDK really did repeat itself; without that, the single
    // payment below would prove nothing.
    EXPECT_EQ(count(max, R"("callback":"OnAdReceivedRewardEvent")"), 2);
    EXPECT_EQ(count(max, R"("callback":"OnAdHiddenEvent","format":"rewarded")"), 2);
    EXPECT_EQ(logLines("DemoAds: reward paid"), 1);
}

TEST_F(AdsProgramThreaded, ABannerShowsAtTheBottomOfTheScreen) {
    ASSERT_EQ(runScript("ads_banner.script"), kExitOk);
    const Texture2D frame = shot("ads-banner.png");
    // Pixel rows count from the bottom: y 50 lies in the strip, y 300 in the game above it.
    EXPECT_TRUE(near(frame.getPixel(600, 50), 0.98f, 0.97f, 0.94f)) << "the banner strip";
    EXPECT_TRUE(near(frame.getPixel(40, 82), 1.0f, 0.76f, 0.18f)) << "its test-ad mark";
    EXPECT_FALSE(near(frame.getPixel(600, 300), 0.98f, 0.97f, 0.94f)) << "the game above it";
    // Matches the record's raw text, so the order of its fields matters as well as their values.
    EXPECT_NE(records("applovin").find(R"("call":"showBanner","format":"banner","adUnitId":"3f9a6c1d2e8b7054")"),
              std::string::npos);
}

}  // namespace
}  // namespace lq::app
