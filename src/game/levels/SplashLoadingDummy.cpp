#include "game/levels/SplashLoadingDummy.h"

void SplashLoadingDummy::describe(lq::TypeBuilder<SplashLoadingDummy>& t) {
    t.field("objsToActive", &SplashLoadingDummy::objsToActive);
}

void SplashLoadingDummy::onEnable() {
    token_ = monetization::PrivacyPolicyPanel::subscribeOnPolicyAccepted([this] {
        for (lq::GameObject& g : objsToActive)
            if (g) g.setActive(true);
    });
}

void SplashLoadingDummy::onDisable() { monetization::PrivacyPolicyPanel::unsubscribeOnPolicyAccepted(token_); }
