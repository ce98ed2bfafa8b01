#pragma once
// Settings of the User Messaging Platform stand-in, and its answers for the consent form.
//
// The device is in the consent area (EEA) unless the settings say not; a request's debug
// geography overrides that. The consent is "obtained" once the IAB values hold a TC string
// from an earlier answer (so an app killed while the form was up is asked again).
//
// The "ump" section of the stand-ins' settings file; its records are listed in docs/sdk.md.
//
// Contract
// - Main thread only, as the form calls (platform/sdk/ump.h).
// - setUmpBehaviour changes how later calls behave; a form on screen stays.
// - resetUmp drops pending completions (waiting for a running one to end), closes a form on
//   screen without answering it, forgets the last update, then applies the settings.
#include <chrono>
#include <string>

#include "platform/sdk/ump.h"

namespace lq::sdk {
class SettingsReader;
}

namespace lq::ump {

enum class Answer { None, Consent, DoNotConsent };

struct UmpBehaviour {
    bool inConsentArea = true;
    std::chrono::milliseconds updateDelay{300};
    std::string updateError;  // non-empty: every update fails with it
    std::string formError;    // non-empty: every form fails to show with it
    // Headless runs: answer the form by itself `autoAnswerAfter` real seconds after it
    // appears. None: the player answers.
    Answer autoAnswer = Answer::None;
    double autoAnswerAfter = 0.5;
};

void resetUmp(const UmpBehaviour& behaviour = {});
void setUmpBehaviour(const UmpBehaviour& behaviour);
// "inConsentArea", "updateDelay", "updateError", "formError", "autoAnswer" (none, consent,
// doNotConsent), "autoAnswerAfter".
void readUmpSettings(sdk::SettingsReader& reader, UmpBehaviour& behaviour);
const UmpBehaviour& umpBehaviour();

// The form's choice, by its buttons: every purpose, none, or those `purposes` (TCF purpose
// numbers 1..11) in a text of '0'/'1', purpose 1 first. Writes the IAB values, closes the
// form and completes the pending call.
void answerForm(const std::string& choice, const std::string& purposeConsents);
bool formOnScreen();

inline constexpr int kPurposeCount = 11;

}  // namespace lq::ump
