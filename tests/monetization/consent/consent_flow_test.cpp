// The consent flow over the UMP stand-in: the two consent facts from the IAB values, the
// flow's outcomes, the pause while the form is up, and the appliers.
#include "monetization/analytics/firebase_analytics_network.h"
#include "monetization/consent/ConsentPreferencesButton.h"
#include "monetization/consent/consent_manager.h"
#include "sdk/ump/UmpConsentForm.h"
#include "monetization/runtime/MonetizationRunner.h"
#include "monetization/runtime/preferences.h"
#include "monetization/runtime_fixture.h"
#include "platform/audio.h"
#include "platform/prefs.h"
#include "sdk/ump/ump_stand_in.h"

namespace monetization::test {
namespace {

using MonetizationPreferences::ConsentEuropeanArea;
using MonetizationPreferences::HasUserConsent;
using MonetizationPreferences::PersonalizedAds;

using ConsentFacts = RuntimeFixture;

// Each row stores a purpose string and the GDPR flag, runs checkPurposeConsent and reads both
// facts back. They are independent: the second row is personalised outside the area, the third is
// the reverse. The string must have at least ten characters, so nine ones count as a refusal while
// eleven pass.
TEST_F(ConsentFacts, ThePurposeStringAndGdprFlagGiveTheTwoFacts) {
    const struct {
        const char* purposes;
        int gdprApplies;
        bool personalized, area;
    } cases[] = {
        {"1111111111", 1, true, true},
        {"1111101111", 0, true, false},  // purpose 6 is not among those asked
        {"1111110111", 1, false, true},  // purpose 7 refused
        {"111111111", 1, false, true},   // nine characters: too short
        {"11111111111", 1, true, true},
        {"", 1, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.purposes);
        lq::PlayerPrefs::setString("IABTCF_PurposeConsents", c.purposes);
        lq::PlayerPrefs::setInt("IABTCF_gdprApplies", c.gdprApplies);
        // Starts from the opposite of the expected value, so a check that left the stored fact
        // alone would fail in every row.
        PersonalizedAds.set(!c.personalized);
        AdmobConsentManagement::checkPurposeConsent();
        EXPECT_EQ(PersonalizedAds.get(), c.personalized);
        EXPECT_EQ(ConsentEuropeanArea.get(), c.area);
    }
}

TEST_F(ConsentFacts, IabValuesOfTheWrongKindReadAsAbsent) {
    // The kinds are swapped: a number under the string key, text under the number key. 1111111111
    // fits a 32-bit int and has the ten digits of a full consent, so turning it into text would
    // wrongly give personalised ads.
    lq::PlayerPrefs::setInt("IABTCF_PurposeConsents", 1111111111);
    lq::PlayerPrefs::setString("IABTCF_gdprApplies", "1");
    // Both facts start as true, so the two false results below must have been written by the
    // check.
    PersonalizedAds.set(true);
    ConsentEuropeanArea.set(true);
    AdmobConsentManagement::checkPurposeConsent();
    EXPECT_FALSE(PersonalizedAds.get());
    EXPECT_FALSE(ConsentEuropeanArea.get());
}

// RuntimeFixture's constructor runs first, so the engine has its scene open before the runner is
// created here. Outcomes then arrive while until() runs frames.
class ConsentFlowThreaded : public RuntimeFixture {
protected:
    ConsentFlowThreaded() { MonetizationRunner::create(); }
    // Only the update delay is removed. No automatic answer is set, so the form stays up until the
    // test answers it.
    static lq::ump::UmpBehaviour quick() {
        lq::ump::UmpBehaviour b;
        b.updateDelay = {};
        return b;
    }
    // Runs the flow with `b`; the outcome message once it completes.
    std::string gather(lq::ump::UmpBehaviour b, const ConsentConfiguration& settings = {}) {
        // Overwrites the caller's delay, so a test needs to set only the behaviour it is about.
        b.updateDelay = {};
        lq::ump::resetUmp(b);
        std::string outcome;
        ConsentManager::UMP().initialize(settings, [&](const std::string& m) { outcome = m; });
        // An empty outcome stands for "not finished", so this wait relies on the flow's messages
        // having text. The limit is 3 s of frames, 180 at 1/60 s. EXPECT is used because gtest's
        // ASSERT macros cannot return from a function that has a result.
        EXPECT_TRUE(until([&] { return !outcome.empty(); }, 3)) << "no outcome";
        return outcome;
    }
};

TEST_F(ConsentFlowThreaded, OutsideTheAreaAdsCanBeRequestedAndTheStoredChoiceStays) {
    // With no purpose string stored, checkPurposeConsent would turn this to false. A true that
    // survives the flow shows that the earlier choice was kept.
    PersonalizedAds.set(true);
    lq::ump::UmpBehaviour b;
    b.inConsentArea = false;
    EXPECT_EQ(gather(b), "CanRequestAds");
    EXPECT_TRUE(HasUserConsent.get());
    EXPECT_TRUE(PersonalizedAds.get());
    EXPECT_FALSE(lq::ump::formOnScreen());
}

TEST_F(ConsentFlowThreaded, AnUpdateErrorStillMarksConsentAnswered) {
    lq::ump::UmpBehaviour b;
    b.updateError = "Network down";
    EXPECT_EQ(gather(b), "UpdateError : Network down");
    // HasUserConsent tells that the flow is over, not that the user agreed: it is also true after
    // DoNotConsent in the form test below.
    EXPECT_TRUE(HasUserConsent.get());
}

TEST_F(ConsentFlowThreaded, OfflineTheUpdateFailsAndNoFormShows) {
    // Set before the flow begins, so the update itself fails. No updateError is given, so the
    // message comes from the offline state.
    lq::engine::deviceSettings().reachability = lq::NetworkReachability::NotReachable;
    EXPECT_EQ(gather({}), "UpdateError : Error making request.");
    EXPECT_FALSE(lq::ump::formOnScreen());
}

TEST_F(ConsentFlowThreaded, TheFormPausesAndMutesTheGameUntilItIsAnswered) {
    // The third row repeats the first answer with PauseTimeScale off: the clock then keeps running
    // at 0.5, but the audio is still paused while the form is up.
    const struct {
        lq::ump::Answer answer;
        bool pause;
        bool personalized;
        const char* purposes;
    } cases[] = {
        {lq::ump::Answer::Consent, true, true, "11111111111"},
        {lq::ump::Answer::DoNotConsent, true, false, "00000000000"},
        {lq::ump::Answer::Consent, false, true, "11111111111"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.purposes + std::string(c.pause ? " paused" : " clock running"));
        // Removes the previous row's answer. Its HasUserConsent would otherwise still be true and
        // break the check that nothing is stored while the form is up.
        lq::PlayerPrefs::deleteAll();
        // A scale other than 1 tells giving back the earlier value apart from simply setting the
        // clock to 1.
        lq::Time::setTimeScale(0.5f);
        lq::ump::UmpBehaviour b;
        b.updateDelay = {};
        lq::ump::resetUmp(b);
        ConsentConfiguration settings;
        settings.PauseTimeScale = c.pause;
        std::string outcome;
        ConsentManager::UMP().initialize(settings, [&](const std::string& m) { outcome = m; });
        ASSERT_TRUE(until([] { return lq::ump::formOnScreen(); }, 2));
        frame();
        EXPECT_EQ(lq::Time::timeScale(), c.pause ? 0 : 0.5f);
        EXPECT_TRUE(lq::AudioListener::pause());
        EXPECT_TRUE(log_.contains("[AppCycle] TimeScale : 0"));
        EXPECT_FALSE(HasUserConsent.get()) << "nothing is stored while the form is up";

        auto* form = lq::GameObject::find("ConsentForm(Clone)").getComponent<lq::ump::UmpConsentForm>();
        ASSERT_NE(form, nullptr);
        c.answer == lq::ump::Answer::Consent ? form->Consent() : form->DoNotConsent();
        ASSERT_TRUE(until([&] { return !outcome.empty(); }, 2));
        EXPECT_EQ(outcome, "Obtained Successfully");
        EXPECT_EQ(lq::Time::timeScale(), 0.5f);
        EXPECT_FALSE(lq::AudioListener::pause());
        EXPECT_TRUE(log_.contains("[AppCycle] TimeScale : 0.5"));
        // Both answers store eleven characters, enough to pass the length check, so a refusal
        // reads as false because of its zeros and not because the string is short.
        EXPECT_EQ(lq::PlayerPrefs::getString("IABTCF_PurposeConsents"), c.purposes);
        EXPECT_EQ(PersonalizedAds.get(), c.personalized);
        EXPECT_TRUE(ConsentEuropeanArea.get());
        EXPECT_TRUE(HasUserConsent.get());
    }
}

// The form, once up, is answered and stored whole even when the phone has gone offline.
TEST_F(ConsentFlowThreaded, GoingOfflineWithTheFormUpStillStoresTheWholeAnswer) {
    lq::ump::resetUmp(quick());
    std::string outcome;
    ConsentManager::UMP().initialize({}, [&](const std::string& m) { outcome = m; });
    ASSERT_TRUE(until([] { return lq::ump::formOnScreen(); }, 2));
    frame();
    // The network goes only after the form is up. Offline from the start, the flow would end with
    // UpdateError and show no form.
    lq::engine::deviceSettings().reachability = lq::NetworkReachability::NotReachable;
    frame();
    lq::GameObject::find("ConsentForm(Clone)").getComponent<lq::ump::UmpConsentForm>()->DoNotConsent();
    ASSERT_TRUE(until([&] { return !outcome.empty(); }, 2));
    EXPECT_EQ(outcome, "Obtained Successfully");
    EXPECT_EQ(lq::PlayerPrefs::getString("IABTCF_PurposeConsents"), "00000000000");
    EXPECT_TRUE(lq::PlayerPrefs::hasKey("IABTCF_TCString"));
    EXPECT_FALSE(PersonalizedAds.get());
    EXPECT_TRUE(HasUserConsent.get());
    EXPECT_EQ(lq::Time::timeScale(), 1) << "the game's clock is given back";
}

TEST_F(ConsentFlowThreaded, ManagedChoicesConsentToTheSwitchedPurposesOnly) {
    lq::ump::resetUmp(quick());

    std::string outcome;
    ConsentManager::UMP().initialize({}, [&](const std::string& m) { outcome = m; });
    ASSERT_TRUE(until([] { return lq::ump::formOnScreen(); }, 2));
    frame();
    auto* form = lq::GameObject::find("ConsentForm(Clone)").getComponent<lq::ump::UmpConsentForm>();
    form->ManageOptions();
    // The switches start off, so one toggle grants a group. Switch 1 sets characters 2 to 4 and
    // switch 3 sets 7 to 10, which gives 0 111 00 1111 0. Index 9 changes nothing.
    form->TogglePurpose(1);  // personalised advertising: purposes 2, 3, 4
    form->TogglePurpose(3);  // measurement: 7 to 10
    form->TogglePurpose(9);  // no such switch
    form->ConfirmChoices();
    ASSERT_TRUE(until([&] { return !outcome.empty(); }, 2));
    EXPECT_EQ(lq::PlayerPrefs::getString("IABTCF_PurposeConsents"), "01110011110");
    EXPECT_FALSE(PersonalizedAds.get()) << "purpose 1 refused";
}

TEST_F(ConsentFlowThreaded, AnAppKilledWithTheFormUpIsAskedAgainAtTheNextLaunch) {
    lq::ump::resetUmp(quick());
    ConsentManager::UMP().initialize({}, [](const std::string&) {});
    ASSERT_TRUE(until([] { return lq::ump::formOnScreen(); }, 2));
    // The preferences are not cleared here, as they would outlast the process. The clock is set
    // back by hand because no answer will come to restore it.
    lq::ump::resetUmp(quick());  // the process ends with the form up
    lq::Time::setTimeScale(1);
    EXPECT_FALSE(HasUserConsent.get());
    EXPECT_FALSE(lq::PlayerPrefs::hasKey("IABTCF_TCString"));
    ConsentManager::UMP().initialize({}, [](const std::string&) {});
    EXPECT_TRUE(until([] { return lq::ump::formOnScreen(); }, 2));
}

TEST_F(ConsentFlowThreaded, ThePrivacyOptionsButtonShowsWhereRequiredAndOpensTheFormOnce) {
    lq::ump::UmpBehaviour answering = quick();
    answering.autoAnswer = lq::ump::Answer::Consent;
    answering.autoAnswerAfter = 0;
    EXPECT_EQ(gather(answering), "Obtained Successfully");
    // Drops the automatic answer, so the form opened by the button waits for the DoNotConsent call
    // below.
    lq::ump::setUmpBehaviour(quick());
    lq::GameObject parent = lq::GameObject::create("PrivacyButton");
    auto* button = lq::GameObject::create("Options").addComponent<ConsentPreferencesButton>();
    button->buttonParent = parent;
    frame();
    EXPECT_TRUE(parent.activeSelf()) << "in the consent area the options are required";

    button->OpenSettings();
    // The second tap comes before any frame has run. It must not reach the SDK again, hence
    // exactly one recorded showPrivacyOptionsForm call.
    button->OpenSettings();  // two quick taps
    ASSERT_TRUE(until([] { return lq::ump::formOnScreen(); }, 2));
    EXPECT_EQ(calls("ump", "showPrivacyOptionsForm").size(), 1u);
    EXPECT_TRUE(called("device", "toast"));
    lq::GameObject::find("ConsentForm(Clone)").getComponent<lq::ump::UmpConsentForm>()->DoNotConsent();
    ASSERT_TRUE(until([&] { return !button->isLoading; }, 2));
    frame();
    // The first answer was Consent, so false here shows that the new answer replaced the stored
    // fact.
    EXPECT_FALSE(PersonalizedAds.get());
    EXPECT_TRUE(log_.contains("[Adjust] Consent Applied"));
}

TEST_F(ConsentFlowThreaded, TheAppliersHandTheStoredFactsToEachNetwork) {
    ConsentEuropeanArea.set(true);
    PersonalizedAds.set(false);
    ConsentManager::updateConsentOnMainThread();
    frame();
    // Firebase is skipped while its analytics is not up, but that does not stop the other
    // networks: the Applovin and Adjust results below come from the same pass.
    EXPECT_TRUE(log_.contains("[Firebase] Failed to apply consent settings because analytics not initialized."));
    EXPECT_FALSE(called("firebase", "analytics.setConsent"));
    EXPECT_TRUE(log_.contains("[Applovin] DoNotSell : True"));
    EXPECT_TRUE(log_.contains("[Applovin] HasUserConsent : False"));
    const auto sharing = calls("adjust", "trackThirdPartySharing");
    ASSERT_EQ(sharing.size(), 1u);
    // The facts travel as the strings "1" and "0". "eea" follows ConsentEuropeanArea, true here,
    // and the other two follow PersonalizedAds, false here.
    EXPECT_EQ(sharing[0]["granularOptions"]["google_dma"],
              (nlohmann::json{{"eea", "1"}, {"ad_personalization", "0"}, {"ad_user_data", "0"}}));
    EXPECT_FALSE(sharing[0].contains("enabled"));

    AnalyticsManager::initialize();
    ASSERT_TRUE(until([] { return AnalyticsManager::isNetworkInitialized<FirebaseAnalyticsNetwork>(); }));
    PersonalizedAds.set(true);
    // Clears the first pass's lines, so the Granted message below can only come from after this
    // point.
    log_.clear();
    ConsentManager::updateConsentOnMainThread();
    frame();
    // calls() lists everything recorded since the fresh install, so a size of one also shows that
    // initializing analytics sent no consent of its own.
    ASSERT_EQ(calls("firebase", "analytics.setConsent").size(), 1u);
    EXPECT_EQ(calls("firebase", "analytics.setConsent")[0]["consent"],
              (nlohmann::json{{"AdStorage", "Granted"}, {"AdUserData", "Granted"}, {"AdPersonalization", "Granted"}}));
    EXPECT_TRUE(log_.contains("[Firebase] Consent status is Granted"));
}

TEST_F(ConsentFlowThreaded, MaxIsLeftAloneOnSmallDevices) {
    lq::engine::deviceSettings().systemMemoryMB = 2048;
    ConsentManager::updateConsentOnMainThread();
    frame();
    EXPECT_FALSE(log_.contains("DoNotSell"));
    // Shows that the pass did run, so the missing DoNotSell line means Applovin was skipped and
    // not that nothing happened.
    EXPECT_TRUE(log_.contains("[Adjust] Consent Applied"));
}

}  // namespace
}  // namespace monetization::test
