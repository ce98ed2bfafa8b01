#pragma once
// The connectivity panel itself (the template at InternetPanelConfiguration::PanelPath):
// pauses and mutes the game while it lives; its buttons retry and open the Wi-Fi settings.
//
// Contract: main thread only. The time scale goes back to exactly 1 when it is destroyed.
#include "monetization/runtime/event.h"
#include "platform/component_type.h"

namespace monetization {

class InternetPanelObject : public lq::Component {
public:
    static void describe(lq::TypeBuilder<InternetPanelObject>& t);

    Event<> OnRetryButtonClickedEvent;
    // The template's own settings.
    bool PauseTimeScale = true;
    bool MuteAudioListener = true;

    void start() override;
    void onDestroy() override;

    void PanelRetryButton();
    // English devices get the toast "No Internet Connection!"; others the Wi-Fi picker.
    void ShowToast();
    void OpenWifiSettings();

private:
    void pauseBackground(bool value);
    bool paused_ = false;
};

}  // namespace monetization
