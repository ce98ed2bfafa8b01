#pragma once
// The runtime's start at launch, in a fixed order with two gates:
//   before the first scene   activate(): launch counted, AppMetrica activated
//   after the first scene    onGameInitialized(): with AutoInitialize, initialize():
//                            host object, screen kept awake, remote defaults, privacy panel
//   policy accepted (once per install) and the device online (tested every real second)
//                            analytics at once, ads 1 s later, consent 2 s later (real time)
//
// Contract
// - Main thread only. initialize() returns the exception that ended its synchronous steps,
//   or null; it is not logged.
// - The sequence after acceptance runs once per process, however often acceptance is told.
// - The game's remote settings (the first scene's component) register through
//   setGameRemoteSettings before initialize(); without one, the game's defaults and values
//   are skipped with one warning.
#include <exception>
#include <functional>

namespace monetization {

class MonetizationInitializeOnLoad {
public:
    static constexpr const char* kVersion = "5.0.1";

    // What the start-up needs of the game's remote-settings component.
    struct GameRemoteSettings {
        std::function<void()> SetDefValue;    // adds the game's defaults
        std::function<void()> GetRemoteData;  // reads the game's values after a fetch
    };
    static void setGameRemoteSettings(GameRemoteSettings settings);

    static void activate();
    static void onGameInitialized();
    static std::exception_ptr initialize();
    static void loadPrivacyPolicyPanel();
    static void visitPrivacyPolicy();
    static void visitTermsofUse();

    // The steps, public for the start-up's tests.
    static void onAccepted();
    static void initAds();
    static void gatherConsent();
    static void setDefaultRemoteValues();
    // Forgets that the sequence after acceptance ran (tests).
    static void reset();
};

}  // namespace monetization
