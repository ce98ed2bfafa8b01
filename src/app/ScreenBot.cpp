#include "app/ScreenBot.h"

#include <cstdio>

#include "app/Screenshot.h"
#include "engine/input/InputSystem.h"
#include "game/levels/Lacquer_CasualSelect.h"
#include "game/levels/Lacquer_FadeSceneLoad.h"
#include "game/levels/SceneNames.h"
#include "game/state/SavedKeys.h"
#include "platform/button.h"
#include "platform/drawing.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/scenes.h"
#include "platform/time.h"
#include "sdk/ads/ad_screen.h"

namespace lq::app {

namespace {

constexpr double kShotDelaySeconds = 1.2;  // the fade-in and pop-ins are over by then
constexpr double kLookSeconds = 1.4;       // a player looks at a screen before tapping (after the shot)
constexpr double kShownSeconds = 1.0;      // a button that just appeared is still popping in

std::string at() {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", Time::time());
    return " at frame " + std::to_string(Time::frameCount()) + " (" + text + " s)";
}

std::string fileName(std::string name) {
    for (char& c : name)
        if (c == ' ') c = '-';
    return name;
}

bool onScreen(Vec2 p) {
    return p.x >= 0 && p.y >= 0 && p.x < static_cast<float>(Screen::width()) &&
           p.y < static_cast<float>(Screen::height());
}

GameObject named(std::string_view name) { return GameObject::find(name); }

}  // namespace

ScreenBot::ScreenBot(ScreenBotSettings settings) : settings_(std::move(settings)) {}

Progress ScreenBot::poll() {
    if (!error_.empty()) return Progress::Failed;
    engine::InputSystem* input = engine::InputSystem::current();
    if (!input) {
        error_ = "the engine has no input installed";
        return Progress::Failed;
    }
    if (noteScreen()) return Progress::Done;
    if (shotAt_ && Time::unscaledTime() >= *shotAt_) {
        shotAt_.reset();
        char name[16];
        std::snprintf(name, sizeof name, "%02d-", screens_);
        if (!writeScreenshot(settings_.shotDir / (name + fileName(screen_) + ".png"), error_)) return Progress::Failed;
    }
    if (tap_) {
        if (tap_->step(input->queue(), k_++) == Progress::Running) return Progress::Running;
        tap_.reset();
    }
    if (Time::unscaledTime() - lastProgress_ > settings_.stuckSeconds) {
        error_ = "stuck on " + screen_ + " (no progress for " + std::to_string(static_cast<int>(settings_.stuckSeconds)) +
                 " s)";
        return Progress::Failed;
    }
    if (Time::unscaledTime() < waitUntil_) return Progress::Running;
    // A full-screen ad is closed as a player closes it, once its close button is up; during a
    // level the level's player does it, so that one finger only ever touches the screen.
    const bool playing = screen_ == SceneNames::kMatchingPlay && !levelComplete_;
    if (const std::optional<Vec2> close = playing ? std::nullopt : sdk::ads::AdScreen::closeButton()) {
        tap_ = TouchPath::tap(*close);
        k_ = 0;
        waitUntil_ = lastProgress_ = Time::unscaledTime();
        waitUntil_ += 0.5;
        return Progress::Running;
    }
    return act();
}

// A new screen: another scene, or the same one loaded again (its fade loader is new). True
// when the last level's reward moment has led there: the last level replays itself, so its
// moment never sees another level start.
bool ScreenBot::noteScreen() {
    const ComponentId loader = Lacquer_FadeSceneLoad::Instance.id();
    const uint64_t key = (static_cast<uint64_t>(loader.generation) << 32) | loader.index;
    const std::string name = SceneManager::activeSceneName();
    if (!Lacquer_FadeSceneLoad::Instance || (name == screen_ && key == screenKey_)) return false;
    const bool finished = levelComplete_ && levelsDone_ >= settings_.levels;
    screen_ = name;
    screenKey_ = key;
    ++screens_;
    screenSince_ = lastProgress_ = Time::unscaledTime();
    waitUntil_ = Time::unscaledTime() + kLookSeconds;
    player_.reset();
    reward_.reset();
    levelComplete_ = false;
    log::info("autoplay: screen " + name + at());
    if (!settings_.shotDir.empty() && !finished) shotAt_ = Time::unscaledTime() + kShotDelaySeconds;
    return finished;
}

bool ScreenBot::tapWhenShown(GameObject target, double settle, Over over) {
    if (!target || !target.activeInHierarchy() || (over == Over::Game && Lacquer_FadeSceneLoad::isLoading())) {
        shown_ = {};
        return false;
    }
    if (!(shown_ == target)) {
        shown_ = target;
        shownSince_ = Time::unscaledTime();
    }
    if (Time::unscaledTime() - shownSince_ < kShownSeconds) return false;
    const Button* button = target.getComponent<Button>();
    if (button && !button->interactable) return false;
    const std::optional<Vec2> p = engine::screenPositionOf(target);
    if (!p || !onScreen(*p)) return false;
    tap_ = TouchPath::tap(*p);
    k_ = 0;
    waitUntil_ = Time::unscaledTime() + settle;
    lastProgress_ = Time::unscaledTime();
    return true;
}

// The card of the newest open matching level.
GameObject ScreenBot::levelCard() const {
    const int newest = PlayerPrefs::getInt(SavedKeys::kLevelName1);
    for (Lacquer_CasualSelect* card : findObjectsOfType<Lacquer_CasualSelect>(true))
        if (!card->parent && !card->isSpecial && card->childNumber == newest) return card->gameObject();
    return {};
}

// The card when it is on the screen, else the page button towards it.
bool ScreenBot::tapCard(GameObject card) {
    const std::optional<Vec2> p = card ? engine::screenPositionOf(card) : std::nullopt;
    if (!p) return false;
    if (onScreen(*p)) return tapWhenShown(card);
    return tapWhenShown(named(p->x > static_cast<float>(Screen::width()) / 2 ? "Next" : "Prev"));
}

Progress ScreenBot::playLevel() {
    if (!levelComplete_) {
        if (!player_) {
            AutoPlaySettings settings;
            if (!settings_.shotDir.empty())
                settings.shotDir = settings_.shotDir / ("level-" + std::to_string(levelsDone_ + 1));
            player_ = std::make_unique<AutoPlayer>(std::move(settings));
        }
        const Progress progress = player_->poll();
        if (progress == Progress::Failed) error_ = player_->error();
        if (progress != Progress::Done) {
            lastProgress_ = Time::unscaledTime();
            return progress;
        }
        levelComplete_ = true;
        ++levelsDone_;
        log::info("autoplay: level " + std::to_string(levelsDone_) + " of " + std::to_string(settings_.levels) +
                  " complete" + at());
        waitUntil_ = Time::unscaledTime() + kLookSeconds;
        return Progress::Running;
    }
    // The coin panel, where a level ends with one, is collected once it is up; the reward
    // moment shares after odd levels and goes on without sharing after even ones.
    if (tapWhenShown(named("NoThanks"), 2)) return Progress::Running;
    if (!reward_) reward_ = std::make_unique<RewardPlayer>(levelsDone_ % 2 == 1, settings_.shotDir, levelsDone_);
    const Progress progress = reward_->poll();
    lastProgress_ = Time::unscaledTime();
    if (progress == Progress::Failed) error_ = reward_->error();
    if (progress == Progress::Done && levelsDone_ >= settings_.levels) return Progress::Done;
    return progress == Progress::Failed ? Progress::Failed : Progress::Running;
}

// Waits and the stuck check run on real time: the game's clock stops while a consent form or
// a full-screen ad covers it.
Progress ScreenBot::act() {
    if (const GameObject consent = named("ConsentButton"); consent && consent.activeInHierarchy()) {
        tapWhenShown(consent, 1.0, Over::Sdk);
        return Progress::Running;
    }
    if (screen_ == SceneNames::kMatchingPlay) return playLevel();
    // A fresh install's splash waits for the privacy policy; the bot accepts it as a player would.
    if (screen_ == SceneNames::kSplash) tapWhenShown(named("AcceptButton"));
    else if (screen_ == SceneNames::kMenu) tapWhenShown(named("Play"));
    else if (screen_ == SceneNames::kScreenSelection) {
        // The daily reward's panel covers the modes until its prize is claimed.
        if (named("DailyReward")) tapWhenShown(named("Claim"));
        else tapWhenShown(named("Matching"));
    }
    else if (screen_ == SceneNames::kMatchingSelection) {
        tapCard(levelCard());
    } else if (screen_ == SceneNames::kSpecialSelection || screen_ == SceneNames::kMap ||
               screen_ == SceneNames::kFreeHand) {
        tapWhenShown(named("Back"));
    }
    return Progress::Running;
}

}  // namespace lq::app
