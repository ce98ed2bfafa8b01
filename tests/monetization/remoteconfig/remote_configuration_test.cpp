/*
 * Checks how the ad settings are read from and written to JSON text. Reading works in place:
 * members found in the text replace the current ones, and whatever is absent or unusable leaves
 * the old value standing. Bad text is reported through the log and not by an exception, so those
 * cases look at both the settings and the captured lines.
 */
#include "monetization/remoteconfig/remote_configuration.h"

#include <gtest/gtest.h>

#include "platform/log.h"

using monetization::RemoteConfiguration;

namespace {

// The comparison goes member by member, so a new setting has to be added here too or the tests
// below won't notice when it changes.
bool same(const RemoteConfiguration& a, const RemoteConfiguration& b) {
    return a.ShowInternetPopup == b.ShowInternetPopup && a.UseAdmobCollapsible == b.UseAdmobCollapsible &&
           a.DisableMaxOn2GBDevices == b.DisableMaxOn2GBDevices && a.NextInterstitialDelay == b.NextInterstitialDelay;
}

}  // namespace

TEST(RemoteConfiguration, OverwritesOnlyTheMembersTheTextHolds) {
    RemoteConfiguration config;
    config.UseAdmobCollapsible = false;  // not in the text: must stay
    overwriteFromJson(config, R"({"NextInterstitialDelay": 25, "ShowInternetPopup": false, "Unknown": 1})");
    EXPECT_EQ(config.NextInterstitialDelay, 25);
    EXPECT_FALSE(config.ShowInternetPopup);
    EXPECT_FALSE(config.UseAdmobCollapsible);
    EXPECT_TRUE(config.DisableMaxOn2GBDevices);
}

TEST(RemoteConfiguration, RoundTripsThroughItsJsonForm) {
    RemoteConfiguration defaults;
    EXPECT_EQ(toJson(defaults),
              R"({"ShowInternetPopup":true,"UseAdmobCollapsible":true,"DisableMaxOn2GBDevices":true,"NextInterstitialDelay":10})");
    // Every member differs from its default, so one that was lost on the way out or in would show
    // up as a mismatch.
    RemoteConfiguration changed{false, false, false, 3};
    RemoteConfiguration read;
    overwriteFromJson(read, toJson(changed));
    EXPECT_TRUE(same(read, changed));
}

TEST(RemoteConfiguration, BadTextKeepsValuesWithOneLine) {
    struct Case {
        const char* text;
        const char* line;  // expected fragment; nullptr: no line
    } cases[] = {
        {"", nullptr},
        {"{\"NextInterstitialDelay\": 5", "AdsSettings is not a JSON object"},
        {"[1, 2]", "AdsSettings is not a JSON object"},
        {"#malformed{", "AdsSettings is not a JSON object"},
        {R"({"NextInterstitialDelay": "abc"})", "AdsSettings member NextInterstitialDelay"},
        {R"({"NextInterstitialDelay": 1e12})", "AdsSettings member NextInterstitialDelay"},
        {R"({"NextInterstitialDelay": 99999999999})", "AdsSettings member NextInterstitialDelay"},
        {R"({"ShowInternetPopup": 0})", "AdsSettings member ShowInternetPopup"},
    };
    for (const Case& c : cases) {
        lq::log::Capture capture;
        RemoteConfiguration config;
        overwriteFromJson(config, c.text);
        // The truncated text does hold a readable delay of 5, but the result must still equal the
        // defaults: nothing is applied from text that fails to parse as a whole.
        EXPECT_TRUE(same(config, RemoteConfiguration{})) << c.text;
        if (c.line) {
            EXPECT_EQ(capture.lines().size(), 1u) << c.text;
            EXPECT_TRUE(capture.contains(c.line)) << c.text;
        } else {
            EXPECT_TRUE(capture.lines().empty()) << c.text;
        }
    }
}
