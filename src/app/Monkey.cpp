/*
 * Plays the game at random through the input queue and stops with a failure once an error line is
 * found in the log. Each poll first times the last frame, checks the log and the time limit, then
 * undoes what an earlier poll left held (the back key, the lost focus). Only then does it step the
 * running touch or, when none is left and no pause is pending, choose a new action. The random
 * choices share one seeded generator, so the order of the draws matters for repeating a run.
 */
#include "app/Monkey.h"

#include <chrono>
#include <cstdio>

#include "engine/Engine.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/scene/SceneDirector.h"
#include "game/levels/Lacquer_QuizAnalytics.h"
#include "game/levels/SceneNames.h"
#include "game/state/Lacquer_AppController.h"
#include "platform/button.h"
#include "platform/drawing.h"
#include "platform/scene.h"
#include "platform/scenes.h"
#include "platform/time.h"
#include "sdk/admob/admob_stand_in.h"

namespace lq::app {

namespace {

constexpr double kStaySeconds = 25;   // on one screen, then another scene
constexpr double kCheckSeconds = 5;   // between looks at the log
constexpr double kMaxFocusSeconds = 2;
constexpr double kSlowFrameMs = 50;   // a frame a player would see stutter
constexpr int kSlowFramesLogged = 20;

int64_t nowNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// The upper edges are outside: on a screen 720 wide, x may be 0 but not 720.
bool onScreen(Vec2 p) {
    return p.x >= 0 && p.y >= 0 && p.x < static_cast<float>(Screen::width()) &&
           p.y < static_cast<float>(Screen::height());
}

}  // namespace

void setAppFocus(engine::Engine& engine, bool focused) {
    engine.world().broadcastFocus(focused);
    engine.world().broadcastPause(!focused);
    admob::reportAppState(focused ? admob::AppState::Foreground : admob::AppState::Background);
}

Monkey::Monkey(double seconds, uint64_t seed) : seconds_(seconds), random_(seed) {}

Progress Monkey::poll(engine::Engine& engine) {
    const double now = Time::unscaledTime();
    // A negative start_ means not begun. The run is measured from the first poll, not from the
    // game clock's zero, and the log is looked at on that same poll.
    if (start_ < 0) start_ = nextCheck_ = now;
    noteFrame(SceneManager::activeSceneName());
    if (now >= nextCheck_) {
        nextCheck_ = now + kCheckSeconds;
        if (errorLogged()) return Progress::Failed;
    }
    if (now - start_ >= seconds_) {
        // The time can run out while the app is in the background, so focus is given back before
        // the run ends.
        if (focusBackAt_) setAppFocus(engine, true);
        summary();
        // Looks once more, since an error may have been logged after the last timed check.
        return errorLogged() ? Progress::Failed : Progress::Done;
    }
    engine::InputSystem* input = engine::InputSystem::current();
    if (!input) {
        error_ = "the engine has no input installed";
        return Progress::Failed;
    }
    // The key goes up one poll after it went down, so the press spans a frame. This stands before
    // the touch step, which may return early.
    if (backUp_) {
        input->queue().keyUp(KeyCode::Escape);
        backUp_ = false;
    }
    if (focusBackAt_ && now >= *focusBackAt_) {
        focusBackAt_.reset();
        setAppFocus(engine, true);
    }
    // k_ numbers the steps of the current touch. While it runs nothing else is chosen; once it
    // ends, the next choice can follow in the same poll.
    if (touch_) {
        if (touch_->step(input->queue(), k_++) == Progress::Running) return Progress::Running;
        touch_.reset();
    }
    if (now >= waitUntil_) choose(engine);
    return Progress::Running;
}

// One draw from 0 to 1 picks the action by rising limits: 35% a button, 20% any point, 25% a drag,
// 3% back, 2% focus loss and the remaining 15% a pause. A draw of 0.81 is past the drag's 0.8 and
// below 0.83, so it presses back.
void Monkey::choose(engine::Engine& engine) {
    const double now = Time::unscaledTime();
    auto uniform = [this](double a, double b) { return std::uniform_real_distribution<double>(a, b)(random_); };
    auto point = [&] {
        return Vec2{static_cast<float>(uniform(0, Screen::width())), static_cast<float>(uniform(0, Screen::height()))};
    };
    if (now - sceneSince_ > kStaySeconds) {
        goSomewhere(engine);
        return;
    }
    const double pick = uniform(0, 1);
    k_ = 0;
    if (pick < 0.35) {
        // With no button to tap, a random point is tapped instead, so this branch counts one tap
        // either way.
        if (!tapButton()) touch_ = TouchPath::tap(point());
        ++taps_;
    } else if (pick < 0.55) {
        touch_ = TouchPath::tap(point());
        ++taps_;
    } else if (pick < 0.8) {
        touch_ = TouchPath::line(point(), point(), static_cast<int64_t>(uniform(2, 60)));
        ++drags_;
    } else if (pick < 0.83) {
        engine::InputSystem::current()->queue().keyDown(KeyCode::Escape);
        backUp_ = true;
        ++backs_;
    } else if (pick < 0.85 && !focusBackAt_) {
        setAppFocus(engine, false);
        focusBackAt_ = now + uniform(0, kMaxFocusSeconds);
        ++focusChanges_;
    } else {
        waitUntil_ = now + uniform(0, 1.5);
    }
}

// A button that is shown and takes taps, when there is one.
bool Monkey::tapButton() {
    std::vector<Vec2> targets;
    for (Button* button : findObjectsOfType<Button>())
        if (button->interactable && button->gameObject().activeInHierarchy())
            if (const std::optional<Vec2> p = engine::screenPositionOf(button->gameObject()); p && onScreen(*p))
                targets.push_back(*p);
    // Must come before the draw below: with an empty list, size() - 1 would wrap round to a huge
    // upper bound.
    if (targets.empty()) return false;
    touch_ = TouchPath::tap(targets[std::uniform_int_distribution<size_t>(0, targets.size() - 1)(random_)]);
    return true;
}

// Any of the game's scenes; the play scene with any level, matching or special.
void Monkey::goSomewhere(engine::Engine& engine) {
    // Restarted here as well as in noteFrame, which does so only when the scene's name changes. If
    // the draw picks the scene already shown, the stay would otherwise still count as over at the
    // next choice.
    sceneSince_ = Time::unscaledTime();
    std::vector<std::string> names;
    // Names for which the director has no number are left out of the draw.
    for (std::string_view scene : SceneNames::kByNumber)
        if (engine.scenes().numberOf(scene) >= 0) names.emplace_back(scene);
    if (names.empty()) return;
    const std::string& name = names[std::uniform_int_distribution<size_t>(0, names.size() - 1)(random_)];
    if (name == SceneNames::kMatchingPlay) {
        const bool special = std::bernoulli_distribution(0.4)(random_);
        // Entry 0 of either list is skipped, so index 0 of levels is entry 1 of the list. The draw
        // below needs at least one entry after it.
        const auto& levels = special ? std::vector<std::string_view>(Lacquer_QuizAnalytics::SpecialLevelNames.begin() + 1,
                                                                     Lacquer_QuizAnalytics::SpecialLevelNames.end())
                                    : std::vector<std::string_view>(Lacquer_QuizAnalytics::LevelNames.begin() + 1,
                                                                     Lacquer_QuizAnalytics::LevelNames.end());
        // The level is set before the scene load is requested, so the play scene does not start
        // with the earlier choice.
        Lacquer_AppController::specialLevel = special;
        Lacquer_AppController::levelName = levels[std::uniform_int_distribution<size_t>(0, levels.size() - 1)(random_)];
    }
    log::info("monkey: scene " + name);
    SceneManager::loadScene(name);
}

// Measures the wall time since the previous poll, so the first poll has nothing to measure. The
// time is charged to scene_ before it is updated: a slow frame that ends in a new scene counts for
// the one that was left.
void Monkey::noteFrame(const std::string& scene) {
    const int64_t now = nowNs();
    if (lastPollNs_) {
        const double ms = static_cast<double>(now - *lastPollNs_) / 1e6;
        // The count goes up for each slow frame, but the line is written only up to the limit: the
        // 21st is counted and not logged.
        if (ms > kSlowFrameMs && ++slowFrames_ <= kSlowFramesLogged) {
            char text[32];
            std::snprintf(text, sizeof text, "%.1f", ms);
            log::info("monkey: frame " + std::to_string(Time::frameCount()) + " took " + text + " ms on " + scene_);
        }
        if (ms > longestMs_) {
            longestMs_ = ms;
            longestScene_ = scene_;
        }
    }
    lastPollNs_ = now;
    ++frames_;
    if (scene != scene_) {
        scene_ = scene;
        sceneSince_ = Time::unscaledTime();
        seen_.insert(scene);
    }
}

// A found error stays in error_, so later calls answer true at once. Otherwise the captured lines
// are dropped, and the next look reads only what was logged since.
bool Monkey::errorLogged() {
    if (!error_.empty()) return true;
    for (const log::Line& line : log_.lines())
        if (line.level == LogLevel::Error) {
            error_ = "an error was logged: " + line.text;
            return true;
        }
    log_.clear();
    return false;
}

void Monkey::summary() const {
    char longest[32];
    std::snprintf(longest, sizeof longest, "%.1f", longestMs_);
    // The length is the one asked for, without its fraction: 90.5 is written as 90.
    log::info("monkey: " + std::to_string(static_cast<int64_t>(seconds_)) + " s, " + std::to_string(frames_) +
              " frames, " + std::to_string(taps_) + " taps, " + std::to_string(drags_) + " drags, " +
              std::to_string(backs_) + " backs, " + std::to_string(focusChanges_) + " focus changes, " +
              std::to_string(seen_.size()) + " scenes seen; longest frame " + longest + " ms (on " + longestScene_ +
              "), " + std::to_string(slowFrames_) + " over 50 ms");
}

}  // namespace lq::app
