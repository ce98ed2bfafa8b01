/*
 * Asks the ads facade for a banner at once and for the MREC through a delayed call by name, then
 * takes the MREC away when disabled. The facade calls run inside one wrapper that turns exceptions
 * into warnings, so a failing ad call does not break the enabling or disabling of the screen.
 */
#include "game/adglue/Lacquer_ShowBigBanner.h"

#include <exception>

#include "game/levels/SceneNames.h"
#include "monetization/monetization_services.h"
#include "platform/log.h"
#include "platform/scenes.h"

namespace {
using monetization::MonetizationServices::Ads;
constexpr float kMrecDelay = 0.2f;

// Catches what derives from std::exception; anything else still reaches the caller.
template <class F>
void guarded(F f) {
    try {
        f();
    } catch (const std::exception& e) {
        lq::log::warning(std::string("BiggBanner: ") + e.what());
    }
}

bool keepsBannerHidden() {
    const std::string scene = lq::SceneManager::activeSceneName();
    return scene == SceneNames::kSpecialSelection || scene == SceneNames::kMatchingPlay ||
           scene == SceneNames::kFreeHand;
}
}  // namespace

void Lacquer_ShowBigBanner::describe(lq::TypeBuilder<Lacquer_ShowBigBanner>& t) {
    // The delayed call in onEnable names the method by this string, so the two must stay the same.
    t.handler("ShowMrec", &Lacquer_ShowBigBanner::ShowMrec);
}

void Lacquer_ShowBigBanner::onEnable() {
    guarded([] { Ads::showBanner(); });
    invoke("ShowMrec", kMrecDelay);
}

void Lacquer_ShowBigBanner::ShowMrec() {
    lq::log::info("BiggBanner: " + std::string(gameObject().name()));
    guarded([] { Ads::showMrec(monetization::BannerPosition::Top); });
}

void Lacquer_ShowBigBanner::onDisable() {
    lq::log::info("BiggBanner: " + std::string(gameObject().name()));
    guarded([] {
        if (!keepsBannerHidden()) Ads::showBanner();
        Ads::hideMrec();
    });
}
