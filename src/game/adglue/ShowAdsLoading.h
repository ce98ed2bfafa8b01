#pragma once
// The ad-loading overlay, and the in-game interstitial pattern its callers run: ask the
// game's gate, show the overlay, one second later hide it and ask for an interstitial.
//
// First, minimal version: registration as `instance` when it starts (a later one leaves the
// first registered) and the pattern's two halves. Not implemented yet: surviving scene loads
// (the scenes that have one keep it), Close_Loading.
//
// Scene fields: "Loading" (object). Main thread only.
#include <string>

#include "platform/component_type.h"
#include "platform/ref.h"

class ShowAdsLoading : public lq::Component {
public:
    static void describe(lq::TypeBuilder<ShowAdsLoading>& t);
    void start() override;

    // The live overlay, or empty.
    static inline lq::Ref<ShowAdsLoading> instance;

    // First half of the pattern: false (nothing shown) when the game's gate
    // (Lacquer_GameManager::ShouldShowAd) is closed or there is no overlay; else shows
    // Loading and returns true. The caller then runs its step "ShowInterstitial_Coroutine"
    // one second later, which calls finishInGameAd.
    static bool beginInGameAd();
    // Second half: logs "1", hides Loading (when there still is an overlay), logs "2", and
    // asks the ads facade for an interstitial under `placement`, without a callback.
    static void finishInGameAd(const std::string& placement);

    lq::GameObject Loading;
};
