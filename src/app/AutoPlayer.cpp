/*
 * Plays a level by itself: each poll looks at the scene, picks a gesture and feeds its touches to
 * the input queue one step at a time. observe() runs first and turns changes in the scene into log
 * lines, screenshots and the done flag. A running gesture is then stepped; once it has ended and
 * its settle time has passed, the next one comes from a panel or ad, from the queued plan, or from
 * decide(). Per-finger state is cleared when the worked finger changes. Progress pushes back the
 * stuck limit, and a set error_ fails the poll.
 */
#include "app/AutoPlayer.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <sstream>

#include "app/BotButtons.h"
#include "app/Screenshot.h"
#include "engine/input/InputSystem.h"
#include "game/manicure/Lacquer_AnimationFunctionCalling.h"
#include "game/manicure/Lacquer_DiamondStickerDrag.h"
#include "game/manicure/Lacquer_NailClick.h"
#include "game/manicure/Lacquer_NextFingerClick.h"
#include "game/manicure/Lacquer_UiObjectDrag.h"
#include "game/painting/BrushFootprint.h"
#include "game/painting/Lacquer_UiButtonClicks.h"
#include "game/painting/PaintSurface.h"
#include "game/painting/WorkingCopy.h"
#include "game/state/Lacquer_AppController.h"
#include "platform/animation.h"
#include "platform/button.h"
#include "platform/drawing.h"
#include "platform/log.h"
#include "platform/physics2d.h"
#include "platform/time.h"
#include "platform/ui.h"
#include "sdk/ads/ad_screen.h"

