// The stand-in phone's toasts and Wi-Fi picker.
#include "engine/Engine.h"
#include "sdk/common/call_journal.h"
#include "sdk/device/DeviceToast.h"
#include "sdk/device/device_stand_in.h"

namespace lq::device {

void showToast(std::string_view text, bool longDuration) {
    sdk::record("device", {{"call", "toast"}, {"text", text}, {"long", longDuration}});
    if (engine::hasEngine()) DeviceToast::show(text, longDuration ? 3.5 : 2.0);
}

void openWifiPicker() { sdk::record("device", {{"call", "wifiPicker"}}); }

}  // namespace lq::device
