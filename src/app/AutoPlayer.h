#pragma once
// The player bot: plays the level in the current scene as a player would, one touch at a
// time through the script's finger (TouchPath), deciding each frame from what the scene
// shows. It reads game components but never calls their handlers or changes their state.
//
// Contract
// - Main thread only; poll() once before every frame (as a script action is polled). The
//   engine must have input and a main camera; the scene must hold a hand (a
//   Lacquer_AnimationFunctionCalling whose `finger` holder has a Lacquer_NailClick).
// - Each finished step is one log line "autoplay: <finger>: <step> done at frame F (T s)",
//   F the frame count and T the game time; the end is "autoplay: level complete at ...",
//   once every marker of the progress bar (a step button's TopBar) is lit and the last
//   finger is back.
// - Failure: no progress (a finger arriving or returning, a piece cut, pixels revealed, a
//   step completed) for `stuckSeconds` gives Failed with error() "stuck at <finger>: <step>
//   (no progress for N s)". A screenshot that cannot be written fails too.
// - On a first launch it accepts the privacy panel and the consent form (their "Accept" and
//   "Consent" buttons) before it goes on.
// - With a shot folder, a screenshot "NN-<finger>-K-<step>.png" as each cut, colour or
//   sticker step of the worked nail finishes, and "NN-<finger>.png" of the frame a second
//   after each finger returns (NN counts fingers from 01, K the finger's steps from 1).
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/Script.h"
#include "app/TouchPath.h"
#include "platform/ref.h"
#include "platform/scene.h"

class Lacquer_NextFingerClick;
namespace painting {
class PaintSurface;
}

namespace lq::app {

struct AutoPlaySettings {
    double stuckSeconds = 20;       // seconds without progress before failing, counted by frames
                                    // even while the game is paused
    double fingerWaitSeconds = 3;   // after a return, how long the game may take to bring one
    std::filesystem::path shotDir;  // empty: no screenshots
};

class AutoPlayer {
public:
    explicit AutoPlayer(AutoPlaySettings settings = {});

    // Queues this frame's touch, if any. Running while playing; Done once the level is
    // complete and the bot's finger is up; Failed (for good) with error() set.
    Progress poll();
    const std::string& error() const { return error_; }

private:
    struct Gesture {
        TouchPath path;
        int64_t k = 0;
        std::function<bool()> finished;  // true: release at once
        double settle = 0;               // game seconds to wait after the release
    };
    using Planned = std::function<std::optional<Gesture>()>;

    void observe();
    void noteFinger(const std::string& worked);
    void observeSteps();
    void takeShot();
    void decide();
    bool answerFirstLaunch();
    bool closeFullScreenAd();
    bool chooseFinger();
    bool cut();
    bool paint();
    bool sticker();
    bool stepButton();

    void start(Gesture gesture);
    Progress liftFinger(engine::InputQueue& queue);
    void report(const std::string& step);
    void reportWork(const std::string& step);
    void progressed();
    double firstSeen(GameObject object);
    std::string stuckName() const;

    AutoPlaySettings settings_;
    std::string error_;
    bool done_ = false;

    GameObject hand_, holder_;
    std::string current_;            // the finger on the holder; empty: none
    std::set<std::string> worked_;   // fingers that have been on the holder
    std::string tapped_;             // the finger last tapped
    double tappedAt_ = -1, returnedAt_ = -1;
    int fingersDone_ = 0;
    std::optional<std::pair<std::string, double>> shot_;  // finger, when

    bool clipperOut_ = false;
    int pieces_ = 0;
    Ref<painting::PaintSurface> painting_;
    int revealed_ = 0;
    int passes_ = 0;
    Ref<Lacquer_NextFingerClick> tappedStep_;
    bool stickerPlaced_ = false;  // a sticker button was tapped for the current finger
    int workShots_ = 0;           // shots of the current finger's steps
    std::vector<GameObject> stickersEdited_;
    std::vector<std::pair<GameObject, double>> seen_;

    std::optional<Gesture> gesture_;
    std::deque<Planned> plan_;
    std::function<void()> afterPlan_;
    double waitUntil_ = 0;

    std::string phase_ = "finding the hand";
    double lastProgress_ = 0;
};

}  // namespace lq::app
