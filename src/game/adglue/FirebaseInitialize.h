#pragma once
// The game's remote settings: registers the game's keys and defaults (AdConstants.h) with the
// remote configuration when the runtime starts, and after each activated fetch copies the
// values into AdConstants and re-arms the pacing table.
//
// Contract
// - Awake (before the runtime's start-up, which runs once the first scene's objects are
//   enabled): the first one becomes Instance, survives scene loads and hands SetDefValue and
//   GetRemoteData to the runtime's start-up; a later copy destroys its own object.
// - GetRemoteData(): reads every key in the table's order as its type; a key the remote
//   configuration lacks reads its default. Out-of-range values get the registered default
//   with one warning each: a negative interstitial delay, an idle threshold below 1 s, a
//   negative revenue threshold. Then SetInterstitialDelayForAllGame and
//   ExtendInterstitialTimeForAll on the pacing table (when there is one); then, unless this
//   is the first read on the device (isFirstLaunch), asks for an app-open ad as soon as one
//   loads.
// - isFirstLaunch(): true when "FirstLaunchFirebase" does not exist, and then creates it (1).
// - Main thread only.
#include "platform/component_type.h"
#include "platform/ref.h"

class FirebaseInitialize : public lq::Component {
public:
    static void describe(lq::TypeBuilder<FirebaseInitialize>& t);
    void awake() override;
    void onDestroy() override;

    static inline lq::Ref<FirebaseInitialize> Instance;

    static void SetDefValue();
    static void GetRemoteData();
    static bool isFirstLaunch();
};
