/*
 * Pauses the game behind the connectivity panel from start() to onDestroy() and handles its
 * buttons. The retry button only raises an event, so the subscriber decides whether the panel
 * goes. The toast and Wi-Fi actions leave the panel and the pause as they are.
 */
#include "monetization/runtime/InternetPanelObject.h"

#include "monetization/runtime/MobileToast.h"
#include "platform/android_bridge.h"
#include "platform/audio.h"
#include "platform/device.h"
#include "platform/log.h"
#include "platform/time.h"

namespace monetization {

void InternetPanelObject::describe(lq::TypeBuilder<InternetPanelObject>& t) {
    t.field("PauseTimeScale", &InternetPanelObject::PauseTimeScale)
        .field("MuteAudioListener", &InternetPanelObject::MuteAudioListener)
        .handler("PanelRetryButton", &InternetPanelObject::PanelRetryButton)
        .handler("ShowToast", &InternetPanelObject::ShowToast)
        .handler("OpenWifiSettings", &InternetPanelObject::OpenWifiSettings);
}

void InternetPanelObject::start() { pauseBackground(true); }

void InternetPanelObject::onDestroy() {
    // Only a panel that paused the game gives it back.
    if (paused_) pauseBackground(false);
}

void InternetPanelObject::pauseBackground(bool value) {
    // Set even when both settings are off; it records that start() ran, so a panel destroyed
    // before that leaves time scale and audio alone.
    paused_ = value;
    if (PauseTimeScale) lq::Time::setTimeScale(value ? 0.0f : 1.0f);
    if (MuteAudioListener) lq::AudioListener::setPause(value);
}

void InternetPanelObject::PanelRetryButton() { OnRetryButtonClickedEvent.raise(); }

void InternetPanelObject::ShowToast() {
    if (lq::Application::systemLanguage() == lq::SystemLanguage::English) MobileToast::show("No Internet Connection!", false);
    else OpenWifiSettings();
}

void InternetPanelObject::OpenWifiSettings() {
    // If the Wi-Fi picker cannot be started, the exception ends here: it is logged and the user
    // gets the toast instead, whatever the device language.
    try {
        lq::android::startActivity(lq::android::currentActivity(), lq::android::kActionPickWifiNetwork);
    } catch (const std::exception& e) {
        lq::log::error(std::string("OpenWifiSettings: ") + e.what());
        MobileToast::show("No Internet Connection!", false);
    }
}

}  // namespace monetization
