#pragma once
// Google's User Messaging Platform: consent information, the consent form and the
// privacy-options form.
//
// Implemented (stand-in, src/sdk/ump/): the consent-information update (answered after a
// short delay, as the stand-in's settings say: in the consent area or not, an error), can
// request ads, the form shown in the game as a panel the player answers (consent, manage
// options, do not consent), the privacy-options form, debug geography. An answer writes the
// IAB TCF values into the preferences store (platform/prefs.h): "IABTCF_gdprApplies"
// (integer 1/0), "IABTCF_PurposeConsents" (text of '0'/'1', purpose 1 first),
// "IABTCF_PurposeLegitimateInterests", "IABTCF_CmpSdkID", "IABTCF_PolicyVersion",
// "IABTCF_TCString". Every call is recorded (sdk/ump/ump_stand_in.h).
// Not implemented: the form's own look and languages of the real service.
//
// Contract
// - update() and the form calls must be called on the main thread (the form is drawn in
//   the game); canRequestAds and privacyOptionsRequirementStatus from any thread.
// - Completions run exactly once, on the SDK's own worker thread, unless the stand-in is
//   reset first. An error is passed as a FormError; none: success.
// - While a form is on screen the application has lost focus: components get
//   onApplicationFocus(false) when it appears and onApplicationFocus(true) when it goes.
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace lq::ump {

enum class DebugGeography { Disabled = 0, EEA = 1, Other = 2 };

struct ConsentDebugSettings {
    DebugGeography geography = DebugGeography::Disabled;
    std::vector<std::string> testDeviceHashedIds;
};

struct ConsentRequestParameters {
    bool tagForUnderAgeOfConsent = false;
    std::optional<ConsentDebugSettings> debugSettings;
};

struct FormError {
    int errorCode = 0;
    std::string message;
};

using Completion = std::function<void(std::optional<FormError>)>;

enum class PrivacyOptionsRequirementStatus { Unknown, NotRequired, Required };

class ConsentInformation {
public:
    static void update(const ConsentRequestParameters& parameters, Completion done);
    static bool canRequestAds();
    static PrivacyOptionsRequirementStatus privacyOptionsRequirementStatus();
};

class ConsentForm {
public:
    // Shows the form when the last update says consent is required and not yet given;
    // `done` when it was answered, or at once (success) when none was needed.
    static void loadAndShowConsentFormIfRequired(Completion done);
    static void showPrivacyOptionsForm(Completion done);
};

}  // namespace lq::ump