namespace lq::app {

namespace {

constexpr std::array<std::string_view, 5> kFingers{"thumb", "index", "middle", "ring", "small"};
constexpr std::string_view kFirstFinger = "ring";
// Where the tools sit relative to the touch that holds them (their components' offsets).
constexpr Vec2 kClipperHeld{0.5f, 2};
// World units; paint() turns this into pixels before it places the touch, so that the tip and not
// the finger follows the rows.
constexpr Vec2 kBrushHeld{-0.7f, 0.7f};
constexpr float kClipperTiltDegrees = 9;  // the held clipper's tilt
constexpr float kClipperStepPixels = 6;  // well under the clipper's trigger, so no piece is skipped
constexpr float kRowOverlap = 0.6f;      // row spacing as a share of the footprint's opaque width
constexpr float kFallbackRowPixels = 20;
constexpr float kArrivalWaitSeconds = 3;  // a tapped finger that has not come by then is tapped again
constexpr double kShotDelaySeconds = 1;   // the return animation is over by then
constexpr double kFirstLookSeconds = 1;   // a player looks before the first tap; the level settles
constexpr double kStickerSettleSeconds = 0.5;  // the sticker's drop-in
constexpr double kStepRetrySeconds = 0.6;
constexpr Vec2 kStickerNudge{20, -20};   // pixels: a little, so it stays on the nail
constexpr Vec2 kHandleTurn{30, -30};

std::string lower(std::string_view text) {
    std::string out(text);
    // tolower is undefined for a negative char, so the cast to unsigned char has to stay.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

std::string showTime(double seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", seconds);
    return text;
}

// Empty without a main camera; callers then send no touch for that point.
std::optional<Vec2> screenOf(Vec2 world) {
    const Camera* camera = Camera::main();
    if (!camera) return std::nullopt;
    const Vec3 s = camera->worldToScreenPoint({world.x, world.y, 0});
    return Vec2{s.x, s.y};
}

// An inactive object has no position here, which keeps the bot from tapping what is not shown.
std::optional<Vec2> screenOf(GameObject object) {
    if (!object || !object.activeInHierarchy()) return std::nullopt;
    return engine::screenPositionOf(object);
}

Vec2 worldOf(GameObject object) {
    const Vec3 p = object.transform().position();
    return {p.x, p.y};
}

// Takes null, so the result of getComponent can be passed straight in.
bool live(const Component* c) { return c && c->isActiveAndEnabled(); }

bool finished(const painting::PaintSurface& s) {
    return s.pixelCountStop || painting::designComplete(s.pixelCount, s.totalPixel);
}

// A surface being worked: shown, switched on and not finished (its brush may still be on the
// way in).
bool pending(const painting::PaintSurface& s) { return live(&s) && !finished(s); }

bool isUnder(GameObject object, GameObject ancestor) {
    return ancestor && object.transform().isChildOf(ancestor.transform());
}

// Nail pieces still to cut.
std::vector<GameObject> pieces() {
    std::vector<GameObject> out;
    // Pieces are told by their tag, and a piece whose collider is off no longer counts.
    // observeSteps() reads a falling count as progress.
    for (Collider2D* c : findObjectsOfType<Collider2D>())
        if (live(c) && c->gameObject().compareTag("Player")) out.push_back(c->gameObject());
    return out;
}

Lacquer_UiObjectDrag* clipper() {
    for (Lacquer_UiObjectDrag* c : findObjectsOfType<Lacquer_UiObjectDrag>())
        if (live(c)) return c;
    return nullptr;
}

std::vector<painting::PaintSurface*> surfaces(bool includeInactive) {
    return findObjectsOfType<painting::PaintSurface>(includeInactive);
}

// The widest opaque run of the brush picture, in screen pixels, as the surfaces map copy pixels.
float footprintPixels(const painting::PaintSurface& s) {
    // The fallback is divided by the overlap because paint() multiplies by it again: 20 / 0.6 is
    // about 33.3, and 0.6 of that is the 20-pixel row.
    if (!s.dummyTexture) return kFallbackRowPixels / kRowOverlap;
    const painting::BrushFootprint footprint(*s.dummyTexture);
    int widest = 0;
    for (const auto& span : footprint.spans()) widest = std::max(widest, span.end - span.begin);
    if (widest == 0) return kFallbackRowPixels / kRowOverlap;
    return static_cast<float>(widest) * painting::screenPixelsPerCopyPixel();
}

// The world rectangle of the surface's picture: min and max corners.
std::optional<std::pair<Vec2, Vec2>> pictureRect(const painting::PaintSurface& s) {
    // Ignores rotation. The pivot is a share of the size: a picture 2 units wide at x = 5 with
    // pivot 0.5 spans 4 to 6.
    const GameObject object = s.gameObject();
    const auto* drawer = object.getComponent<SpriteRenderer>();
    if (!drawer || !drawer->sprite) return std::nullopt;
    const Vec2 size = drawer->sprite->size();
    const Vec3 scale = object.transform().lossyScale();
    const Vec2 world{size.x * std::abs(scale.x), size.y * std::abs(scale.y)};
    const Vec2 pivot = drawer->sprite->pivot();
    const Vec2 at = worldOf(object);
    const Vec2 min{at.x - pivot.x * world.x, at.y - pivot.y * world.y};
    return std::pair{min, Vec2{min.x + world.x, min.y + world.y}};
}

// A sticker button is known by the call wired to its click, not by its object name.
bool placesSticker(const Button& button) {
    return std::any_of(button.onClick.begin(), button.onClick.end(),
                       [](const PersistentCall& call) { return call.method == "DiamondSticker"; });
}

}  // namespace

AutoPlayer::AutoPlayer(AutoPlaySettings settings) : settings_(std::move(settings)) {
    // The stuck limit is counted from construction until the first progress.
    lastProgress_ = Time::unscaledTime();
}

Progress AutoPlayer::poll() {
    if (!error_.empty()) return Progress::Failed;
    engine::InputSystem* input = engine::InputSystem::current();
    if (!input) {
        error_ = "the engine has no input installed";
        return Progress::Failed;
    }
    observe();
    if (!error_.empty()) return Progress::Failed;
    // A finished level still reports Running until the last touch has been lifted.
    if (done_) return liftFinger(input->queue());
    if (Time::unscaledTime() - lastProgress_ > settings_.stuckSeconds) {
        std::ostringstream limit;
        limit << settings_.stuckSeconds;
        error_ = "stuck at " + stuckName() + ": " + phase_ + " (no progress for " + limit.str() + " s)";
        return Progress::Failed;
    }
    if (gesture_) {
        // When the goal is met early, the gesture jumps to its release and skips the rest of the
        // movement. At k = 0 nothing has been sent yet, so there is no touch to release; max keeps
        // a gesture already past that frame from going back.
        if (gesture_->finished && gesture_->finished() && gesture_->k > 0)
            gesture_->k = std::max(gesture_->k, gesture_->path.upFrame());
        if (gesture_->path.step(input->queue(), gesture_->k++) == Progress::Running) return Progress::Running;
        waitUntil_ = Time::unscaledTime() + gesture_->settle;
        gesture_.reset();
    }
    // Reached only with no gesture running, so the plan's last gesture has ended. The exchange
    // empties afterPlan_ before the call, which makes it run once.
    if (plan_.empty() && afterPlan_) std::exchange(afterPlan_, nullptr)();
    if (Time::unscaledTime() < waitUntil_) return Progress::Running;
    if (answerFirstLaunch() || closeFullScreenAd()) {
        // a panel or an ad over the level comes before the rest of the plan
    } else if (!plan_.empty()) {
        Planned next = std::move(plan_.front());
        plan_.pop_front();
        if (std::optional<Gesture> g = next()) {
            start(std::move(*g));
        } else {
            // A planned step without a gesture has lost its target. The rest of the plan and its
            // closing report are dropped with it, and a later poll decides afresh.
            plan_.clear();
            afterPlan_ = nullptr;
        }
    } else {
        decide();
    }
    // The first step goes out in the same poll that chose the gesture, which leaves k at 1; k = 0
    // therefore means that no touch was sent.
    if (gesture_) gesture_->path.step(input->queue(), gesture_->k++);
    return Progress::Running;
}

void AutoPlayer::start(Gesture gesture) { gesture_ = std::move(gesture); }

// The level may end with the finger still down (a sticker dropped mid-drag): it is lifted
// where it is, or whoever taps next would only move it.
Progress AutoPlayer::liftFinger(engine::InputQueue& queue) {
    if (!gesture_ || gesture_->k == 0) return Progress::Done;
    gesture_->k = std::max(gesture_->k, gesture_->path.upFrame());
    if (gesture_->path.step(queue, gesture_->k++) == Progress::Running) return Progress::Running;
    gesture_.reset();
    return Progress::Done;
}

// Every reported step also counts as progress and restarts the stuck limit.
void AutoPlayer::report(const std::string& step) {
    log::info("autoplay: " + step + " at frame " + std::to_string(Time::frameCount()) + " (" +
              showTime(Time::time()) + " s)");
    progressed();
}

// Unscaled time goes on while the game is paused, so a pause that does not end still runs into the
// stuck limit.
void AutoPlayer::progressed() { lastProgress_ = Time::unscaledTime(); }

std::string AutoPlayer::stuckName() const {
    if (!current_.empty()) return current_;
    if (!tapped_.empty()) return tapped_;
    return "hand";
}

// Gives the same game time for an object on every call after the first, which notes the current
// time. Callers subtract it to get an age, and stepButton() uses it to prefer newer buttons.
double AutoPlayer::firstSeen(GameObject object) {
    for (const auto& [o, at] : seen_)
        if (o == object) return at;
    seen_.emplace_back(object, Time::time());
    return Time::time();
}

// ---------------------------------------------------------------- what the scene shows

void AutoPlayer::observe() {
    // Looked up anew on each poll, so no handle from a replaced hand is kept. The hand is the
    // object whose animation component names a finger holder with a Lacquer_NailClick; inactive
    // ones are searched too, as the hand may be hidden.
    hand_ = holder_ = {};
    for (Lacquer_AnimationFunctionCalling* a : findObjectsOfType<Lacquer_AnimationFunctionCalling>(true)) {
        if (!a->finger.getComponent<Lacquer_NailClick>()) continue;
        hand_ = a->gameObject();
        holder_ = a->finger;
        break;
    }
    // A finger is being worked while the holder is active and has a child; that first child's name
    // becomes current_, and an empty name means none.
    const bool working = holder_.activeInHierarchy() && holder_.transform().childCount() > 0;
    // The last step of a finger and its return may come in the same frame: the step first.
    observeSteps();
    noteFinger(working ? std::string(holder_.transform().child(0).gameObject().name()) : std::string());
    if (shot_ && Time::time() >= shot_->second) takeShot();

    // Completion waits until a finger has been done, none is being worked and the pending shot is
    // taken; otherwise the run could end before that picture is written.
    if (done_ || fingersDone_ == 0 || !current_.empty() || shot_) return;
    for (Lacquer_NextFingerClick* step : findObjectsOfType<Lacquer_NextFingerClick>(true)) {
        const Transform bar = step->TopBar.transform();
        // A bar without children is skipped, since the loop below would leave it counted as fully
        // lit.
        if (bar.childCount() == 0) continue;
        bool lit = true;
        for (int i = 0; i < bar.childCount(); ++i) lit = lit && bar.child(i).gameObject().activeSelf();
        if (!lit) continue;
        log::info("autoplay: level complete at frame " + std::to_string(Time::frameCount()) + " (" +
                  showTime(Time::time()) + " s)");
        done_ = true;
        return;
    }
}

void AutoPlayer::noteFinger(const std::string& worked) {
    // Acts only on a change. Going from one name straight to another closes the old finger and
    // opens the new one in the same call.
    if (worked == current_) return;
    if (!current_.empty()) {
        report(current_ + ": finger done");
        ++fingersDone_;
        returnedAt_ = Time::time();
        if (!settings_.shotDir.empty()) shot_ = {current_, Time::time() + kShotDelaySeconds};
    }
    current_ = worked;
    clipperOut_ = false;
    painting_ = {};
    tappedStep_ = {};
    stickerPlaced_ = false;
    workShots_ = 0;
    // Steps planned for the last finger's sticker must not be played on the next finger.
    plan_.clear();
    afterPlan_ = nullptr;
    if (current_.empty()) return;
    // Names in worked_ are not tapped again by chooseFinger(). Clearing tapped_ ends its wait for
    // the arrival.
    worked_.insert(current_);
    tapped_.clear();
    report(current_ + ": arrival done");
}

void AutoPlayer::observeSteps() {
    if (current_.empty()) return;
    const bool out = clipper() != nullptr;
    // The cut is done when the clipper was out at the last poll and is gone now; the pieces
    // themselves are not asked.
    if (clipperOut_ && !out) reportWork("cut");
    clipperOut_ = out;
    const int left = static_cast<int>(pieces().size());
    if (left < pieces_) progressed();
    pieces_ = left;

    // Gives null once the surface is destroyed. A finished surface is reported and let go in the
    // same poll, so it is reported once; one that is switched off unfinished is let go without a
    // report.
    if (painting::PaintSurface* s = painting_.get()) {
        if (s->pixelCount > revealed_) progressed();
        revealed_ = s->pixelCount;
        if (finished(*s)) reportWork("colour");
        if (finished(*s) || !live(s)) painting_ = {};
    }
    // clickFalse on the tapped button is the sign that the tap was taken. Until it is set,
    // stepButton() may pick the same button again.
    if (Lacquer_NextFingerClick* step = tappedStep_.get(); step && step->clickFalse) {
        report(current_ + ": step " + std::string(step->gameObject().name()) + " done");
        tappedStep_ = {};
    }
}

// A step of the worked nail, and with a shot folder the nail as that step leaves it:
// "NN-<finger>-K-<step>.png", NN the finger's number, K the step's.
void AutoPlayer::reportWork(const std::string& step) {
    report(current_ + ": " + step + " done");
    if (settings_.shotDir.empty()) return;
    char name[16];
    // This finger is not counted yet, hence the + 1. takeShot() runs after the count has gone up,
    // so both use one number: "01-ring-1-cut.png" and later "01-ring.png".
    std::snprintf(name, sizeof name, "%02d-", fingersDone_ + 1);
    const std::string file = name + current_ + "-" + std::to_string(++workShots_) + "-" + step + ".png";
    std::string error;
    if (!writeScreenshot(settings_.shotDir / file, error)) error_ = error;
}

void AutoPlayer::takeShot() {
    char name[16];
    std::snprintf(name, sizeof name, "%02d-", fingersDone_);
    std::string error;
    if (!writeScreenshot(settings_.shotDir / (name + shot_->first + ".png"), error)) error_ = error;
    shot_.reset();
}

// ---------------------------------------------------------------- what to do next

void AutoPlayer::decide() {
    // The phase_ set on each waiting path is what the stuck message shows, so a new wait should
    // set its own.
    if (!hand_) {
        phase_ = "finding the hand";
        return;
    }
    if (current_.empty()) {
        chooseFinger();
        return;
    }
    // The first call that returns true ends the chain. True can also mean "wait", with no gesture
    // started, so a step button is not tapped while cutting, painting or a sticker is still
    // pending. The order is that of the work on a nail.
    if (cut() || paint() || sticker() || stepButton()) return;
    phase_ = "next step";
}

// On a first launch the privacy panel, then the consent form, cover the level (the form pauses
// the game) until they are answered; the bot accepts both with their own buttons, as a player
// does.
bool AutoPlayer::answerFirstLaunch() {
    const std::optional<Vec2> at = firstLaunchButton();
    if (!at) return false;
    phase_ = "first-launch panel";
    // The half second after the tap lets the panel go before the next poll that may tap looks for
    // it again.
    start({TouchPath::tap(*at), 0, nullptr, 0.5});
    return true;
}

// A full-screen ad over the level is closed by its close button once that is up.
bool AutoPlayer::closeFullScreenAd() {
    const std::optional<Vec2> close = sdk::ads::AdScreen::closeButton();
    if (!close) return false;
    phase_ = "full-screen ad";
    start({TouchPath::tap(*close), 0, nullptr, 0.5});
    return true;
}

bool AutoPlayer::chooseFinger() {
    const auto* animator = hand_.getComponent<Animator>();
    const std::string state(animator ? animator->currentState() : "");
    // A state equal to a finger's text, or to that text followed by "1", counts as a running hand
    // animation, during which no finger is tapped.
    const bool animating = std::any_of(kFingers.begin(), kFingers.end(), [&](std::string_view name) {
        Lacquer_NailClick::FingerName finger;
        Lacquer_NailClick::fingerOf(name, finger);
        const std::string_view forward = Lacquer_NailClick::text(finger);
        return state == forward || state == std::string(forward) + "1";
    });
    if (!hand_.activeInHierarchy() || animating) {
        phase_ = "hand animation";
        return false;
    }
    const double now = Time::time();
    if (tapped_.empty() && fingersDone_ == 0 && now - firstSeen(hand_) < kFirstLookSeconds) {
        phase_ = "looking at the hand";
        return false;
    }
    // A finger tapped at 10 s is waited for until 13 s; after that the choice is made again and
    // may fall on the same finger.
    if (!tapped_.empty() && now - tappedAt_ < kArrivalWaitSeconds) {
        phase_ = "arrival";
        return false;
    }
    // In the level play scene the game brings the next finger by itself.
    if (fingersDone_ > 0 && now - returnedAt_ < settings_.fingerWaitSeconds) {
        phase_ = "next finger";
        return false;
    }
    std::vector<GameObject> open;
    const Transform hand = hand_.transform();
    for (int i = 0; i < hand.childCount(); ++i) {
        const GameObject f = hand.child(i).gameObject();
        const auto* button = f.getComponent<Button>();
        const auto* image = f.getComponent<Image>();
        // The finger must be able to take a touch right now: shown, its button on and
        // interactable, its image a raycast target, and not worked before.
        if (!f.activeInHierarchy() || !f.getComponent<Lacquer_NailClick>() || !live(button) ||
            !button->interactable || !image || !image->raycastTarget || worked_.count(std::string(f.name())))
            continue;
        open.push_back(f);
    }
    // Nothing is left to tap, so the bot waits for observe() to see the full top bar; if that does
    // not happen, the stuck limit ends the run.
    if (open.empty()) {
        phase_ = "completion";
        return false;
    }
    GameObject pick = open.front();
    // The preferred finger matters only for the first one; later, or when it is not open, the
    // first open child of the hand is taken.
    if (worked_.empty())
        for (GameObject f : open)
            if (f.name() == kFirstFinger) pick = f;
    const std::optional<Vec2> at = screenOf(pick);
    if (!at) return false;
    tapped_ = pick.name();
    tappedAt_ = now;
    phase_ = "arrival";
    start({TouchPath::tap(*at), 0, nullptr, 0});
    return true;
}

// The clipper is pressed where it is and carried over every piece left, nearest first, its
// cutting area (off the tool's centre, and tilted while held) onto each piece's centre.
bool AutoPlayer::cut() {
    Lacquer_UiObjectDrag* tool = clipper();
    if (!tool) return false;
    phase_ = "cut";
    std::vector<GameObject> left = pieces();
    const std::optional<Vec2> press = screenOf(tool->gameObject());
    // The clipper is out but cannot be used yet or has nothing left to cut; true holds back the
    // later steps until it goes away.
    if (left.empty() || !press) return true;
    TouchPath path = TouchPath::tap(*press);
    const Vec2 rest = worldOf(tool->gameObject());
    Vec2 blade{};
    if (const auto* area = tool->gameObject().getComponent<Collider2D>()) {
        const Vec3 c = area->bounds().center;
        const float turn = kClipperTiltDegrees * 3.14159265f / 180, dx = c.x - rest.x, dy = c.y - rest.y;
        // Turns the offset from the tool to its cutting area by the held tilt: an offset of (1, 0)
        // becomes about (0.99, 0.16).
        blade = {dx * std::cos(turn) - dy * std::sin(turn), dx * std::sin(turn) + dy * std::cos(turn)};
    }
    // Where the cutting area will be just after the press, before the finger moves; the search for
    // the nearest piece starts from here.
    Vec2 held{rest.x + kClipperHeld.x + blade.x, rest.y + kClipperHeld.y + blade.y};
    while (!left.empty()) {
        const auto nearest = std::min_element(left.begin(), left.end(), [&](GameObject a, GameObject b) {
            const Vec2 pa = worldOf(a), pb = worldOf(b);
            return std::hypot(pa.x - held.x, pa.y - held.y) < std::hypot(pb.x - held.x, pb.y - held.y);
        });
        held = worldOf(*nearest);
        left.erase(nearest);
        // The touch is worked back from the piece: for a piece at (3, 5) and a blade offset of
        // (0.5, 0), the finger goes to (2, 3).
        const Vec2 touch{held.x - blade.x - kClipperHeld.x, held.y - blade.y - kClipperHeld.y};
        if (const auto at = screenOf(touch)) path.extend(*at, kClipperStepPixels);
    }
    Ref<Lacquer_UiObjectDrag> ref(tool);
    // The Ref is asked on each poll instead of keeping the bare pointer, as the clipper may be
    // destroyed during the gesture; once it is gone, the finger is lifted.
    start({std::move(path), 0, [ref] { return !live(ref.get()); }, 0.3});
    return true;
}

// Zigzag rows of the brush tip over the picture; each later pass shifts the rows by half a
// row so that what a pass missed lies under the next one.
bool AutoPlayer::paint() {
    painting::PaintSurface* surface = nullptr;
    bool anyPending = false;
    for (painting::PaintSurface* s : surfaces(false)) {
        if (!pending(*s)) continue;
        anyPending = true;
        // Only a surface whose brush is shown and has a collider can be worked. Others that are
        // pending still set anyPending, which makes the bot wait for their brush.
        if (s->burshDrag.activeInHierarchy() && s->burshDrag.getComponent<Collider2D>()) surface = s;
        if (surface) break;
    }
    if (!anyPending) return false;
    phase_ = "colour reveal";
    const auto rect = surface ? pictureRect(*surface) : std::nullopt;
    const auto* brush = surface ? surface->burshDrag.getComponent<Collider2D>() : nullptr;
    const Vec3 grip = brush ? brush->bounds().center : Vec3{};
    const std::optional<Vec2> press = brush ? screenOf(Vec2{grip.x, grip.y}) : std::nullopt;
    const auto low = rect ? screenOf(rect->first) : std::nullopt;
    const auto high = rect ? screenOf(rect->second) : std::nullopt;
    if (!press || !low || !high) return true;

    const std::optional<Vec2> zero = screenOf(Vec2{0, 0});
    const std::optional<Vec2> heldOffset = screenOf(kBrushHeld);
    if (!zero || !heldOffset) return true;
    // Subtracting the projected origin leaves only the offset's length and direction in pixels,
    // free of the camera's position.
    const Vec2 offset{heldOffset->x - zero->x, heldOffset->y - zero->y};  // tip from touch, pixels
    // A 50-pixel footprint gives rows 30 pixels apart. The floor of 2 keeps a tiny footprint from
    // making an enormous number of rows.
    const float row = std::max(2.0f, kRowOverlap * footprintPixels(*surface));
    // With 30-pixel rows, an even pass starts 15 pixels below the top and an odd one 30.
    const float shift = (passes_++ % 2) * row / 2;
    const float left = std::min(low->x, high->x), right = std::max(low->x, high->x);
    const float bottom = std::min(low->y, high->y), top = std::max(low->y, high->y);

    TouchPath path = TouchPath::tap(*press);
    bool toRight = true;
    // The limit lies half a row under the picture so that the bottom edge is covered: from 100
    // down to 0 with 30-pixel rows, the rows are at 85, 55, 25 and -5.
    for (float y = top - row / 2 - shift; y > bottom - row / 2; y -= row) {
        const float from = toRight ? left : right, to = toRight ? right : left;
        path.extend({from - offset.x, y - offset.y}, row / 2);
        path.extend({to - offset.x, y - offset.y}, row / 2);
        toRight = !toRight;
    }
    // Another pass over the same surface keeps the old count, so only newly revealed pixels pass
    // for progress.
    if (painting_.get() != surface) revealed_ = surface->pixelCount;
    painting_ = surface;
    Ref<painting::PaintSurface> ref(surface);
    start({std::move(path), 0, [ref] { return !ref.get() || !pending(*ref.get()); }, 0.3});
    return true;
}

bool AutoPlayer::sticker() {
    for (Lacquer_DiamondStickerDrag* s : findObjectsOfType<Lacquer_DiamondStickerDrag>()) {
        const GameObject object = s->gameObject();
        // Each sticker is edited once; without the list, the one already adjusted would be picked
        // up again on the next poll.
        if (!live(s) || std::find(stickersEdited_.begin(), stickersEdited_.end(), object) != stickersEdited_.end())
            continue;
        phase_ = "sticker";
        if (Time::time() - firstSeen(object) < kStickerSettleSeconds) return true;
        stickersEdited_.push_back(object);
        // Captures the object by value, because the plan calls this in later polls, after this
        // method has returned.
        const auto frameChild = [object](int i) { return object.transform().child(0).child(i).gameObject(); };
        const auto dragBy = [](GameObject target, Vec2 by) -> std::optional<Gesture> {
            const std::optional<Vec2> at = screenOf(target);
            if (!at) return std::nullopt;
            return Gesture{TouchPath::line(*at, {at->x + by.x, at->y + by.y}, 18), 0, nullptr, 0.2};
        };
        // Each step finds its target only when its turn comes: the nudge moves the sticker and its
        // handles, so positions taken now would be out of date.
        plan_ = {[=] { return dragBy(object, kStickerNudge); },
                 [=] { return dragBy(frameChild(1), kHandleTurn); },
                 [=]() -> std::optional<Gesture> {
                     const std::optional<Vec2> at = screenOf(frameChild(2));
                     if (!at) return std::nullopt;
                     return Gesture{TouchPath::tap(*at), 0, nullptr, 0.3};
                 }};
        afterPlan_ = [this] { reportWork("sticker"); };
        return true;
    }
    // At most one sticker button is tapped per finger; noteFinger() clears the flag when the
    // finger changes.
    if (stickerPlaced_) return false;
    for (Lacquer_UiButtonClicks* b : findObjectsOfType<Lacquer_UiButtonClicks>()) {
        const auto* button = b->gameObject().getComponent<Button>();
        if (!live(b) || !live(button) || !button->interactable || !placesSticker(*button)) continue;
        const std::optional<Vec2> at = screenOf(b->gameObject());
        if (!at) continue;
        phase_ = "sticker";
        stickerPlaced_ = true;
        start({TouchPath::tap(*at), 0, nullptr, 0.3});
        return true;
    }
    return false;
}

// A step button that waits for a tap: only once nothing else is pending, and not one a paint
// surface completes by itself. The worked finger's own buttons come first, then those named
// after it, then the newest; buttons of other fingers are left alone.
bool AutoPlayer::stepButton() {
    std::vector<GameObject> bySurface;
    for (painting::PaintSurface* s : surfaces(true))
        if (!finished(*s)) bySurface.insert(bySurface.end(), {s->next, s->nextFinger});
    std::vector<GameObject> otherFingers;
    for (int i = 0; hand_ && i < hand_.transform().childCount(); ++i)
        otherFingers.push_back(hand_.transform().child(i).gameObject());

    Lacquer_NextFingerClick* best = nullptr;
    // Ranks of real candidates run from 0 to 2, so the first one found beats this start value.
    std::pair<int, double> bestRank{3, 0};
    for (Lacquer_NextFingerClick* step : findObjectsOfType<Lacquer_NextFingerClick>()) {
        const GameObject object = step->gameObject();
        const auto* collider = object.getComponent<Collider2D>();
        if (!live(step) || step->clickFalse || step->isFree || !live(collider)) continue;
        if (std::find(bySurface.begin(), bySurface.end(), object) != bySurface.end()) continue;
        const std::string name = lower(object.name()), finger = lower(current_);
        const bool mine = isUnder(object, holder_);
        bool other = std::any_of(otherFingers.begin(), otherFingers.end(),
                                 [&](GameObject f) { return isUnder(object, f); });
        for (std::string_view f : kFingers)
            if (f != finger && name.find(f) != std::string::npos) other = true;
        // Sitting under the holder outweighs the name: a button there is kept even if its name
        // holds another finger's.
        if (other && !mine) continue;
        const int rank = mine ? 0 : name.find(finger) != std::string::npos ? 1 : 2;
        // Pairs compare by rank first, then by the negated time, so of two equal ranks the one
        // first seen at 12 s (-12) beats the one from 8 s (-8).
        const std::pair<int, double> r{rank, -firstSeen(object)};
        if (r < bestRank) {
            bestRank = r;
            best = step;
        }
    }
    if (!best) return false;
    const std::optional<Vec2> at = screenOf(best->gameObject());
    if (!at) return false;
    phase_ = "step button";
    tappedStep_ = best;
    // The settle time doubles as the retry delay: a button that did not take the tap can be chosen
    // again 0.6 s after the gesture ends.
    start({TouchPath::tap(*at), 0, nullptr, kStepRetrySeconds});
    return true;
}

}  // namespace lq::app
