/*
 * Swaps ad formats around a loading overlay, with both handlers checking the active scene at the
 * moment they run.
 */
#include "game/levels/Lacquer_InGameLoadingScript.h"

#include "game/levels/SceneNames.h"
#include "monetization/monetization_services.h"
#include "platform/scenes.h"

namespace {
using monetization::MonetizationServices::Ads;
bool inSplash() { return lq::SceneManager::activeSceneName() == SceneNames::kSplash; }
}  // namespace

void Lacquer_InGameLoadingScript::describe(lq::TypeBuilder<Lacquer_InGameLoadingScript>&) {}

void Lacquer_InGameLoadingScript::onEnable() {
    if (inSplash()) return;
    Ads::showMrec(monetization::BannerPosition::Top);
    if (lq::SceneManager::activeSceneName() == SceneNames::kFreeHand) Ads::showBanner();
}

void Lacquer_InGameLoadingScript::onDisable() {
    if (!inSplash()) Ads::hideMrec();
    // Outside the test on purpose of the splash case: no MREC was shown there, but the banner is
    // still requested.
    Ads::showBanner();
}
