#include "app/RewardPlayer.h"

#include <cstdio>

#include "app/Screenshot.h"
#include "engine/input/InputSystem.h"
#include "game/state/Lacquer_AppController.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "platform/time.h"

namespace lq::app {
namespace {

constexpr double kLookAtHandSeconds = 1.0;    // the finished hand before the camera
constexpr double kPhotoSettleSeconds = 2.5;   // the photo drops in, the rating prompt comes
constexpr double kPanelPopSeconds = 0.8;      // a dialog's pop-in before its faces are tapped

bool shown(const char* name) { return static_cast<bool>(GameObject::find(name)); }

std::string frameText() { return std::to_string(Time::frameCount()); }

}  // namespace

RewardPlayer::RewardPlayer(bool share, std::filesystem::path shotDir, int moment)
    : share_(share), shotDir_(std::move(shotDir)), moment_(moment), level_(Lacquer_AppController::levelName) {
    since_ = Time::time();
}

void RewardPlayer::stageTo(Stage stage) {
    stage_ = stage;
    since_ = Time::time();
}

bool RewardPlayer::tapAt(const char* name) {
    const GameObject object = GameObject::find(name);
    const std::optional<Vec2> at = object ? engine::screenPositionOf(object) : std::nullopt;
    if (!at) return false;
    touch_ = TouchPath::tap(*at);
    touchFrame_ = 0;
    return true;
}

void RewardPlayer::shot(const char* what) const {
    if (shotDir_.empty()) return;
    char file[64];
    std::snprintf(file, sizeof file, "reward-%02d-%s.png", moment_, what);
    std::string error;
    if (!writeScreenshot(shotDir_ / file, error)) log::error("reward: " + error);
}

Progress RewardPlayer::poll() {
    if (touchFrame_ >= 0) {
        engine::InputSystem* input = engine::InputSystem::current();
        if (!input) {
            error_ = "reward: the engine has no input installed";
            return Progress::Failed;
        }
        if (touch_.step(input->queue(), touchFrame_++) == Progress::Done) touchFrame_ = -1;
        return Progress::Running;
    }
    if (stage_ == Stage::Done) return Progress::Done;  // polled on while the next level loads
    const double waited = Time::time() - since_;
    if (waited > kStuckSeconds) {
        static const char* const kStages[] = {"camera", "photo", "choice", "leaving", "end"};
        error_ = std::string("reward: stuck at the ") + kStages[static_cast<int>(stage_)];
        shot("stuck");
        return Progress::Failed;
    }
    // The coins are the way on after the photo and card; up any earlier, they cover the hand.
    if (stage_ != Stage::Leaving && shown("LevelEnd")) {
        error_ = "reward: the coin panel came up before the way on was chosen";
        return Progress::Failed;
    }
    // The rating prompt may come while the photo shows: a delighted face, once, when it has
    // popped in (a face tapped while the panel grows would be missed).
    if (!shown("RatePanel")) rateShownAt_ = -1;
    else if (rateShownAt_ < 0) rateShownAt_ = Time::time();
    if (rateShownAt_ >= 0 && !rated_ && Time::time() - rateShownAt_ > kPanelPopSeconds && tapAt("Face5")) {
        rated_ = true;
        return Progress::Running;
    }
    switch (stage_) {
        case Stage::Camera:
            if (shown("Camera") && waited >= kLookAtHandSeconds && tapAt("Camera")) {
                log::info("reward: photo taken at frame " + frameText());
                stageTo(Stage::Photo);
            }
            return Progress::Running;
        case Stage::Photo:
            // The settle counts from the share panel's arrival; the stage's own clock keeps
            // running, so a photo that never arrives ends the run as stuck.
            if (!shown("SharePanel")) {
                panelSince_ = -1;
                return Progress::Running;
            }
            if (panelSince_ < 0) panelSince_ = Time::time();
            if (Time::time() - panelSince_ >= kPhotoSettleSeconds && !shown("RatePanel")) {
                shot("card");
                stageTo(Stage::Choice);
            }
            return Progress::Running;
        case Stage::Choice:
            if (!tapAt(share_ ? "Share" : "Next")) return Progress::Running;
            log::info(std::string(share_ ? "reward: shared at frame " : "reward: went on at frame ") + frameText());
            stageTo(Stage::Leaving);
            return Progress::Running;
        case Stage::Leaving:
            if (share_ && !sharedShot_) {
                shot("share");  // the frame the share captured
                sharedShot_ = true;
            }
            if (Lacquer_AppController::levelName == level_ || shown("SharePanel")) return Progress::Running;
            log::info("reward: next level \"" + Lacquer_AppController::levelName + "\" at frame " + frameText());
            stageTo(Stage::Done);
            return Progress::Done;
        case Stage::Done:  // answered at the top
            break;
    }
    return Progress::Running;
}

}  // namespace lq::app
