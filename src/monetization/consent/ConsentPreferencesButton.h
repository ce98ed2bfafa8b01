#pragma once
// The scene's privacy-options button: shown only where the consent service requires the
// privacy options; a tap reopens the consent service's privacy-options form and, once it is
// answered, hands the new consent to the networks.
//
// Contract: main thread only. A tap while the form is being opened does nothing, so two
// quick taps open it once.
#include "platform/component_type.h"
#include "platform/scene.h"

namespace monetization {

class ConsentPreferencesButton : public lq::Component {
public:
    static void describe(lq::TypeBuilder<ConsentPreferencesButton>& t);

    lq::GameObject buttonParent;
    bool isLoading = false;

    void start() override;
    void OpenSettings();
};

}  // namespace monetization
