#pragma once
// The connectivity watcher: while the device is offline a panel ("No Internet") covers the
// game; it goes when the connection returns (seen by the watcher about once a second, or by
// the panel's retry button).
//
// Contract
// - Main thread only.
// - internetAvailable(): true unless the device reports the network as not reachable.
// - tick(): tests the connection about once a second of real time, the first time at the
//   first tick, and shows or removes the panel when the state changes. Ticked by the host
//   only when "Configurations/InternetPopupSettings" says UpdateLoop and the remote
//   ShowInternetPopup was true at the host's start.
// - togglePanel(false) with the remote ShowInternetPopup false logs one warning and shows
//   nothing. At most one panel is live; it survives scene loads.
#include "monetization/runtime/configurations.h"
#include "monetization/runtime/tickable.h"
#include "platform/scene.h"

namespace monetization {

class InternetPanelManager : public ITickable {
public:
    static bool internetAvailable();
    static void showIfNoInternetAvailable();
    static void togglePanel(bool internetAvailable);
    static void onRetryButtonClicked();
    // The watcher the host ticks, or nullptr (the host's connectivity check).
    static ITickable* connectivityCheck();
    // The live panel, or empty.
    static lq::GameObject panelObject();
    static const InternetPanelConfiguration& configuration();

    void tick(const FrameTime& frame) override;

    float timer = 2.0f;
    bool status = true;
};

}  // namespace monetization
