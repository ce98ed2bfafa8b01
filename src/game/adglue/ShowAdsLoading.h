#pragma once
// The ad-loading overlay, and the in-game interstitial pattern its callers run: ask the
// game's gate, show the overlay, one second later hide it and ask for an interstitial.
//
// Contract
// - Start: the first overlay becomes `instance` and survives scene loads; a later one
//   leaves the first registered (and ends with its own scene).
// - Main thread only.
//
// Scene fields: "Loading" (object). Handlers: "Close_Loading".
#include <string>
#include <string_view>

#include "platform/component_type.h"
#include "platform/ref.h"

class ShowAdsLoading : public lq::Component {
public:
    static void describe(lq::TypeBuilder<ShowAdsLoading>& t);
    void start() override;

    // The live overlay, or empty.
    static inline lq::Ref<ShowAdsLoading> instance;

    // The pattern's delay between showing the overlay and the request, game seconds.
    static constexpr float kAdDelaySeconds = 1.0f;

    // First half of the pattern: false (nothing shown) when the game's gate
    // (Lacquer_GameManager::ShouldShowAd) is closed or there is no overlay; else shows
    // Loading and returns true. The caller then runs its step "ShowInterstitial_Coroutine"
    // kAdDelaySeconds later, which calls finishInGameAd. A caller whose scene ends during
    // the wait never runs it: the overlay stays up until the next pattern or Close_Loading.
    static bool beginInGameAd();
    // Second half: logs "1", hides Loading (when there still is an overlay), logs "2", and
    // asks the ads facade for an interstitial under `placement`, without a callback.
    static void finishInGameAd(std::string_view placement);

    // Hides Loading when set.
    void Close_Loading();

    lq::GameObject Loading;
};
