/*
 * Schedules a single switch of the ad surfaces on each enabling, by the handler name registered in
 * describe(); disabling the component does not undo the switch.
 */
#include "game/adglue/Lacquer_HideBanners.h"

#include "monetization/monetization_services.h"

namespace {
using monetization::MonetizationServices::Ads;
constexpr float kDelay = 1;
}  // namespace

void Lacquer_HideBanners::describe(lq::TypeBuilder<Lacquer_HideBanners>& t) {
    t.handler("BannerOnly", &Lacquer_HideBanners::BannerOnly);
}

void Lacquer_HideBanners::onEnable() { invoke("BannerOnly", kDelay); }

void Lacquer_HideBanners::BannerOnly() {
    Ads::hideMrec();
    Ads::showBanner();
}
