#pragma once
// The consent appliers: each hands the two consent facts to one network.
//
// Contract: applySettings on the main thread (ConsentManager reaches them through the
// dispatcher).
//   Firebase  refuses with one warning while Firebase analytics is not up; else the ad
//             storage, ad user data and ad personalisation consent = granted when
//             personalised, else denied ("Consent status is Granted|Denied").
//   AppLovin  skipped when remote DisableMaxOn2GBDevices holds and the device has at most
//             2048 MB (MAX does not run there); else do-not-sell = not personalised and
//             has-user-consent = personalised ("DoNotSell : ...", "HasUserConsent : ...").
//   Adjust    one partner sharing record for "google_dma": eea, ad_personalization,
//             ad_user_data as "1"/"0" ("Consent Applied").
#include "monetization/consent/consent_configuration.h"

namespace monetization {

class IConsentSettingsService {
public:
    virtual ~IConsentSettingsService() = default;
    virtual void applySettings(const ConsentInfo& consentInfo) = 0;
};

class FirebaseConsentSettings : public IConsentSettingsService {
public:
    void applySettings(const ConsentInfo& consentInfo) override;
};

class ApplovinConsentSettings : public IConsentSettingsService {
public:
    void applySettings(const ConsentInfo& consentInfo) override;
};

class AdjustConsentSettings : public IConsentSettingsService {
public:
    void applySettings(const ConsentInfo& consentInfo) override;
};

}  // namespace monetization
