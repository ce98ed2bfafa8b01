#pragma once
// The player bot of the free hand ("Lacquer_06 FreeHand"): it picks a skin tone and a nail
// shape from the hand's bar, then works the five fingers one at a time, thumb first: taps the
// finger, paints it with a polish from the colour bar, adds a glitter (thumb), a pattern
// (index) or a sticker (middle), and ticks it done; once the hand is back after the fifth, it
// takes the photo, shares it and goes back to the main selection. It taps objects where they
// are drawn, one touch at a time through the script's finger, and never calls a handler.
//
// Contract
// - Main thread only; poll() once before every frame, like AutoPlayer. It reads the scene by
//   the free hand's object names ("Hand" with "thumb" ... "small", "Tones", "Shapes", the tool
//   bar tabs "Colors", "Glitter", "Patterns", "Stickers" and their items, "Done <finger>",
//   "Camera", "SharePanel" with "Share" and "Menu").
// - On a first launch it accepts the privacy panel and the consent form first, and a
//   full-screen ad is closed by its close button, as AutoPlayer does.
// - Each action is one log line "freehand: <action> at frame F (T s)"; the end is
//   "freehand: back at the main selection at ...", and poll() returns Done.
// - With a shot folder: "freehand-NN-<finger>.png" as each finger is ticked done,
//   "freehand-hand.png" of the finished hand and "freehand-photo.png" of the share panel.
// - Failed with error() "freehand: stuck at <action> (no progress for N s)" when an action's
//   object does not show for `stuckSeconds`.
#include <deque>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "app/Script.h"
#include "app/TouchPath.h"

namespace lq::app {

class FreeHandPlayer {
public:
    explicit FreeHandPlayer(std::filesystem::path shotDir, double stuckSeconds = 20);

    Progress poll();
    const std::string& error() const { return error_; }

private:
    // One action, once `ready` holds (when set): `touch` gives the path to play once its object
    // is shown and pressable, unless there is none or `skip` says it is done already; then the
    // bot waits `settle` game seconds, and `after` runs when the action starts.
    struct Action {
        std::string name;
        std::function<std::optional<TouchPath>()> touch = nullptr;
        std::function<bool()> ready = nullptr;
        double settle = 0.3;
        std::function<void()> after = nullptr;
        std::function<bool()> skip = nullptr;
        // After the touch and the settle: whether it took; a touch that did not is played again.
        std::function<bool()> until = nullptr;
    };

    void planFinger(int finger);
    void shot(const std::string& file) const;
    bool interrupt();

    std::filesystem::path shotDir_;
    double stuckSeconds_;
    std::deque<Action> plan_;
    std::optional<TouchPath> touch_;
    int64_t k_ = 0;
    bool started_ = false;  // the front action's touch has been played
    double waitUntil_ = 0, settle_ = 0, since_ = 0;  // since_: the frame the action began
    std::string error_;
};

}  // namespace lq::app
