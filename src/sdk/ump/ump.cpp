// User Messaging Platform stand-in: consent information from its settings, the form drawn in
// the game (UmpConsentForm), the IAB TCF values written into the preferences store.
#include <mutex>

#include "engine/Engine.h"
#include "engine/core/World.h"
#include "platform/device.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/resources.h"
#include "sdk/common/records.h"
#include "sdk/common/settings.h"
#include "sdk/common/worker.h"
#include "sdk/ump/ump_stand_in.h"

namespace lq::ump {
namespace {

constexpr const char* kSdk = "ump";
constexpr const char* kFormPrefab = "SDK/UMP/ConsentForm";

enum class ConsentStatus { Unknown, Required, NotRequired, Obtained };

struct State {
    std::mutex mutex;  // guards status and inArea, read from any thread
    UmpBehaviour behaviour;
    ConsentStatus status = ConsentStatus::Unknown;
    bool inArea = false;
    bool formUp = false;   // main thread, as the two below
    GameObject form;
    Completion formDone;
    sdk::Worker worker;    // last: destroyed first, its jobs use the members above
};

State& state() {
    static State s;
    return s;
}

const char* statusName(ConsentStatus status) {
    // In the order of ConsentStatus, whose value is the index; a new status needs its name at the
    // same place.
    constexpr const char* kNames[] = {"Unknown", "Required", "NotRequired", "Obtained"};
    return kNames[static_cast<int>(status)];
}

// The form's completion, on the SDK's thread.
void complete(Completion done, std::optional<FormError> error) {
    // Posted even with no delay, so `done` runs on the worker's thread and not inside the caller's
    // own call. The record is written first and so precedes whatever `done` records.
    state().worker.post(std::chrono::milliseconds(0), [done = std::move(done), error] {
        sdk::RecordFields fields = sdk::RecordFields::object();
        if (error) fields["error"] = error->message;
        sdk::recordCallback(kSdk, "formDismissed", fields);
        if (done) done(error);
    });
}

std::string geographyName(DebugGeography g) {
    switch (g) {
        case DebugGeography::EEA: return "EEA";
        case DebugGeography::Other: return "Other";
        default: return "Disabled";
    }
}

// The request's debug geography wins over the device setting: Other on a device in the area gives
// false, EEA on one outside gives true. Disabled counts the same as no debug settings.
bool areaOf(const ConsentRequestParameters& p, bool deviceInArea) {
    if (!p.debugSettings || p.debugSettings->geography == DebugGeography::Disabled) return deviceInArea;
    return p.debugSettings->geography == DebugGeography::EEA;
}

void setFocus(bool focused) {
    if (engine::hasEngine()) engine::current().world().broadcastFocus(focused);
}

// A TC string of our own make: the choice it encodes, readable in the records.
std::string tcString(const std::string& purposes) { return "CQ" + purposes + "AAAA.LQ"; }

// Outside the area only the first three values are written. Purposes and TC string from an earlier
// answer stay in the store, so a later update inside the area finds the key and reports Obtained.
void writeIab(bool gdprApplies, const std::string& purposes) {
    PlayerPrefs::setInt("IABTCF_gdprApplies", gdprApplies ? 1 : 0);
    PlayerPrefs::setInt("IABTCF_CmpSdkID", 300);
    PlayerPrefs::setInt("IABTCF_PolicyVersion", 4);
    if (!gdprApplies) return;
    PlayerPrefs::setString("IABTCF_PurposeConsents", purposes);
    PlayerPrefs::setString("IABTCF_PurposeLegitimateInterests", std::string(kPurposeCount, '0'));
    PlayerPrefs::setString("IABTCF_TCString", tcString(purposes));
}

// Puts the form up and keeps `done` until answerForm completes it; a failure completes at once
// with its error. The configured error is checked before anything else, so it is reported even
// while a form is up.
void showForm(const char* kind, Completion done) {
    State& s = state();
    if (!s.behaviour.formError.empty()) {
        complete(std::move(done), FormError{2, s.behaviour.formError});
        return;
    }
    if (s.formUp) {  // one form at a time: the second asker is told so
        complete(std::move(done), FormError{3, "Consent form is already being shown."});
        return;
    }
    GameObject prefab = Resources::loadPrefab(kFormPrefab);
    if (!prefab) {
        complete(std::move(done), FormError{1, "Consent form could not be loaded."});
        return;
    }
    s.form = GameObject::instantiate(prefab);
    s.formUp = true;
    // The form has to outlive a scene change: if it went with its scene, formUp would stay true
    // with nothing left to answer, and later askers would get error 3.
    GameObject::dontDestroyOnLoad(s.form);
    s.formDone = std::move(done);
    sdk::recordCallback(kSdk, "formShown", {{"kind", kind}});
    // The game loses focus as it would under a native dialog; answerForm gives it back.
    setFocus(false);
}

}  // namespace

// Works out the result at the time of the call, but publishes the status and calls `done` on the
// worker after updateDelay. Until then canRequestAds answers from the previous status.
void ConsentInformation::update(const ConsentRequestParameters& p, Completion done) {
    State& s = state();
    sdk::RecordFields fields = {{"underAgeOfConsent", p.tagForUnderAgeOfConsent}};
    fields["debugGeography"] = geographyName(p.debugSettings ? p.debugSettings->geography : DebugGeography::Disabled);
    fields["testDevices"] = p.debugSettings ? p.debugSettings->testDeviceHashedIds : std::vector<std::string>{};
    sdk::recordCall(kSdk, "update", fields);
    std::optional<FormError> error;
    if (!s.behaviour.updateError.empty()) error = FormError{1, s.behaviour.updateError};
    else if (Application::internetReachability() == NetworkReachability::NotReachable)
        error = FormError{2, "Error making request."};
    ConsentStatus status = ConsentStatus::Unknown;
    if (!error) {
        const bool inArea = areaOf(p, s.behaviour.inConsentArea);
        // In the area, a stored TC string means an earlier answer: a first launch gets Required,
        // the next one after answering gets Obtained.
        status = !inArea ? ConsentStatus::NotRequired
                 : PlayerPrefs::hasKey("IABTCF_TCString") ? ConsentStatus::Obtained
                                                          : ConsentStatus::Required;
        if (!inArea) writeIab(false, "");
        std::lock_guard lock(s.mutex);
        s.inArea = inArea;
    }
    s.worker.post(s.behaviour.updateDelay, [status, error, done = std::move(done)] {
        sdk::RecordFields updated = {{"status", statusName(status)}};
        if (error) updated["error"] = error->message;
        sdk::recordCallback(kSdk, "update", updated);
        {
            // This block ends before `done` is called because the mutex is not recursive: a
            // callback that asks canRequestAds would otherwise lock it twice on one thread.
            State& st = state();
            std::lock_guard lock(st.mutex);
            // A failed update keeps the earlier status, so consent already obtained still allows
            // ads when the network is gone.
            if (!error) st.status = status;
        }
        if (done) done(error);
    });
}

bool ConsentInformation::canRequestAds() {
    State& s = state();
    std::lock_guard lock(s.mutex);
    return s.status == ConsentStatus::NotRequired || s.status == ConsentStatus::Obtained;
}

PrivacyOptionsRequirementStatus ConsentInformation::privacyOptionsRequirementStatus() {
    State& s = state();
    std::lock_guard lock(s.mutex);
    // Checked first, as inArea is set before the status is published and says nothing by itself
    // until an update has succeeded.
    if (s.status == ConsentStatus::Unknown) return PrivacyOptionsRequirementStatus::Unknown;
    // Depends on the area and not on the answer, so a player who has already consented can still
    // reopen the form.
    return s.inArea ? PrivacyOptionsRequirementStatus::Required : PrivacyOptionsRequirementStatus::NotRequired;
}

void ConsentForm::loadAndShowConsentFormIfRequired(Completion done) {
    sdk::recordCall(kSdk, "loadAndShowConsentFormIfRequired");
    bool required;
    {
        State& s = state();
        std::lock_guard lock(s.mutex);
        // Copied out under the lock, which is released before the form is shown or the call
        // completed.
        required = s.status == ConsentStatus::Required;
    }
    // Unknown lands here as well: without a successful update no form appears and `done` gets no
    // error.
    if (!required) return complete(std::move(done), std::nullopt);
    showForm("consent", std::move(done));
}

void ConsentForm::showPrivacyOptionsForm(Completion done) {
    sdk::recordCall(kSdk, "showPrivacyOptionsForm");
    // Before the first successful update the requirement is Unknown, which also ends in error 4.
    if (ConsentInformation::privacyOptionsRequirementStatus() != PrivacyOptionsRequirementStatus::Required)
        return complete(std::move(done), FormError{4, "Privacy options form is not required."});
    showForm("privacyOptions", std::move(done));
}

void answerForm(const std::string& choice, const std::string& purposeConsents) {
    State& s = state();
    // Makes the first answer the one that counts: a second press, or the timer after a press,
    // finds formUp false and leaves the stored values alone.
    if (!s.formUp) return;
    // The values and the status are set before the completion is posted, so `done` already finds
    // the new consent in both.
    writeIab(true, purposeConsents);
    sdk::recordCallback(kSdk, "formAnswered", {{"choice", choice}, {"purposeConsents", purposeConsents}});
    {
        std::lock_guard lock(s.mutex);
        s.status = ConsentStatus::Obtained;
    }
    GameObject::destroy(s.form);
    s.form = {};
    s.formUp = false;
    setFocus(true);
    complete(std::move(s.formDone), std::nullopt);
    // A moved-from callback is not certain to be empty, so it is cleared by hand.
    s.formDone = nullptr;
}

bool formOnScreen() { return state().formUp; }

const UmpBehaviour& umpBehaviour() { return state().behaviour; }

void setUmpBehaviour(const UmpBehaviour& behaviour) {
    State& s = state();
    std::lock_guard lock(s.mutex);
    s.behaviour = behaviour;
}

void readUmpSettings(sdk::SettingsReader& r, UmpBehaviour& b) {
    r.read("inConsentArea", b.inConsentArea);
    r.seconds("updateDelay", b.updateDelay);
    r.read("updateError", b.updateError);
    r.read("formError", b.formError);
    // The names stand in the order of Answer's values; keep the two in step.
    r.choice("autoAnswer", b.autoAnswer, {"none", "consent", "doNotConsent"});
    r.read("autoAnswerAfter", b.autoAnswerAfter);
}

void resetUmp(const UmpBehaviour& behaviour) {
    State& s = state();
    // Before the mutex is taken: cancelAll waits for a running job, and an update job needs that
    // mutex to publish its status, so waiting with it held would never end.
    s.worker.cancelAll();
    // Without an engine there is no world to remove the form from, so only the handle is dropped.
    if (s.formUp && engine::hasEngine()) GameObject::destroy(s.form);
    s.form = {};
    s.formUp = false;
    // Dropped without being called: the asker of a form closed this way hears nothing.
    s.formDone = nullptr;
    std::lock_guard lock(s.mutex);
    s.behaviour = behaviour;
    s.status = ConsentStatus::Unknown;
    s.inArea = false;
}

}  // namespace lq::ump
