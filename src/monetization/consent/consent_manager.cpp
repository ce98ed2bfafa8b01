/*
 * Holds the one consent service and the list of network appliers, and passes stored consent from
 * the preferences to each applier. Both objects are function-local statics, built on first use.
 */
#include "monetization/consent/consent_manager.h"

#include "monetization/runtime/dispatcher.h"
#include "monetization/runtime/preferences.h"

namespace monetization {

AdmobConsentManagement& ConsentManager::UMP() {
    static AdmobConsentManagement ump;
    return ump;
}

const std::vector<std::unique_ptr<IConsentSettingsService>>& ConsentManager::consentServices() {
    static const std::vector<std::unique_ptr<IConsentSettingsService>> services = [] {
        std::vector<std::unique_ptr<IConsentSettingsService>> s;
        s.push_back(std::make_unique<FirebaseConsentSettings>());
        s.push_back(std::make_unique<ApplovinConsentSettings>());
        s.push_back(std::make_unique<AdjustConsentSettings>());
        return s;
    }();
    return services;
}

void ConsentManager::updateConsentOnMainThread() {
    ThreadDispatcher::enqueue([] {
        // The preferences are read when the queued pass runs, not when it is requested, so the
        // networks get the values current at that moment.
        const ConsentInfo info{MonetizationPreferences::ConsentEuropeanArea.get(),
                               MonetizationPreferences::PersonalizedAds.get()};
        // One snapshot serves the whole pass, so the appliers all see the same pair of facts.
        for (const auto& service : consentServices()) service->applySettings(info);
    });
}

}  // namespace monetization
