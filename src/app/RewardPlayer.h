#pragma once
// The player bot's reward moment, after a level is complete: it taps the camera, answers the
// rating prompt, looks at the photo and the design card, then shares the photo or goes on
// without sharing, and is done once the next level has started.
//
// Contract
// - Main thread only; poll() once before every frame, like AutoPlayer. It reads the scene by
//   object names of the level prefab ("Camera", "RatePanel" with "Face5", "SharePanel" with
//   "Share" and "Next") and touches them as a player would.
// - Log lines: "reward: photo taken at frame F", "reward: shared at frame F" or "reward: went
//   on at frame F", "reward: next level \"NAME\" at frame F".
// - With a shot folder: "reward-NN-card.png" of the share panel once the photo, the card and
//   the buttons show, after a share "reward-NN-share.png", the frame the share captured,
//   and "reward-NN-stuck.png" of the frame a stuck run ends on
//   (NN the moment's number given, from 01).
// - Failed with error() when nothing moves on for `stuckSeconds`, or when the level-end coin
//   panel ("LevelEnd") shows before the share or the way on without it was chosen.
#include <cstdint>
#include <filesystem>
#include <string>

#include "app/Script.h"
#include "app/TouchPath.h"

namespace lq::app {

class RewardPlayer {
public:
    RewardPlayer(bool share, std::filesystem::path shotDir, int moment);
    Progress poll();
    const std::string& error() const { return error_; }

private:
    enum class Stage { Camera, Photo, Choice, Leaving, Done };
    bool tapAt(const char* name);
    void shot(const char* what) const;
    void stageTo(Stage stage);

    bool share_;
    std::filesystem::path shotDir_;
    int moment_;
    Stage stage_ = Stage::Camera;
    std::string level_;
    double since_ = 0;        // game time the stage began
    double panelSince_ = -1;  // game time the share panel came; -1: not up
    TouchPath touch_ = TouchPath::tap({});
    int64_t touchFrame_ = -1;  // frames into the touch; -1: none
    bool rated_ = false;
    double rateShownAt_ = -1;  // game time the rating prompt came up, -1 while it is not up
    bool sharedShot_ = false;
    std::string error_;
    static constexpr double kStuckSeconds = 20;
};

}  // namespace lq::app
