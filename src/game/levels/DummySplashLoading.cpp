/*
 * Holds a loading bar still until the policy callback sets accepted_, then lets update() fill it
 * and load a scene. The callback captures this, so onDisable() gives its token back.
 */
#include "game/levels/DummySplashLoading.h"

#include "game/levels/SceneNames.h"
#include "platform/scenes.h"
#include "platform/time.h"

void DummySplashLoading::describe(lq::TypeBuilder<DummySplashLoading>& t) {
    t.field("fillImage", &DummySplashLoading::fillImage).field("loadingDuration", &DummySplashLoading::loadingDuration);
}

void DummySplashLoading::onEnable() {
    token_ = monetization::PrivacyPolicyPanel::subscribeOnPolicyAccepted([this] { accepted_ = true; });
}

void DummySplashLoading::onDisable() { monetization::PrivacyPolicyPanel::unsubscribeOnPolicyAccepted(token_); }

void DummySplashLoading::update() {
    if (!accepted_ || done_) return;
    if (t_ >= 1) {
        done_ = true;
        lq::SceneManager::loadScene(SceneNames::byNumber(1));
        return;
    }
    // With a duration of 2 and frames of 0.5 s each step adds 0.25: the fourth fills the bar, the
    // fifth frame loads.
    t_ = loadingDuration > 0 ? t_ + lq::Time::deltaTime() / loadingDuration : 1;
    if (fillImage) fillImage->fillAmount = t_;
}
