/*
 * Binds the test screen's buttons to the ads facade and the connectivity panel. describe()
 * registers the fields and handlers under string names, and each handler then forwards to one
 * static call. ShowRewarded alone keeps state: its reward callback raises rewardCount and rewrites
 * the label.
 */
#include "monetization/runtime/TestAds.h"

#include "monetization/ads/ads_manager.h"
#include "monetization/runtime/InternetPanelManager.h"
#include "platform/scenes.h"

namespace monetization {

void TestAds::describe(lq::TypeBuilder<TestAds>& t) {
    t.field("RewardCounter", &TestAds::RewardCounter)
        .field("rewardCount", &TestAds::rewardCount)
        .handler("ShowRewarded", &TestAds::ShowRewarded)
        .handler("ShowAppOpen", &TestAds::ShowAppOpen)
        .handler("BannerShow", &TestAds::BannerShow)
        .handler("BannerHide", &TestAds::BannerHide)
        .handler("BannerDestroy", &TestAds::BannerDestroy)
        .handler("MrecHide", &TestAds::MrecHide)
        .handler("MrecDestroy", &TestAds::MrecDestroy)
        .handler("ShowIfNoInternetAvailable", &TestAds::ShowIfNoInternetAvailable)
        .handler("ReloadScene", &TestAds::ReloadScene);
}

void TestAds::ShowRewarded() {
    // The callback holds a Ref rather than `this`, because the reward can arrive after the screen
    // is gone, for instance after ReloadScene. get() then gives null and the callback returns
    // without touching the object.
    lq::Ref<TestAds> self(this);
    AdsManager::showRewarded(kRewardedPlacement, [self] {
        TestAds* screen = self.get();
        if (!screen) return;
        // Counted before the label is looked up, so a missing label costs only the display: the
        // first reward takes 0 to 1 and shows "Reward Count : 1".
        ++screen->rewardCount;
        if (lq::Text* label = screen->RewardCounter.get())
            label->text = "Reward Count : " + std::to_string(screen->rewardCount);
    });
}

void TestAds::ShowAppOpen() { AdsManager::showAppOpen(); }
void TestAds::BannerShow() { AdsManager::showBanner(); }
void TestAds::BannerHide() { AdsManager::hideBanner(); }
void TestAds::BannerDestroy() { AdsManager::destroyBanner(); }
void TestAds::MrecHide() { AdsManager::hideMRec(); }
void TestAds::MrecDestroy() { AdsManager::destroyMRec(); }
void TestAds::ShowIfNoInternetAvailable() { InternetPanelManager::showIfNoInternetAvailable(); }
void TestAds::ReloadScene() { lq::SceneManager::loadScene(lq::SceneManager::activeSceneNumber()); }

}  // namespace monetization
