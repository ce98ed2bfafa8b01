#pragma once
// The runtime's host: the one component of the runtime, on the persistent object
// "MonetizationObject". Every frame it ticks a fixed list of services: the dispatcher, the
// delayed actions and, when the connectivity check asks for one, the connectivity panel.
//
// Contract
// - Main thread only, except OnAppFocus (subscribe from any thread) and the ad SDK's
//   app-state notification (arrives on the SDK's thread).
// - The tick list is built once, at the host's start; nothing is added or removed later.
// - Focus changes log "OnApplicationFocus : True|False" (tag AppCycle) and raise OnAppFocus.
// - A foreground notification logs "AppStateChanged: Foreground" (tag Admob) and queues one
//   app-open attempt on the dispatcher, made on the main thread by the app-open request
//   (set by the ads facade; none set: nothing happens).
// - Destroying the host disposes the remote configuration and stops the app-state relay.
// - The component type must be registered with the engine as "MonetizationRunner".
#include <cstddef>
#include <vector>

#include "monetization/runtime/event.h"
#include "monetization/runtime/tickable.h"
#include "platform/component_type.h"
#include "platform/sdk/admob.h"

namespace monetization {

class MonetizationRunner : public lq::Component {
public:
    static constexpr const char* kObjectName = "MonetizationObject";

    static void describe(lq::TypeBuilder<MonetizationRunner>& t);

    // Creates the host object with its runner.
    static MonetizationRunner* create();

    // Raised with true when the application gains focus, false when it loses it.
    static inline Event<bool> OnAppFocus;

    // Called at the host's start: the connectivity service to tick for the rest of the
    // process, or nullptr. The service must outlive the host.
    using ConnectivityCheck = ITickable* (*)();
    static void setConnectivityCheck(ConnectivityCheck check);
    // What a foreground notification asks for, on the main thread.
    static void setAppOpenRequest(void (*showAppOpen)());

    void start() override;
    void update() override;
    void onDestroy() override;
    void onApplicationFocus(bool focused) override;

    static void onAppStateChanged(lq::admob::AppState state);

private:
    std::vector<ITickable*> tickables_;
    size_t tickablesCount_ = 0;
    lq::admob::AppStateEventNotifier::Token appStateToken_ = 0;
};

}  // namespace monetization
