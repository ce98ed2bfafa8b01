/*
 * Turns the consent form's buttons, or a timer, into a text of eleven '0'/'1' marks that
 * answerForm stores as the player's choice. start has to run first, since it sizes chosen_ to the
 * switches; TogglePurpose then flips an entry and showSwitch redraws it, and ConfirmChoices
 * expands the entries through kGroups. The page buttons only swap the active page, so choices
 * survive going back and forth.
 */
#include "sdk/ump/UmpConsentForm.h"

#include <array>
#include <initializer_list>

#include "platform/time.h"
#include "platform/ui.h"
#include "sdk/ump/ump_stand_in.h"

namespace lq::ump {
namespace {

// The TCF purposes behind each switch of the manage page, in its order.
const std::array<std::initializer_list<int>, 4> kGroups{{
    {1},             // store and access information on the device
    {2, 3, 4},       // personalised advertising
    {5, 6, 11},      // personalised content
    {7, 8, 9, 10},   // measurement and product improvement
}};

constexpr Color kOn{0.94f, 0.42f, 0.60f, 1};
constexpr Color kOff{0.80f, 0.78f, 0.82f, 1};
constexpr float kKnobTravel = 22;

// Expands switch choices to purpose marks: with groups 0 and 2 on, purposes 1, 5, 6 and 11 are
// set, which gives "10001100001". A group without an entry in `chosen` stays '0'.
std::string purposesOf(const std::vector<bool>& chosen) {
    std::string purposes(kPurposeCount, '0');
    for (size_t g = 0; g < kGroups.size(); ++g)
        if (g < chosen.size() && chosen[g])
            for (int p : kGroups[g]) purposes[static_cast<size_t>(p - 1)] = '1';
    return purposes;
}

}  // namespace

void UmpConsentForm::describe(TypeBuilder<UmpConsentForm>& t) {
    t.field("mainPage", &UmpConsentForm::mainPage)
        .field("managePage", &UmpConsentForm::managePage)
        .field("switches", &UmpConsentForm::switches)
        .handler("Consent", &UmpConsentForm::Consent)
        .handler("DoNotConsent", &UmpConsentForm::DoNotConsent)
        .handler("ManageOptions", &UmpConsentForm::ManageOptions)
        .handler("Back", &UmpConsentForm::Back)
        .handler("TogglePurpose", &UmpConsentForm::TogglePurpose)
        .handler("ConfirmChoices", &UmpConsentForm::ConfirmChoices);
}

void UmpConsentForm::start() {
    chosen_.assign(switches.size(), false);
    for (size_t g = 0; g < switches.size(); ++g) showSwitch(g);
}

void UmpConsentForm::update() {
    const UmpBehaviour& b = umpBehaviour();
    if (b.autoAnswer == Answer::None) return;
    // Unscaled time, so the answer still comes while the game's clock is paused.
    shownFor_ += Time::unscaledDeltaTime();
    if (shownFor_ < b.autoAnswerAfter) return;
    // answerForm ignores calls once the form is down, so a further update after the answer changes
    // nothing.
    if (b.autoAnswer == Answer::Consent) Consent();
    else DoNotConsent();
}

void UmpConsentForm::Consent() { answerForm("consent", std::string(kPurposeCount, '1')); }
void UmpConsentForm::DoNotConsent() { answerForm("doNotConsent", std::string(kPurposeCount, '0')); }
void UmpConsentForm::ConfirmChoices() { answerForm("manage", purposesOf(chosen_)); }

void UmpConsentForm::ManageOptions() {
    if (mainPage) mainPage.setActive(false);
    if (managePage) managePage.setActive(true);
}

void UmpConsentForm::Back() {
    if (managePage) managePage.setActive(false);
    if (mainPage) mainPage.setActive(true);
}

void UmpConsentForm::TogglePurpose(int group) {
    // chosen_ is empty until start has run, so an earlier press is dropped here too.
    if (group < 0 || static_cast<size_t>(group) >= chosen_.size()) return;
    chosen_[static_cast<size_t>(group)] = !chosen_[static_cast<size_t>(group)];
    showSwitch(static_cast<size_t>(group));
}

void UmpConsentForm::showSwitch(size_t group) {
    GameObject track = switches[group];
    if (!track) return;
    const bool on = chosen_[group];
    if (auto* image = track.getComponent<Image>()) image->color = on ? kOn : kOff;
    if (Transform knob = track.transform().find("Knob")) knob.setAnchoredPosition({on ? kKnobTravel : -kKnobTravel, 0});
}

}  // namespace lq::ump
