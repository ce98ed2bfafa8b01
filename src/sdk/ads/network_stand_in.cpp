/*
 * Plays an ad network's loads and full-screen shows as delayed jobs on a worker thread, with
 * delays and outcomes taken from a behaviour kept under a mutex. A load settles its outcome when
 * it is called and answers later. A show works on a copy of the behaviour taken at the call, so a
 * later setBehaviour does not alter it. Its end comes from the screen's close callback or from a
 * timer, and both lead to finish, which takes the ad down before raising the closed and reward
 * handlers.
 */
#include "sdk/ads/network_stand_in.h"

#include <memory>

#include "sdk/ads/ad_screen.h"

namespace lq::sdk::ads {
namespace {

// Shared by every NetworkStandIn; atomic because the worker threads read it while another thread
// may set it.
std::atomic<bool> gInteractive{false};

std::string screenFormat(Format f) {
    switch (f) {
        case Format::Interstitial: return "Interstitial";
        case Format::Rewarded: return "Rewarded video";
        case Format::AppOpen: return "App open";
        case Format::Banner: return "Banner";
        case Format::MRec: return "MREC";
    }
    return {};
}

// Runs `f` twice when callbacks are to come duplicated.
void raise(const std::function<void()>& f, bool twice) {
    if (!f) return;
    f();
    if (twice) f();
}

}  // namespace

std::string outcomeMessage(Outcome outcome) {
    switch (outcome) {
        case Outcome::Fill: return {};
        case Outcome::NoFill: return "No fill";
        case Outcome::NetworkError: return "Network error";
        case Outcome::InternalError: return "Internal error";
    }
    return {};
}

NetworkStandIn::NetworkStandIn(std::string sdk, std::string network)
    : sdk_(std::move(sdk)), network_(std::move(network)) {}

void NetworkStandIn::setBehaviour(const NetworkBehaviour& behaviour) {
    std::lock_guard lock(mutex_);
    behaviour_ = behaviour;
}

NetworkBehaviour NetworkStandIn::behaviour() const {
    std::lock_guard lock(mutex_);
    return behaviour_;
}

void NetworkStandIn::setInteractive(bool interactive) { gInteractive = interactive; }

void NetworkStandIn::start(std::function<void()> ready) {
    const NetworkBehaviour b = behaviour();
    if (b.ready) worker_.post(b.readyDelay, std::move(ready));
}

void NetworkStandIn::load(Format format, std::function<void(Outcome)> answer) {
    std::chrono::milliseconds delay;
    Outcome outcome;
    {
        std::lock_guard lock(mutex_);
        const FormatBehaviour& f = behaviour_.of(format);
        // The turn is taken at the call, so outcomes follow the order of the loads, not of their
        // answers.
        const size_t turn = turns_[format]++;
        // Past the end the last outcome repeats: with {NoFill, Fill}, turns 0, 1 and 2 give
        // NoFill, Fill, Fill. The list needs at least one entry, or size() - 1 wraps round.
        outcome = f.fill[std::min(turn, f.fill.size() - 1)];
        delay = f.fillDelay;
    }
    worker_.post(delay, [answer = std::move(answer), outcome] { answer(outcome); });
}

void NetworkStandIn::showFullScreen(const ShowRequest& request, ShowHandlers handlers) {
    const NetworkBehaviour b = behaviour();
    worker_.post({}, [this, request, handlers = std::move(handlers), b] {
        if (AdScreen::fullScreenUp()) {
            if (handlers.failed) handlers.failed("Another full-screen ad is showing");
            return;
        }
        const bool manual = b.close == Close::Manual || (b.close == Close::Default && gInteractive);
        FullScreenAd ad{network_, screenFormat(request.format), request.adUnitId, request.placement, {},
                        std::chrono::duration<double>(manual ? b.countdown : b.closeAfter).count(), manual};
        if (request.format == Format::Rewarded)
            ad.rewardLine = b.reward == RewardTiming::None ? "No reward with this ad" : "Watch to the end for the reward";
        // The close (by the player, or by itself) finishes the show once.
        auto shown = std::make_shared<std::atomic<AdId>>(0);
        // The exchange leaves 0 behind, so whichever of close callback and timer comes second
        // finds no id and does nothing. The id is shared because the lambda is copied into both.
        auto finishOnce = [this, request, handlers, b, shown] {
            if (const AdId id = shown->exchange(0)) finish(id, request, handlers, b);
        };
        // The close callback posts to the thread that is running this job, so finishOnce cannot
        // run before the id is stored and the opened and paid handlers are done.
        shown->store(AdScreen::showFullScreen(
            ad, [this, handlers] { worker_.post({}, [handlers] { if (handlers.clicked) handlers.clicked(); }); },
            [this, finishOnce] { worker_.post({}, finishOnce); }));
        if (handlers.opened) handlers.opened();
        const FormatBehaviour& f = b.of(request.format);
        if (f.paid && handlers.paid) handlers.paid(f.revenue, f.currency);
        if (!manual) worker_.post(b.closeAfter, finishOnce);
    });
}

void NetworkStandIn::finish(AdId id, const ShowRequest& request, const ShowHandlers& handlers,
                            const NetworkBehaviour& b) {
    AdScreen::closeFullScreen(id);
    const bool rewarded = request.format == Format::Rewarded;
    if (rewarded && b.reward == RewardTiming::BeforeClose) raise(handlers.reward, b.duplicateCallbacks);
    raise(handlers.closed, b.duplicateCallbacks);
    if (rewarded && b.reward == RewardTiming::AfterClose)
        worker_.post(b.rewardDelay, [handlers, twice = b.duplicateCallbacks] { raise(handlers.reward, twice); });
}

void NetworkStandIn::reset() {
    // Before the lock: cancelAll waits for a running job, which may itself need mutex_ through
    // load or behaviour. The behaviour is kept.
    worker_.cancelAll();
    std::lock_guard lock(mutex_);
    turns_.clear();
}

}  // namespace lq::sdk::ads
