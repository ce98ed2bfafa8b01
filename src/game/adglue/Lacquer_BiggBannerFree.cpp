/*
 * Exposes the ads facade's MREC hiding as a named handler, so the scene can trigger it.
 */
#include "game/adglue/Lacquer_BiggBannerFree.h"

#include "monetization/monetization_services.h"

void Lacquer_BiggBannerFree::describe(lq::TypeBuilder<Lacquer_BiggBannerFree>& t) {
    t.handler("Hide_MRECT", &Lacquer_BiggBannerFree::Hide_MRECT);
}

void Lacquer_BiggBannerFree::Hide_MRECT() { monetization::MonetizationServices::Ads::hideMrec(); }
