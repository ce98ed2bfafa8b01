// Settings assets that are missing, broken or hold wrong members give fresh values and one
// line each.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "monetization/consent/consent_configuration.h"
#include "monetization/runtime/configurations.h"
#include "platform/log.h"

namespace monetization {
namespace {

// Loads settings records by asset path through loadConfiguration and checks both the values and
// the log lines that result. Two tests build the engine over a fixture folder of damaged assets,
// the last over the default content. In each the Engine exists before the first load, and a log
// Capture is alive while loading, so the line counts cover just those loads.
lq::engine::EngineConfig fixtureContent() {
    lq::engine::EngineConfig c;
    c.contentDir = std::string(LQ_SOURCE_DIR) + "/tests/monetization/fixtures/content";
    return c;
}

TEST(Configuration, ABrokenAssetGivesAFreshRecordAndOneLineNamingIt) {
    lq::engine::Engine engine(fixtureContent());
    const struct {
        const char* path;
        const char* line;
    } cases[] = {
        {"Broken/Missing", "Broken/Missing"},
        {"Broken/Malformed", "Broken/Malformed"},
        {"Broken/NotAnObject", "Configuration Broken/NotAnObject is not a JSON object; using fresh values"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        // A new Capture for each case, so that the count of one line belongs to this path alone.
        lq::log::Capture log;
        const auto consent = loadConfiguration<ConsentConfiguration>(c.path);
        EXPECT_TRUE(consent.PauseTimeScale);
        // True above and three ids here are the record's own starting values: nothing came from
        // the asset.
        EXPECT_EQ(consent.DeviceIds.size(), 3u);
        EXPECT_EQ(log.lines().size(), 1u);
        EXPECT_TRUE(log.contains(c.line));
    }
}

TEST(Configuration, WrongMembersKeepTheirFreshValuesEachWithAWarning) {
    lq::engine::Engine engine(fixtureContent());
    lq::log::Capture log;
    const auto consent = loadConfiguration<ConsentConfiguration>("Broken/WrongMembers");
    EXPECT_TRUE(consent.PauseTimeScale);
    EXPECT_EQ(consent.Geography, ConsentConfiguration::DebugGeography::Disabled) << "7 is no geography";
    EXPECT_EQ(consent.DeviceIds.size(), 3u);
    EXPECT_FALSE(consent.MuteAudioListener) << "the good member is read";
    // One line for each of the three members that kept its value: PauseTimeScale, Geography and
    // DeviceIds. The member that was read adds none.
    EXPECT_EQ(log.lines().size(), 3u);
    EXPECT_TRUE(log.contains("Configuration Broken/WrongMembers: member Geography has the wrong type or value"));
}

TEST(Configuration, TheShippedAssetsReadWithoutAComplaint) {
    lq::engine::Engine engine;
    lq::log::Capture log;
    EXPECT_TRUE(loadConfiguration<SDKConfiguration>("Configurations/SDKConfiguration").AutoInitialize);
    const auto units = loadConfiguration<AdUnitsConfiguration>("Configurations/AdUnitsSettings");
    EXPECT_TRUE(units.TestAds);
    EXPECT_EQ(units.Admob.adUnitsInfo().size(), 5u);
    EXPECT_EQ(units.BannerSettings.BannerPosition, BannerPosition::Bottom);
    EXPECT_EQ(loadConfiguration<InternetPanelConfiguration>("Configurations/InternetPopupSettings").Visibility,
              InternetPanelConfiguration::PanelVisibility::UpdateLoop);
    EXPECT_EQ(loadConfiguration<RemoteConfiguration>("Configurations/DefaultRemoteSettings").NextInterstitialDelay, 10);
    EXPECT_FALSE(loadConfiguration<PrivacyConfiguration>("Configurations/PrivacyPolicyPanel").PanelPath.empty());
    // The Capture spans all five loads, so a single warning from any of them fails here.
    EXPECT_TRUE(log.lines().empty());
}

}  // namespace
}  // namespace monetization
