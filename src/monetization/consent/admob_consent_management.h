#pragma once
// The consent flow over Google's User Messaging Platform: update the consent information,
// show the form when needed, read the two consent facts from the IAB TCF values, pause and
// mute the game while the form is up.
//
// Contract
// - Main thread only. The platform's answers arrive on its own thread and are moved to the
//   main thread (ThreadDispatcher) before anything here runs, since they touch the
//   preferences and the game clock; so completions run on the main thread.
// - Every outcome of initialize() ends in its completion with the outcome message
//   ("CanRequestAds", "Obtained Successfully", "UpdateError : ...", "ShowError : ...");
//   HasUserConsent is stored true after the caller's completion has run.
// - While the form is up (the application lost focus after the form was asked for) the
//   time scale is 0 (PauseTimeScale) and the audio listener paused (MuteAudioListener);
//   both are restored when the flow completes.
#include <functional>
#include <string>

#include "monetization/consent/consent_configuration.h"
#include "monetization/runtime/event.h"

namespace monetization {

using ConsentCompletion = std::function<void(const std::string& message)>;

class IUserMessagingPlatformService {
public:
    virtual ~IUserMessagingPlatformService() = default;
    virtual void initialize(const ConsentConfiguration& settings, ConsentCompletion onComplete) = 0;
    // onComplete(error message), or onComplete("") when the form closed without error.
    virtual void showPrivacyOptionsForm(ConsentCompletion onComplete) = 0;
    virtual bool privacyOptionsRequired() const = 0;
};

class AdmobConsentManagement : public IUserMessagingPlatformService {
public:
    ~AdmobConsentManagement() override;
    void initialize(const ConsentConfiguration& settings, ConsentCompletion onComplete) override;
    void showPrivacyOptionsForm(ConsentCompletion onComplete) override;
    bool privacyOptionsRequired() const override;

    // Reads "IABTCF_PurposeConsents" and "IABTCF_gdprApplies" and stores
    // ConsentEuropeanArea and PersonalizedAds.
    static void checkPurposeConsent();
    void freezeTimeScaleOnConsentShow(bool hasFocus);

    bool tryingToLoadAndShowConsent() const { return tryingToLoadAndShowConsent_; }

private:
    void complete(const std::string& message);
    void onUpdated(bool failed, const std::string& error);

    ConsentConfiguration consentSettings_;
    std::vector<ConsentCompletion> m_OnComplete;
    bool tryingToLoadAndShowConsent_ = false;
    float lastTimeScale_ = 1;
    Event<bool>::Token focusToken_ = 0;
    std::shared_ptr<AdmobConsentManagement*> self_ = std::make_shared<AdmobConsentManagement*>(this);
};

}  // namespace monetization
