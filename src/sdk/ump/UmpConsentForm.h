#pragma once
// The consent form of the User Messaging Platform stand-in, drawn in the game: a first page
// (consent, manage options, do not consent) and a page of four purpose switches. Created by
// the stand-in from "SDK/UMP/ConsentForm"; its buttons call the handlers below by name.
//
// Contract: main thread only. Answering writes the IAB values and closes the form
// (sdk/ump/ump_stand_in.h). With the stand-in's auto answer set, it answers by itself after
// that many real seconds.
#include <vector>

#include "platform/component_type.h"
#include "platform/scene.h"

namespace lq::ump {

class UmpConsentForm : public Component {
public:
    static void describe(TypeBuilder<UmpConsentForm>& t);

    GameObject mainPage;
    GameObject managePage;
    std::vector<GameObject> switches;  // one per purpose group, each with a child "Knob"

    void Consent();
    void DoNotConsent();
    void ManageOptions();
    void Back();
    void TogglePurpose(int group);
    void ConfirmChoices();

    void start() override;
    void update() override;

private:
    void showSwitch(size_t group);

    std::vector<bool> chosen_;
    double shownFor_ = 0;
};

}  // namespace lq::ump
