/*
 * Runs the consent flow of the User Messaging Platform and stores its result in the preferences.
 * initialize() queues the completions, listens for focus changes and requests an update;
 * onUpdated() then finishes or asks for the form, and each outcome ends in complete(), which runs
 * the queued completions in order. Platform answers pass through onMain, which moves them to the
 * main thread and drops them once the manager is destroyed. A focus loss while the form is awaited
 * freezes the game and queues the step that restores it.
 */
#include "monetization/consent/admob_consent_management.h"

#include <charconv>
#include <memory>

#include "monetization/runtime/MonetizationRunner.h"
#include "monetization/runtime/dispatcher.h"
#include "monetization/runtime/logger.h"
#include "monetization/runtime/preferences.h"
#include "platform/audio.h"
#include "platform/prefs.h"
#include "platform/sdk/ump.h"
#include "platform/time.h"

namespace monetization {
namespace {

// Without debugging the parameters keep their defaults, so the configured geography and test
// devices have no effect.
lq::ump::ConsentRequestParameters getRequestParameters(const ConsentConfiguration& c, bool debugConsent) {
    lq::ump::ConsentRequestParameters p;
    if (!debugConsent) return p;
    p.tagForUnderAgeOfConsent = false;
    lq::ump::ConsentDebugSettings debug;
    using G = ConsentConfiguration::DebugGeography;
    debug.geography = c.Geography == G::GDPR    ? lq::ump::DebugGeography::EEA
                      : c.Geography == G::Other ? lq::ump::DebugGeography::Other
                                                : lq::ump::DebugGeography::Disabled;
    debug.testDeviceHashedIds = c.DeviceIds;
    p.debugSettings = debug;
    return p;
}

// The platform's answer, moved to the main thread while the manager lives.
lq::ump::Completion onMain(const std::shared_ptr<AdmobConsentManagement*>& self,
                           std::function<void(AdmobConsentManagement&, const std::optional<lq::ump::FormError>&)> then) {
    // The manager is not owned by a shared_ptr, so it keeps a shared holder of its own address.
    // The holder goes with the manager, after which lock() fails and a late answer is ignored.
    std::weak_ptr<AdmobConsentManagement*> weak = self;
    return [weak, then](std::optional<lq::ump::FormError> error) {
        ThreadDispatcher::enqueue([weak, then, error] {
            if (auto alive = weak.lock()) then(**alive, error);
        });
    };
}

}  // namespace

AdmobConsentManagement::~AdmobConsentManagement() { MonetizationRunner::OnAppFocus.unsubscribe(focusToken_); }

void AdmobConsentManagement::initialize(const ConsentConfiguration& settings, ConsentCompletion onComplete) {
    consentSettings_ = settings;
    // Order matters: the caller's completion runs first, then HasUserConsent is stored, whatever
    // the outcome message says.
    m_OnComplete = {std::move(onComplete), [](const std::string&) { MonetizationPreferences::HasUserConsent.set(true); }};
    // Dropping the earlier subscription keeps a repeated initialize() from leaving two focus
    // handlers active.
    MonetizationRunner::OnAppFocus.unsubscribe(focusToken_);
    std::weak_ptr<AdmobConsentManagement*> weak = self_;
    focusToken_ = MonetizationRunner::OnAppFocus.subscribe([weak](bool focus) {
        if (auto alive = weak.lock()) (*alive)->freezeTimeScaleOnConsentShow(focus);
    });
    const bool debug = settings.Geography != ConsentConfiguration::DebugGeography::Disabled;
    lq::ump::ConsentInformation::update(getRequestParameters(settings, debug),
                                        onMain(self_, [](AdmobConsentManagement& m, const auto& error) {
                                            m.onUpdated(error.has_value(), error ? error->message : "");
                                        }));
}

void AdmobConsentManagement::onUpdated(bool failed, const std::string& error) {
    if (failed) return complete("UpdateError : " + error);
    // Ads may already be requested, so no form is asked for, and the stored consent facts are left
    // as they are.
    if (lq::ump::ConsentInformation::canRequestAds()) return complete("CanRequestAds");
    Message::log(Tag::Consent, "Trying to load and show consent form.");
    // Raised before the form is requested, so that the focus loss it causes is recognised as the
    // form showing.
    tryingToLoadAndShowConsent_ = true;
    lq::ump::ConsentForm::loadAndShowConsentFormIfRequired(
        onMain(self_, [](AdmobConsentManagement& m, const auto& formError) {
            // On an error the purpose values are not read, and the earlier stored facts remain.
            if (formError) return m.complete("ShowError : " + formError->message);
            checkPurposeConsent();
            m.complete("Obtained Successfully");
        }));
}

void AdmobConsentManagement::complete(const std::string& message) {
    tryingToLoadAndShowConsent_ = false;  // a form that never showed must not freeze a later focus loss
    // The list is emptied before any handler runs, so a handler that starts the flow again can
    // queue new completions without disturbing this loop.
    const std::vector<ConsentCompletion> handlers = std::move(m_OnComplete);
    m_OnComplete.clear();
    for (const ConsentCompletion& handler : handlers)
        if (handler) handler(message);
}

// Works apart from the queued completions and the form flag, so opening the form this way does not
// by itself freeze the game.
void AdmobConsentManagement::showPrivacyOptionsForm(ConsentCompletion onComplete) {
    lq::ump::ConsentForm::showPrivacyOptionsForm(
        onMain(self_, [onComplete](AdmobConsentManagement&, const auto& error) {
            if (!error) checkPurposeConsent();
            if (onComplete) onComplete(error ? error->message : "");
        }));
}

bool AdmobConsentManagement::privacyOptionsRequired() const {
    return lq::ump::ConsentInformation::privacyOptionsRequirementStatus() ==
           lq::ump::PrivacyOptionsRequirementStatus::Required;
}

void AdmobConsentManagement::checkPurposeConsent() {
    // The consent service writes these; wrong kinds read as absent ("" and 0).
    const std::string purposes = lq::PlayerPrefs::getString("IABTCF_PurposeConsents");
    const int gdprApplies = lq::PlayerPrefs::getInt("IABTCF_gdprApplies");
    Message::log(Tag::Consent, "PurposeConsents = " + purposes + ", gdprApplies = " + std::to_string(gdprApplies));
    MonetizationPreferences::ConsentEuropeanArea.set(gdprApplies == 1);
    // The highest index read below is 9, so a shorter text, including an absent one, counts as not
    // personalised.
    if (purposes.size() < 10) {
        MonetizationPreferences::PersonalizedAds.set(false);
        return;
    }
    std::string picked;
    // Index i holds purpose i + 1. "1111001011" picks "1111111" and allows personalised ads;
    // "1111001010" lacks purpose 10, picks "1111110" and does not.
    for (size_t i : {0, 1, 2, 3, 6, 8, 9}) picked += purposes[i];  // TCF purposes 1-4, 7, 9, 10
    MonetizationPreferences::PersonalizedAds.set(picked == "1111111");
}

void AdmobConsentManagement::freezeTimeScaleOnConsentShow(bool hasFocus) {
    if (!tryingToLoadAndShowConsent_ || hasFocus) return;
    // Lowered at the first focus loss, so a second one cannot record the frozen scale 0 as the
    // value to restore.
    tryingToLoadAndShowConsent_ = false;
    lastTimeScale_ = lq::Time::timeScale();
    if (consentSettings_.PauseTimeScale) lq::Time::setTimeScale(0);
    lq::AudioListener::setPause(consentSettings_.MuteAudioListener);
    Message::log(Tag::AppCycle, "TimeScale : 0");
    // Queued behind the completions from initialize(), so those still run with the game frozen and
    // the clock and sound come back last.
    m_OnComplete.push_back([this](const std::string&) {
        lq::Time::setTimeScale(lastTimeScale_);
        lq::AudioListener::setPause(false);
        char text[32];
        const auto end = std::to_chars(text, text + sizeof text, lastTimeScale_).ptr;
        Message::log(Tag::AppCycle, "TimeScale : " + std::string(text, end));
    });
}

}  // namespace monetization
