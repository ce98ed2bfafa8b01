// The privacy panel's subscribers, the debug overlay's presses and lifetime, and the
// connectivity panel's buttons.
#include "engine/device/DeviceSettings.h"
#include "monetization/consent/PrivacyPolicyPanel.h"
#include "monetization/runtime/InternetPanelManager.h"
#include "monetization/runtime/InternetPanelObject.h"
#include "monetization/runtime/MonetizationDebugger.h"
#include "monetization/runtime/MonetizationRunner.h"
#include "monetization/runtime/constants.h"
#include "monetization/runtime/preferences.h"
#include "monetization/runtime_fixture.h"
#include "platform/prefs.h"
#include "platform/scene.h"

namespace monetization::test {
namespace {

using Panels = RuntimeFixture;

// Exercises the privacy panel, the debug overlay and the connectivity panel on the shared runtime
// fixture. Each test brings its object up from a prefab, a create call or the panel manager, then
// calls the button handlers or feeds in finger input. Frames are stepped between actions so that
// their effects can be seen. Reachability, language, remote values and recorded SDK calls are
// global state, which the tests set or read directly.
TEST_F(Panels, PolicySubscribersRunOnceAtAcceptOrAtOnceWhenAlreadyAccepted) {
    lq::GameObject prefab = lq::Resources::loadPrefab("Monetization/PrivacyPolicyPanel");
    auto* panel = lq::GameObject::instantiate(prefab).getComponent<PrivacyPolicyPanel>();
    int first = 0, leaving = 0, late = 0;
    PrivacyPolicyPanel::subscribeOnPolicyAccepted([&] { ++first; });
    const auto token = PrivacyPolicyPanel::subscribeOnPolicyAccepted([&] { ++leaving; });
    // Taken off by its token before the policy is accepted, so this callback must never run, while
    // the other one still does.
    PrivacyPolicyPanel::unsubscribeOnPolicyAccepted(token);
    frame();
    panel->Accept();
    panel->Accept();  // tapped twice
    EXPECT_EQ(first, 1);
    EXPECT_EQ(leaving, 0);
    EXPECT_FALSE(panel->m_Canvas->enabled());
    EXPECT_TRUE(panel->gameObject()) << "the object stays";
    // Once the policy is accepted, the callback runs inside the subscribe call and 0 comes back in
    // place of a token, as nothing is left to unsubscribe.
    EXPECT_EQ(PrivacyPolicyPanel::subscribeOnPolicyAccepted([&] { ++late; }), 0u);
    EXPECT_EQ(late, 1);
    panel->Accept();
    EXPECT_EQ(late, 1) << "not stored";
}

TEST_F(Panels, TheLinksOpenTheirAddresses) {
    lq::GameObject prefab = lq::Resources::loadPrefab("Monetization/PrivacyPolicyPanel");
    auto* panel = lq::GameObject::instantiate(prefab).getComponent<PrivacyPolicyPanel>();
    panel->VisitLink();
    panel->VisitTermsofUse();
    // The whole list is compared, so both the order of the two presses and the absence of any
    // other opened address matter.
    EXPECT_EQ(lq::engine::openedUrls(),
              (std::vector<std::string>{"https://lacquer.example/privacy", "https://lacquer.example/terms"}));
}

TEST_F(Panels, TheHiddenCornerUnlocksTheLogsAtTheUnlockCountWithinTenSeconds) {
    MonetizationDebugger* overlay = MonetizationDebugger::create();
    frame();
    auto tapCorner = [&] {
        // Down and up each get a frame of their own, so that the overlay sees a press and then a
        // release.
        input().fingerDown(1, {700, 20});
        frame();
        input().fingerUp(1, {700, 20});
        frame();
    };
    // Starts at 1 and so makes one tap fewer than the unlock count: a count of 5 would give 4 taps
    // here.
    for (int i = 1; i < MonetizationDebugger::kUnlockCount; ++i) tapCorner();
    EXPECT_FALSE(MonetizationConstants::useLogs()) << "one press short";
    input().fingerDown(1, {360, 640});  // elsewhere: not counted
    frame();
    input().fingerUp(1, {360, 640});
    frame();
    EXPECT_FALSE(MonetizationConstants::useLogs());
    tapCorner();
    EXPECT_TRUE(MonetizationConstants::useLogs());
    EXPECT_TRUE(lq::GameObject::find("TestAdsButton"));
    tapCorner();
    // Counting goes on after the unlock: kUnlockCount - 1 taps in the loop, one that unlocks and
    // one more. The press in the middle of the screen adds nothing.
    EXPECT_EQ(overlay->logsCount, MonetizationDebugger::kUnlockCount + 1);
    // Counted from here, on top of the frames the taps took, so the overlay's ten seconds are
    // surely over.
    seconds(10);
    EXPECT_FALSE(lq::GameObject::find(MonetizationDebugger::kObjectName)) << "gone after ten seconds";
}

TEST_F(Panels, RetryTakesThePanelAwayOnlyOnceTheDeviceIsBackAndGivesTheClockBack) {
    MonetizationRunner::create();
    // A scale other than 1 is set first, so that the last check can tell a return to exactly 1
    // from a return to the earlier value.
    lq::Time::setTimeScale(0.5f);
    lq::engine::deviceSettings().reachability = lq::NetworkReachability::NotReachable;
    InternetPanelManager::showIfNoInternetAvailable();
    frame();
    lq::GameObject panel = InternetPanelManager::panelObject();
    ASSERT_TRUE(panel);
    EXPECT_EQ(lq::Time::timeScale(), 0);
    // The first retry must leave the panel in place, as the same handle is used again for the
    // second one.
    panel.getComponent<InternetPanelObject>()->PanelRetryButton();
    frame();
    EXPECT_TRUE(InternetPanelManager::panelObject()) << "still offline";
    lq::engine::deviceSettings().reachability = lq::NetworkReachability::ViaCarrier;
    panel.getComponent<InternetPanelObject>()->PanelRetryButton();
    frame();
    EXPECT_FALSE(InternetPanelManager::panelObject());
    EXPECT_EQ(lq::Time::timeScale(), 1) << "exactly 1, not the game's own 0.5";
}

TEST_F(Panels, ThePanelsToastActionDependsOnTheLanguage) {
    const struct {
        lq::SystemLanguage language;
        const char* call;
    } cases[] = {{lq::SystemLanguage::English, "toast"}, {lq::SystemLanguage::German, "startActivity"}};
    for (const auto& c : cases) {
        // Drops the lines recorded so far, so that the count of one below is for this language
        // alone.
        lq::sdk::Records::setFolder({});
        lq::engine::deviceSettings().systemLanguage = c.language;
        lq::engine::deviceSettings().reachability = lq::NetworkReachability::NotReachable;
        InternetPanelManager::showIfNoInternetAvailable();
        InternetPanelManager::panelObject().getComponent<InternetPanelObject>()->ShowToast();
        // Exactly one device call, so the two actions exclude each other: a toast or an activity,
        // not both.
        EXPECT_EQ(lq::sdk::Records::lines("device").size(), 1u);
        EXPECT_TRUE(called("device", c.call)) << c.call;
        InternetPanelManager::togglePanel(true);
        frame();
    }
}

TEST_F(Panels, WithTheRemoteSwitchOffNoPanelShows) {
    // The switch travels as JSON text under the ads settings key, and has to be stored before the
    // panel is asked for.
    RemoteConfigManager::addOrUpdateValue(RemoteConfigManager::kAdsSettingsKey, std::string(R"({"ShowInternetPopup": false})"));
    lq::engine::deviceSettings().reachability = lq::NetworkReachability::NotReachable;
    InternetPanelManager::showIfNoInternetAvailable();
    EXPECT_FALSE(InternetPanelManager::panelObject());
    EXPECT_TRUE(log_.contains("Failed to show internet panel because panel is disabled via remote config!"));
}

}  // namespace
}  // namespace monetization::test
