#pragma once
// The monkey: random play for a number of seconds of game time, to find what no planned test
// thinks of. Each frame, when its finger is free, it picks (from its own seeded random
// numbers) a tap on a button that is shown, a tap anywhere, a drag, the back key, the app
// losing its focus for a moment, or a pause; dialogs and the stand-ins' ads are answered by
// whatever it taps. A screen it has stayed on for a while is left for a random one of the game's
// scenes (a random level for the play scene), so that every scene gets its share.
//
// Contract
// - Main thread only; poll() once before every frame (as a script action is polled).
// - Log lines: "monkey: scene NAME" when it sends the game to a scene, and at the end one
//   summary "monkey: S s, F frames, T taps, D drags, B backs, G focus changes, K scenes
//   seen; longest frame M ms (on SCENE), N over 50 ms" with the wall time of the longest
//   frame; the first 20 frames over 50 ms each get "monkey: frame F took M ms on SCENE".
// - Done after `seconds` of game time; Failed, with error(), once an error line has been
//   logged since it started (checked every few seconds and at the end): no random play may
//   cause one.
#include <cstdint>
#include <optional>
#include <random>
#include <set>
#include <string>

#include "app/Script.h"
#include "app/TouchPath.h"
#include "platform/log.h"

namespace lq::engine {
class Engine;
}

namespace lq::app {

// The app going to the background (focused false) or coming back: the components hear of
// it, and the ad SDK reports it from its own thread.
void setAppFocus(engine::Engine& engine, bool focused);

class Monkey {
public:
    Monkey(double seconds, uint64_t seed);

    Progress poll(engine::Engine& engine);
    const std::string& error() const { return error_; }

private:
    void choose(engine::Engine& engine);
    bool tapButton();
    void goSomewhere(engine::Engine& engine);
    void noteFrame(const std::string& scene);
    bool errorLogged();
    void summary() const;

    double seconds_;
    std::mt19937_64 random_;
    std::string error_;
    log::Capture log_{false};
    double start_ = -1;
    std::optional<TouchPath> touch_;
    int64_t k_ = 0;
    double waitUntil_ = 0;
    std::optional<double> focusBackAt_;
    bool backUp_ = false;  // the back key is down: release it next frame
    std::string scene_;
    double sceneSince_ = 0;
    std::set<std::string> seen_;
    double nextCheck_ = 0;
    // Wall time of the frame before, and the longest one with its scene.
    std::optional<std::int64_t> lastPollNs_;
    double longestMs_ = 0;
    std::string longestScene_;
    int64_t frames_ = 0, taps_ = 0, drags_ = 0, backs_ = 0, focusChanges_ = 0, slowFrames_ = 0;
};

}  // namespace lq::app
