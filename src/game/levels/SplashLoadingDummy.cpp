/*
 * Subscribes to the policy acceptance while enabled and shows the listed objects when it comes; a
 * token_ of 0 means there is nothing to unsubscribe.
 */
#include "game/levels/SplashLoadingDummy.h"

#include "monetization/consent/PrivacyPolicyPanel.h"
#include "platform/ref.h"

void SplashLoadingDummy::describe(lq::TypeBuilder<SplashLoadingDummy>& t) {
    t.field("objsToActive", &SplashLoadingDummy::objsToActive);
}

void SplashLoadingDummy::onEnable() {
    // The callback holds a Ref instead of a bare pointer and checks it, so a component that is
    // gone is not called.
    lq::Ref<SplashLoadingDummy> self(this);
    token_ = monetization::PrivacyPolicyPanel::subscribeOnPolicyAccepted([self] {
        if (SplashLoadingDummy* dummy = self.get()) dummy->accepted();
    });
}

void SplashLoadingDummy::onDisable() {
    if (token_) monetization::PrivacyPolicyPanel::unsubscribeOnPolicyAccepted(token_);
    token_ = 0;
}

void SplashLoadingDummy::accepted() {
    token_ = 0;
    for (lq::GameObject& o : objsToActive)
        if (o) o.setActive(true);
}
