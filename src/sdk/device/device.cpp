// The stand-in phone's toasts and Wi-Fi picker.
#include <array>

#include "engine/Engine.h"
#include "engine/device/DeviceSettings.h"
#include "sdk/common/settings.h"
#include "sdk/common/records.h"
#include "sdk/device/DeviceToast.h"
#include "sdk/device/device_stand_in.h"

namespace lq::device {
namespace {

// The order must follow SystemLanguage: positions here are cast to that enum and back. "Unknown"
// stays last because the search in setDeviceBehaviour ends there.
constexpr std::array<std::string_view, 9> kLanguages{"English", "French",   "German",   "Spanish", "Portuguese",
                                                     "Russian", "Japanese", "Chinese", "Unknown"};

}  // namespace

void setDeviceBehaviour(const DeviceBehaviour& b) {
    engine::DeviceSettings& d = engine::deviceSettings();
    d.reachability = b.online ? NetworkReachability::ViaLocalArea : NetworkReachability::NotReachable;
    // The search stops at the last entry without comparing it, so a name that is not listed
    // becomes Unknown: "German" gives 2, "Italian" runs on to 8.
    size_t language = 0;
    while (language + 1 < kLanguages.size() && kLanguages[language] != b.language) ++language;
    d.systemLanguage = static_cast<SystemLanguage>(language);
    d.systemMemoryMB = b.memoryMB;
}

void readDeviceSettings(sdk::SettingsReader& r, DeviceBehaviour& b) {
    r.read("online", b.online);
    SystemLanguage language = SystemLanguage::English;
    r.choice("language", language, {kLanguages.begin(), kLanguages.end()});
    // Written in every case: when the reader leaves the local as it is, b.language becomes
    // English, whatever it held before.
    b.language = kLanguages[static_cast<size_t>(language)];
    r.read("memoryMB", b.memoryMB);
}

void showToast(std::string_view text, bool longDuration) {
    sdk::recordCall("device", "toast", {{"text", text}, {"long", longDuration}});
    // The record above is made with or without an engine; just the drawing needs one.
    if (engine::hasEngine()) DeviceToast::show(text, longDuration ? 3.5 : 2.0);
}

void openWifiPicker() { sdk::recordCall("device", "startActivity", {{"action", "android.net.wifi.PICK_WIFI_NETWORK"}}); }

}  // namespace lq::device
