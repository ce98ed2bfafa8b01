#pragma once
// The consent flow's static entry: the consent service (UMP) and the three appliers that
// hand the stored consent to Firebase, AppLovin MAX and Adjust, in that order.
//
// Contract
// - updateConsentOnMainThread() from any thread: queues, on the main thread, one pass that
//   reads ConsentEuropeanArea and PersonalizedAds and applies them to every network.
// - UMP() on the main thread; created on first use, kept for the process.
#include <memory>
#include <vector>

#include "monetization/consent/admob_consent_management.h"
#include "monetization/consent/consent_settings.h"

namespace monetization {

class ConsentManager {
public:
    static AdmobConsentManagement& UMP();
    static void updateConsentOnMainThread();
    static const std::vector<std::unique_ptr<IConsentSettingsService>>& consentServices();
};

}  // namespace monetization
