/*
 * Plays the free-hand mode from a fixed script: the constructor queues actions in playing order,
 * and poll works on the front one, a frame at a time. An action waits for its ready test, plays
 * its touch, settles, and leaves the queue once its until test holds; otherwise it is touched
 * again. Panels and ads are dealt with between touches, before the plan goes on. Objects are
 * looked up by name at the moment of use, so nothing in the plan holds on to a scene object. The
 * stuck limit counts frames since an action last left the queue.
 */
#include "app/FreeHandPlayer.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "app/BotButtons.h"
#include "app/Screenshot.h"
#include "engine/input/InputSystem.h"
#include "game/levels/SceneNames.h"
#include "platform/button.h"
#include "platform/drawing.h"
#include "platform/log.h"
#include "platform/physics2d.h"
#include "platform/scene.h"
#include "platform/scenes.h"
#include "platform/time.h"
#include "platform/ui.h"
#include "sdk/ads/ad_screen.h"

namespace lq::app {
namespace {

constexpr std::array<const char*, 5> kFingers{"thumb", "index", "middle", "ring", "small"};
constexpr std::array<const char*, 5> kPolish{"Red", "Pink", "Coral", "Lemon", "Lilac"};
constexpr double kFrameSeconds = 1.0 / 60;  // the headless clock
constexpr double kFirstLookSeconds = 1;     // a player looks before the first tap
constexpr float kRowPixels = 26;            // strokes across the nail, this far apart
constexpr float kStepPixels = 14;           // the finger's move in one frame
constexpr float kInset = -0.05f;            // strokes run a little past the nail's edges (its mask cuts them)

std::string frameText() {
    char text[64];
    std::snprintf(text, sizeof text, "at frame %lld (%.2f s)", static_cast<long long>(Time::frameCount()),
                  Time::time());
    return text;
}

bool shown(GameObject o) { return o && o.activeInHierarchy(); }

// Searches depth first and takes hidden objects too, so callers test visibility themselves. A null
// parent gives null, which lets the result of a failed find be passed straight in.
GameObject childNamed(GameObject parent, std::string_view name) {
    if (!parent) return {};
    for (int i = 0; i < parent.transform().childCount(); ++i) {
        const GameObject c = parent.transform().child(i).gameObject();
        if (c.name() == name) return c;
        if (const GameObject deeper = childNamed(c, name)) return deeper;
    }
    return {};
}

// A button the player can press now: shown, switched on and pressable, its picture taking touches.
std::optional<TouchPath> tapButton(GameObject o) {
    const auto* button = shown(o) ? o.getComponent<Button>() : nullptr;
    const auto* image = o ? o.getComponent<Image>() : nullptr;
    if (!button || !button->isActiveAndEnabled() || !button->interactable) return std::nullopt;

    // A button with no Image of its own passes; one whose Image is off or ignores touches does
    // not.
    if (image && (!image->enabled() || !image->raycastTarget)) return std::nullopt;
    const std::optional<Vec2> at = engine::screenPositionOf(o);
    if (!at) return std::nullopt;
    return TouchPath::tap(*at);
}

std::optional<TouchPath> tapNamed(const char* name) { return tapButton(GameObject::find(name)); }

// The finger being worked on is the holder's first child; null while the holder is hidden or
// empty.
GameObject worked() {
    const GameObject holder = GameObject::find("Holder");
    return shown(holder) && holder.transform().childCount() > 0 ? holder.transform().child(0).gameObject()
                                                                 : GameObject{};
}

// Strokes to and fro over the worked nail, from `top` to `bottom` (shares of its height from
// its lower edge), as a player brushes it.
std::optional<TouchPath> brushNail(float top, float bottom) {
    const GameObject finger = worked();
    // The finger's first child carries the collider that bounds the strokes.
    const auto* box = finger ? finger.transform().child(0).gameObject().getComponent<Collider2D>() : nullptr;
    const Camera* camera = Camera::main();
    if (!box || !camera) return std::nullopt;
    const Bounds b = box->bounds();
    const Vec3 low = camera->worldToScreenPoint(b.min()), high = camera->worldToScreenPoint(b.max());
    const float w = high.x - low.x, h = high.y - low.y;
    // The inset is negative, so it widens the stroke: a nail from x = 300 to 500 is brushed from
    // 290 to 510.
    const float left = low.x + kInset * w, right = high.x - kInset * w;
    TouchPath path = TouchPath::tap({left, low.y + top * h});
    bool toRight = true;
    // Each pass first drops to the new row on the side where the last one ended, then crosses, so
    // the finger never lifts. With h = 200, top 1.1 and bottom -0.15, y runs from 220 down to -14
    // above the lower edge: 10 rows.
    for (float y = low.y + top * h; y >= low.y + bottom * h; y -= kRowPixels) {
        path.extend({toRight ? left : right, y}, kStepPixels);
        path.extend({toRight ? right : left, y}, kStepPixels);
        toRight = !toRight;
    }
    return path;
}

bool barShown(const std::string& tab) { return shown(GameObject::find(tab + " Bar")); }

}  // namespace

FreeHandPlayer::FreeHandPlayer(std::filesystem::path shotDir, double stuckSeconds)
    : shotDir_(std::move(shotDir)), stuckSeconds_(stuckSeconds) {
    const auto handBar = [] { return shown(GameObject::find("HandBar")) && Time::unscaledTime() >= kFirstLookSeconds; };
    // Children count from 0, so "skin tone 2" is child 1. Too few children gives no touch, and the
    // action waits.
    const auto pick = [](const char* bar, int i) {
        return [bar, i]() -> std::optional<TouchPath> {
            const GameObject row = GameObject::find(bar);
            return row && row.transform().childCount() > i ? tapButton(row.transform().child(i).gameObject())
                                                            : std::nullopt;
        };
    };
    plan_.push_back({"skin tone 2", pick("Tones", 1), handBar});
    // Sets the test of the action just queued, so it must directly follow its push_back. The tone
    // counts as chosen once its button can no longer be pressed.
    plan_.back().until = [] { return !tapButton(GameObject::find("Tones").transform().child(1).gameObject()); };
    // With no until test, the action is over as soon as its touch has played and settled.
    plan_.push_back({"nail shape 3", pick("Shapes", 2), handBar});
    for (int f = 0; f < static_cast<int>(kFingers.size()); ++f) planFinger(f);
    // An action's last callback runs when the action starts, before its settle time, so this shot
    // is taken in the first frame that Camera is seen.
    plan_.push_back({"the finished hand", nullptr, [] { return shown(GameObject::find("Camera")); }, 1.0,
                     [this] { shot("freehand-hand.png"); }});
    plan_.push_back({"photo", [] { return tapNamed("Camera"); }, nullptr, 0.5});
    plan_.back().until = [] { return !shown(GameObject::find("Camera")) || !tapNamed("Camera"); };
    // The wait and the shot are two actions because settling delays only what comes next: the 1.5
    // s here pass before the photo's shot is taken.
    plan_.push_back({"photo taken", nullptr, [] { return shown(GameObject::find("SharePanel")); }, 1.5});
    plan_.push_back({"the photo", nullptr, nullptr, 0, [this] { shot("freehand-photo.png"); }});
    plan_.push_back({"share", [] { return tapNamed("Share"); }, nullptr, 0.5});
    plan_.back().until = [] { return !shown(GameObject::find("Share")); };
    // Has no touch: it only holds the plan until Menu can be pressed.
    plan_.push_back({"shared", nullptr, [] { return static_cast<bool>(tapNamed("Menu")); }, 0.5});
    plan_.push_back({"menu", [] { return tapNamed("Menu"); }, nullptr, 0.5});
    plan_.back().until = [] { return !tapNamed("Menu"); };
    plan_.push_back({"back at the main selection", nullptr,
                     [] { return SceneManager::activeSceneName() == SceneNames::kScreenSelection; }, 0});
}

void FreeHandPlayer::planFinger(int f) {
    // A local copy that the lambdas capture by value, since they run long after this call has
    // returned.
    const std::string finger = kFingers[static_cast<size_t>(f)];
    const auto tab = [](const std::string& name) {
        Action a{name + " bar", [name] { return tapNamed(name.c_str()); }, nullptr, 0.3};
        a.skip = [name] { return barShown(name); };  // already up: nothing to tap
        a.until = a.skip;
        return a;
    };
    // A chosen item is no longer pressable (the bar's radio), until another is chosen.
    const auto item = [](const std::string& bar, const std::string& name) {
        // Looks only inside the named bar. A touch needs a pressable item, so asking for one that
        // is already chosen would wait until the stuck limit.
        const auto press = [bar, name] { return tapButton(childNamed(GameObject::find(bar + " Bar"), name)); };
        Action a{name, press, nullptr, 0.3};
        a.until = [press] { return !press(); };
        return a;
    };
    plan_.push_back({"tap " + finger, [finger] { return tapNamed(finger.c_str()); }, nullptr, 1.0});
    plan_.back().until = [] { return shown(GameObject::find("Palette")); };
    plan_.push_back(tab("Colors"));
    plan_.push_back(item("Colors", kPolish[static_cast<size_t>(f)]));
    plan_.push_back({"polish on " + finger, [] { return brushNail(1.1f, -0.15f); }, nullptr, 0.3});
    if (f == 0) {
        plan_.push_back(tab("Glitter"));
        plan_.push_back(item("Glitter", "Gold"));
        // Stops at half the nail's height, so the glitter covers only the upper part over the
        // polish.
        plan_.push_back({"glitter on " + finger, [] { return brushNail(1.1f, 0.5f); }, nullptr, 0.3});
    } else if (f == 1) {
        plan_.push_back(tab("Patterns"));
        plan_.push_back(item("Patterns", "Stripes"));
    } else if (f == 2) {
        plan_.push_back(tab("Stickers"));
        plan_.push_back(item("Stickers", "Bee"));
        // Replaces the test set by item, which would never hold here and would keep adding
        // stickers. A child under the finger's third child shows that one was placed.
        plan_.back().until = [] {  // a sticker button stays pressable: one more sticker each tap
            const GameObject f = worked();
            return f && f.transform().child(2).childCount() > 0;
        };
    }
    const std::string done = "Done " + finger;
    // The shot is taken as the tap begins, so it shows the finger still on the holder; a repeated
    // tap writes the same file again.
    plan_.push_back({finger + " done", [done] { return tapNamed(done.c_str()); }, nullptr, 0.8, [this, f, finger] {
                         char file[48];
                         std::snprintf(file, sizeof file, "freehand-%02d-%s.png", f + 1, finger.c_str());
                         shot(file);
                     }});
    plan_.back().until = [] { return shown(GameObject::find("Hand")); };
}

void FreeHandPlayer::shot(const std::string& file) const {
    if (shotDir_.empty()) return;
    std::string error;
    // A failed screenshot is only logged and the play goes on.
    if (!writeScreenshot(shotDir_ / file, error)) log::error("freehand: " + error);
}

// A panel or an ad over the screen comes before the plan.
bool FreeHandPlayer::interrupt() {
    // The overlays before an ad take every touch: the bot waits them out.
    if (shown(GameObject::find("Loading")) || shown(GameObject::find("RewardLoading"))) return true;
    // The launch panels come before an ad's close button. started_ is left alone, so an action
    // whose touch was already played still gets its until test afterwards.
    std::optional<Vec2> at = firstLaunchButton();
    if (!at) at = sdk::ads::AdScreen::closeButton();
    if (!at) return false;
    touch_ = TouchPath::tap(*at);
    k_ = 0;
    settle_ = 0.5;
    return true;
}

Progress FreeHandPlayer::poll() {
    engine::InputSystem* input = engine::InputSystem::current();
    if (!input) {
        error_ = "freehand: the engine has no input installed";
        return Progress::Failed;
    }
    // Frames, not game time, so a paused game still runs into the limit: 20 s is about 1200
    // frames. Waiting out an overlay or tapping a panel does not restart the count.
    if ((static_cast<double>(Time::frameCount()) - since_) * kFrameSeconds > stuckSeconds_) {
        char text[32];
        std::snprintf(text, sizeof text, "%.0f", stuckSeconds_);
        error_ = "freehand: stuck at " + (plan_.empty() ? std::string("the end") : plan_.front().name) +
                 " (no progress for " + text + " s)";
        return Progress::Failed;
    }
    if (touch_) {
        // k_ is the step's index within the touch, one per poll. The settle time starts at the
        // release, replacing the wait set when the action began.
        if (touch_->step(input->queue(), k_++) == Progress::Done) {
            touch_.reset();
            waitUntil_ = Time::unscaledTime() + settle_;
        }
        return Progress::Running;
    }
    if (interrupt()) return Progress::Running;
    if (Time::unscaledTime() < waitUntil_) return Progress::Running;
    if (plan_.empty()) return Progress::Done;

    Action& next = plan_.front();
    if (started_) {
        // Its touch is played and settled: done once it shows its effect, else touched again.
        started_ = false;
        // The test waits until the touch has settled, since the effect may take some frames to
        // show. If it fails, the code falls through and may touch again in this same poll.
        if (!next.until || next.until()) {
            plan_.pop_front();
            since_ = static_cast<double>(Time::frameCount());
            return Progress::Running;
        }
        log::info("freehand: " + next.name + " again " + frameText());
    }
    const bool ready = !next.ready || next.ready();
    // An action whose skip test holds is treated like one without a touch, so a bar that is
    // already up is not tapped.
    const bool touchless = !next.touch || (next.skip && next.skip());
    // No path although a touch is wanted means the target cannot be pressed yet: nothing is
    // changed and the next poll tries again, up to the stuck limit.
    std::optional<TouchPath> path = ready && !touchless ? next.touch() : std::nullopt;
    if (path || (ready && touchless)) {
        log::info("freehand: " + next.name + " " + frameText());
        settle_ = next.settle;
        waitUntil_ = Time::unscaledTime() + settle_;
        // Runs before the pop below, which destroys the action that next refers to.
        if (next.after) next.after();
        if (!path) {
            plan_.pop_front();
            since_ = static_cast<double>(Time::frameCount());
            return Progress::Running;
        }
        touch_ = std::move(path);
        k_ = 0;
        // The first step is queued in this same poll, so the next poll goes on from index 1.
        touch_->step(input->queue(), k_++);
        started_ = true;
        return Progress::Running;
    }
    return Progress::Running;
}

}  // namespace lq::app
