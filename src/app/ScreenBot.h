#pragma once
// The player bot across the game's screens: from wherever the run is (the splash, a menu, a
// selection screen or a level) it taps its way into the current matching level, plays it
// with the level bot (AutoPlayer), plays the reward moment (RewardPlayer: a share after odd
// levels, none after even ones) and goes on, until it has finished `levels` levels and the
// last one's reward moment. It taps buttons where they are drawn, one touch at a
// time through the script's finger; it never calls a handler.
//
// Contract
// - Main thread only; poll() once before every frame.
// - On each screen: the menu's "Play"; the main selection's "Matching" card, after the
//   daily reward's "Claim" while its panel is up; on the
//   matching selection the card of the newest open level ("levelName1"), paging there with
//   the "Next"/"Prev" buttons if it is not shown; in a level, the level bot, then the coin
//   panel's "NoThanks" once it is up, or the reward moment. A button is tapped once it has been shown for a second (its
//   pop-in is over). Splash and loading screens are waited out.
// - Log lines: "autoplay: screen <name> at frame F (T s)" for each screen (a reloaded play
//   scene counts again) and "autoplay: level K of N complete at ..." for each level.
// - With a shot folder: "NN-<screen>.png" 1.2 s after each screen opens (spaces as '-') and
//   the level bot's shots of level K under "level-K/".
// - Failure: the level bot's, or "stuck on <screen> (no progress for N s)" when a screen
//   neither changes nor lets the bot act for stuckSeconds.
// - A reward moment ends when the next level has started, or when another screen shows
//   first (the coin panel's way on): after the last level, the run is then done.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "app/AutoPlayer.h"
#include "app/RewardPlayer.h"
#include "app/Script.h"
#include "app/TouchPath.h"
#include "platform/scene.h"

namespace lq::app {

struct ScreenBotSettings {
    int levels = 1;
    double stuckSeconds = 30;
    std::filesystem::path shotDir;  // empty: no screenshots
};

class ScreenBot {
public:
    explicit ScreenBot(ScreenBotSettings settings);

    Progress poll();
    const std::string& error() const { return error_; }

private:
    bool noteScreen();
    Progress act();
    // A game button waits for a scene change to end; an SDK's form over the game does not.
    enum class Over { Game, Sdk };
    bool tapWhenShown(GameObject target, double settle = 1.0, Over over = Over::Game);
    GameObject levelCard() const;
    bool tapCard(GameObject card);
    Progress playLevel();

    ScreenBotSettings settings_;
    std::string error_;
    std::string screen_;
    uint64_t screenKey_ = 0;
    double screenSince_ = 0, lastProgress_ = 0;
    int screens_ = 0, levelsDone_ = 0;
    std::optional<double> shotAt_;
    std::unique_ptr<AutoPlayer> player_;
    std::unique_ptr<RewardPlayer> reward_;
    bool levelComplete_ = false;
    GameObject shown_;  // the button last found shown, and since when
    double shownSince_ = 0;
    std::optional<TouchPath> tap_;
    int64_t k_ = 0;
    double waitUntil_ = 0;
};

}  // namespace lq::app
