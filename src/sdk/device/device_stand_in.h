#pragma once
// The stand-in phone's own services behind the Android bridge: toasts drawn on screen and
// the Wi-Fi picker. Its facts (online or not, language, memory) are the engine's device
// settings (engine/device/DeviceSettings.h).
//
// Records (sdk/common/call_journal.h, SDK "device"): "toast" {text, long}, "wifiPicker".
//
// Contract: main thread only (the toast is drawn by the engine). Without an engine the toast
// is recorded and not drawn.
#include <string_view>

namespace lq::device {

void showToast(std::string_view text, bool longDuration);
void openWifiPicker();

}  // namespace lq::device
