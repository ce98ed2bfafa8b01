#pragma once
// The stand-in phone's own services behind the Android bridge: toasts drawn on screen and
// the Wi-Fi picker. Its facts (online or not, language, memory) are the engine's device
// settings (engine/device/DeviceSettings.h).
//
// The "device" section of the stand-ins' settings file sets those facts; the records are
// listed in docs/sdk.md.
//
// Contract: main thread only (the toast is drawn by the engine). Without an engine the toast
// is recorded and not drawn.
#include <string>
#include <string_view>

namespace lq::sdk {
class SettingsReader;
}

namespace lq::device {

struct DeviceBehaviour {
    bool online = true;
    std::string language = "English";  // a SystemLanguage name
    int memoryMB = 4096;
};

// Puts the facts in force in the engine's device settings.
void setDeviceBehaviour(const DeviceBehaviour& behaviour);
// "online", "language" (English, French, German, Spanish, Portuguese, Russian, Japanese,
// Chinese, Unknown), "memoryMB".
void readDeviceSettings(sdk::SettingsReader& reader, DeviceBehaviour& behaviour);

void showToast(std::string_view text, bool longDuration);
void openWifiPicker();

}  // namespace lq::device
