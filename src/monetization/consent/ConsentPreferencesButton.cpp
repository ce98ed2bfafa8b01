/*
 * Shows the privacy-options entry only where it is required and opens the form on a tap.
 * OpenSettings() raises isLoading, and the form's completion lowers it, then either logs the error
 * or passes the stored consent on to the networks.
 */
#include "monetization/consent/ConsentPreferencesButton.h"

#include "monetization/consent/consent_manager.h"
#include "monetization/runtime/MobileToast.h"
#include "monetization/runtime/logger.h"
#include "platform/ref.h"

namespace monetization {

void ConsentPreferencesButton::describe(lq::TypeBuilder<ConsentPreferencesButton>& t) {
    t.field("buttonParent", &ConsentPreferencesButton::buttonParent)
        .handler("OpenSettings", &ConsentPreferencesButton::OpenSettings);
}

void ConsentPreferencesButton::start() {
    if (buttonParent) buttonParent.setActive(ConsentManager::UMP().privacyOptionsRequired());
}

void ConsentPreferencesButton::OpenSettings() {
    if (isLoading) return;
    isLoading = true;
    MobileToast::show("Loading Consent!", false);
    // The button may be gone (scene left) when the form closes.
    lq::Ref<ConsentPreferencesButton> self(this);
    ConsentManager::UMP().showPrivacyOptionsForm([self](const std::string& error) {
        // Lowered before the error check, so a failed attempt can be tapped again. The rest runs
        // even when the button is gone, so the new consent still reaches the networks.
        if (ConsentPreferencesButton* button = self.get()) button->isLoading = false;
        if (!error.empty()) {
            Message::logError(Tag::Consent, "Failed to show privacy options with error : " + error);
            return;
        }
        ConsentManager::updateConsentOnMainThread();
    });
}

}  // namespace monetization
