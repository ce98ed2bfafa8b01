// The runtime's start at launch: its order, its two gates (privacy accepted, device
// online) and its one-second steps, over the shipped settings assets.
#include <optional>

#include "engine/temp_dir.h"
#include "monetization/consent/PrivacyPolicyPanel.h"
#include "monetization/runtime/InternetPanelManager.h"
#include "monetization/runtime/preferences.h"
#include "monetization/runtime_fixture.h"
#include "platform/prefs.h"
#include "platform/scene.h"

namespace monetization::test {
namespace {

// Launches the monetization runtime and measures the frame at which each of its steps first shows.
// launch() makes the two start calls in order, run() steps frames, and watch() looks for analytics
// and consent in the recorded SDK calls and for ads in the log. The tests compare those frame
// numbers at 60 frames to the second. Stored preferences and reachability are set before launch(),
// except where a test changes them midway to open a gate.
class StartSequence : public RuntimeFixture {
protected:
    void launch() {
        MonetizationInitializeOnLoad::activate();
        MonetizationInitializeOnLoad::onGameInitialized();
    }
    // The frame at which each step was first seen, or nullopt.
    struct Steps {
        std::optional<int64_t> analytics, ads, consent;
    };
    void watch(Steps& s) {
        const int64_t f = lq::Time::frameCount();
        // Records and log lines stay once written, so each step is looked for only while its frame
        // is unset. Otherwise every later frame would overwrite the first.
        if (!s.analytics && called("firebase", "app.checkDependencies")) s.analytics = f;
        if (!s.ads && log_.contains("KVO_InitAds")) s.ads = f;
        if (!s.consent && called("ump", "update")) s.consent = f;
    }
    Steps run(double secondsToRun, const std::function<void(double)>& at = {}) {
        Steps s;
        // Looks once before any frame is stepped, so that a step already taken inside launch() or
        // Accept() gets the current frame. Without it analytics would be noted a frame late and
        // the exact comparisons would fail.
        watch(s);
        for (int i = 1; i <= static_cast<int>(secondsToRun * 60); ++i) {
            // Runs before the frame it belongs to and gets the time in seconds since run() began:
            // i = 300 gives 5.0.
            if (at) at(i / 60.0);
            frame();
            watch(s);
        }
        return s;
    }
    static void setOnline(bool online) {
        lq::engine::deviceSettings().reachability =
            online ? lq::NetworkReachability::ViaLocalArea : lq::NetworkReachability::NotReachable;
    }
    static bool nothingReachedANetwork() {
        // AppMetrica is not among these, as it is activated at launch even while the privacy gate
        // is shut.
        return !called("firebase", "app.checkDependencies") && !called("adjust", "initSdk") && !called("ump", "update");
    }
};

TEST_F(StartSequence, AFreshInstallShowsThePrivacyPanelAndStartsNothingUntilItIsAccepted) {
    launch();
    EXPECT_EQ(MonetizationPreferences::SessionCount.get(), 1);
    EXPECT_TRUE(log_.contains("[SDK] KVO_Session Count : 1"));
    EXPECT_TRUE(called("appmetrica", "activate"));
    EXPECT_TRUE(MonetizationPreferences::PersonalizedAds.get()) << "consent never answered: personalised";
    seconds(3);
    ASSERT_TRUE(lq::GameObject::find("PrivacyPolicyPanel(Clone)"));
    EXPECT_TRUE(lq::GameObject::find("MonetizationDebugger"));
    EXPECT_TRUE(nothingReachedANetwork());

    lq::GameObject::find("PrivacyPolicyPanel(Clone)").getComponent<PrivacyPolicyPanel>()->Accept();
    EXPECT_TRUE(MonetizationPreferences::PrivacyPolicy.get());
    // No frame passes between Accept() and this reading, so analytics has to start inside the call
    // itself.
    const int64_t accepted = lq::Time::frameCount();
    const Steps s = run(3);
    ASSERT_TRUE(s.analytics && s.ads && s.consent);
    EXPECT_EQ(*s.analytics, accepted);
    // Ads come one second after analytics and consent one second after ads: 60 and 120 frames,
    // with two frames of slack.
    EXPECT_NEAR(static_cast<double>(*s.ads - accepted), 60, 2);
    EXPECT_NEAR(static_cast<double>(*s.consent - accepted), 120, 2);
}

TEST_F(StartSequence, ALaterLaunchRunsStraightOnAndCountsTheSession) {
    // Four sessions are stored, so this launch must log the fifth.
    lq::PlayerPrefs::setInt("PFPrefs_SessionCount", 4);
    MonetizationPreferences::PrivacyPolicy.set(true);
    launch();
    EXPECT_TRUE(log_.contains("KVO_Session Count : 5"));
    EXPECT_FALSE(lq::GameObject::find("PrivacyPolicyPanel(Clone)"));
    const int64_t start = lq::Time::frameCount();
    const Steps s = run(3);
    ASSERT_TRUE(s.analytics && s.ads && s.consent);
    EXPECT_EQ(*s.analytics, start) << "analytics in the frame of the start";
    EXPECT_NEAR(static_cast<double>(*s.ads - start), 60, 2);
    EXPECT_NEAR(static_cast<double>(*s.consent - start), 120, 2);
}

TEST_F(StartSequence, AcceptedWhileOfflineItWaitsAndStartsWithinASecondOfTheConnection) {
    setOnline(false);
    MonetizationPreferences::PrivacyPolicy.set(true);
    launch();
    // Offline up to i = 299 and online from i = 300, where 300 / 60 reaches 5.
    const Steps s = run(8, [](double t) { setOnline(t >= 5); });
    ASSERT_TRUE(s.analytics && s.ads && s.consent);
    // These bounds are absolute frame numbers, 300 to 362, not counted from the launch as
    // elsewhere, so they rely on the frame count being near zero when the test begins.
    EXPECT_GE(*s.analytics, 5 * 60);
    EXPECT_LE(*s.analytics, 6 * 60 + 2);
    EXPECT_NEAR(static_cast<double>(*s.ads - *s.analytics), 60, 2);
}

TEST_F(StartSequence, OfflineAtLaunchTheConnectivityPanelCoversTheGameUntilTheDeviceIsBack) {
    setOnline(false);
    MonetizationPreferences::PrivacyPolicy.set(true);
    launch();
    seconds(1.5);
    ASSERT_TRUE(InternetPanelManager::panelObject()) << "shown at the watcher's first tick";
    EXPECT_EQ(lq::Time::timeScale(), 0);
    EXPECT_TRUE(nothingReachedANetwork());
    setOnline(true);
    // The panel goes at a one-second tick, so 1.2 seconds leaves room for one full step and a
    // little more. The start then gets the same allowance of its own.
    EXPECT_TRUE(until([] { return !InternetPanelManager::panelObject(); }, 1.2));
    EXPECT_EQ(lq::Time::timeScale(), 1);
    EXPECT_TRUE(until([] { return called("firebase", "app.checkDependencies"); }, 1.2));
}

TEST_F(StartSequence, TheMonetizationEventFollowsEachFetchThatBringsSettings) {
    const struct {
        const char* served;
        bool sent;
    } cases[] = {
        {R"({"AdsSettings": "{\"NextInterstitialDelay\": 12}"})", true},
        {R"({"AdsSettings": ""})", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.served);
        // Both cases share one test, so the event sent in the first would still be counted in the
        // second, which expects none.
        freshInstall();
        lq::test::TempDir dir;
        lq::test::writeFile(dir.path() / "remote.json", c.served);
        lq::firebase::RemoteConfigBehaviour b;
        // No delay, so the fetch can end within the one second that is run below.
        b.fetchDelay = {};
        b.valuesFile = (dir.path() / "remote.json").string();
        lq::firebase::resetRemoteConfig(b);
        MonetizationPreferences::PrivacyPolicy.set(true);
        launch();
        seconds(1);
        int monetization = 0;
        // The comparison adds 1 for an event of that name and 0 for any other.
        for (const auto& e : calls("appmetrica", "reportEvent")) monetization += e["name"] == "Monetization";
        EXPECT_EQ(monetization, c.sent ? 1 : 0);
        if (c.sent) {
            // The event must be the last one reported. The served settings go in as text: the
            // space after the colon is kept, and the expected string has a quote mark at either
            // end.
            EXPECT_EQ(calls("appmetrica", "reportEvent").back()["json"],
                      R"("{"RemoteSettings":{"NextInterstitialDelay": 12}}")");
        }
    }
}

}  // namespace
}  // namespace monetization::test
