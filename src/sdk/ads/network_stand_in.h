#pragma once
// What the two ad SDK stand-ins share: their thread, their behaviour from the settings,
// the outcomes of loads in turn, the start, and the show of a full-screen ad (drawn by
// AdScreen) with its countdown, close, reward and paid event.
//
// Contract
// - Callable from any thread; every handler runs on the stand-in's own thread.
// - reset() drops pending work (waiting for a running job to end), the outcomes' turns and
//   the ad on the screen; not to be called from the stand-in's thread.
#include <atomic>
#include <chrono>
#include <functional>
#include <map>
#include <mutex>
#include <string>

#include "sdk/ads/ad_behaviour.h"
#include "sdk/common/worker.h"

namespace lq::sdk::ads {

struct ShowHandlers {
    std::function<void()> opened;
    std::function<void(double revenue, const std::string& currency)> paid;
    std::function<void()> reward;  // rewarded ads only
    std::function<void()> closed;
    std::function<void()> clicked;
    std::function<void(const std::string& why)> failed;
};

struct ShowRequest {
    Format format = Format::Interstitial;
    std::string adUnitId;
    std::string placement;
};

class NetworkStandIn {
public:
    NetworkStandIn(std::string sdk, std::string network);

    const std::string& sdk() const { return sdk_; }
    const std::string& network() const { return network_; }
    Worker& thread() { return worker_; }

    void setBehaviour(const NetworkBehaviour& behaviour);
    NetworkBehaviour behaviour() const;
    // In a window a full-screen ad waits for its close button (close "default").
    static void setInteractive(bool interactive);

    // `ready` runs on the thread after the ready delay; never when the settings say the
    // network is not ready.
    void start(std::function<void()> ready);
    // Takes the format's next outcome and answers with it after the fill delay.
    void load(Format format, std::function<void(Outcome)> answer);
    // Shows the ad over the game; fails when a full-screen ad is up already.
    void showFullScreen(const ShowRequest& request, ShowHandlers handlers);
    void reset();

private:
    void finish(uint64_t screenId, const ShowRequest& request, const ShowHandlers& handlers, const NetworkBehaviour& b);

    const std::string sdk_, network_;
    mutable std::mutex mutex_;
    NetworkBehaviour behaviour_;
    std::map<Format, size_t> turns_;  // loads taken per format
    Worker worker_;
};

// The error text of a failed outcome ("No fill", "Network error", "Internal error").
std::string outcomeMessage(Outcome outcome);

}  // namespace lq::sdk::ads
