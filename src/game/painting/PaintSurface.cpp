/*
 * Lets a player paint a nail by dragging a brush: the nail's picture is swapped for a hidden
 * working copy, and strokes change that copy's pixels and upload it. onEnable or start has the
 * copy built; update then checks completion, reads the pointer and passes it to press, hold and
 * release, the first two painting through EatIt. EatIt raises pixelCount, which completionCheck
 * weighs against totalPixel on the next update to end a design reveal with doneWork. In free
 * painting, release records strokes in an undo history shared between surfaces. Failures are
 * thrown by fail, and guarded turns those of the steps it wraps into log lines.
 */
#include "game/painting/PaintSurface.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

#include "game/adglue/Lacquer_GameEvents.h"
#include "game/adglue/AdPlacements.h"
#include "game/adglue/ShowAdsLoading.h"
#include "game/manicure/Lacquer_NextFingerClick.h"
#include "game/painting/WorkingCopy.h"
#include "game/state/Lacquer_AppController.h"
#include "game/state/Lacquer_Utility.h"
#include "platform/event_system.h"
#include "platform/log.h"
#include "platform/particles.h"
#include "platform/time.h"

namespace painting {
namespace {

// World position the brush returns to after a release, z included; the slide-in borrows x and y
// and takes the surface's own z.
constexpr lq::Vec3 kBrushRest{-2.6f, -1.3f, 0};
constexpr float kBrushSlideInY = 1;
constexpr float kSlideInSeconds = 1, kGrabSeconds = 0.1f, kReturnSeconds = 0.5f;
constexpr float kBrushOffset = 0.7f;  // the brush sits this far left of and above the finger
// Limits for the brush's own y, applied after the offset is added: a finger at y 8.6 gives 9.3,
// held to 9.
constexpr float kBrushMinY = -5, kBrushMaxY = 9;
constexpr float kAdDelaySeconds = 1;

[[noreturn]] void fail(const std::string& message) { throw std::runtime_error(message); }

const lq::Camera& mainCamera() {
    const lq::Camera* camera = lq::Camera::main();
    if (!camera) fail("no main camera");
    return *camera;
}

// The depth is dropped, so callers that place the brush add surfaceZ() themselves.
lq::Vec2 toWorld(lq::Vec2 screen) {
    const lq::Vec3 w = mainCamera().screenToWorldPoint({screen.x, screen.y, 0});
    return {w.x, w.y};
}

// Runs `step`, turning a failure into the log line `prefix` + message.
template <class Step>
void guarded(const char* prefix, Step step) {
    try {
        step();
    } catch (const std::exception& e) {
        lq::log::error(std::string(prefix) + e.what());
    }
}

// Despite the name, true once the touch has ended or been cancelled.
bool isDown(lq::TouchPhase p) { return p == lq::TouchPhase::Ended || p == lq::TouchPhase::Canceled; }

}  // namespace

void PaintSurface::onEnable() {
    becomeCurrent();
    // The free hand's nails share one undo history: it follows the nail being painted.
    if (isFreeScene && maskedSpriteTexture && !history().holds(maskedSpriteTexture)) {
        history().reset(maskedSpriteTexture);
        setLabels(history().label());
    }
    // A design reveal is switched on (with its drawing) in the middle of a frame and starts
    // in the next: its working copy replaces the finished design before that frame is drawn.
    if (!isFreeScene && !copyMade_) {
        // Set whether or not the copy gets built, since CreateDummySprite logs its own failures.
        // start() then doesn't run it again, which would add to totalPixel a second time.
        copyMade_ = true;
        CreateDummySprite();
    }
    if (!burshDrag) return;
    burshDrag.transform().setPosition({kBrushRest.x, kBrushSlideInY, 0});
    // The handle is kept so that grab can stop the slide when the player takes the brush early.
    slideIn_ = lq::Tween::move(burshDrag, {kBrushRest.x, kBrushRest.y, surfaceZ()}, kSlideInSeconds);
}

void PaintSurface::start() {
    try {
        // Checked before anything else: without a brush the component lookups below are skipped
        // too, and a free-painting surface gets no working copy from here.
        if (!burshDrag) fail("burshDrag is not set");
        if (burshDrag.transform().childCount() > 0) brushChild = burshDrag.transform().child(0).gameObject();
        DragobjectCollider = burshDrag.getComponent<lq::Collider2D>();
        BrushSpriterendere = burshDrag.getComponent<lq::SpriteRenderer>();
        MyCollider2d = gameObject().getComponent<lq::Collider2D>();
        MySpriterendere = gameObject().getComponent<lq::SpriteRenderer>();
        // A design reveal normally has its copy from onEnable; a free-painting surface builds it
        // here.
        if (!copyMade_) CreateDummySprite();
        copyMade_ = true;
        // In a design reveal the colour brush shows at once, while other tools wait half a second
        // for BurshDelay. Free painting instead starts its undo history from the fresh copy,
        // except with isTexture, whose strokes are not recorded.
        if (!isFreeScene) {
            if (isColorBrush())
                burshDrag.setActive(true);
            else
                invoke("BurshDelay", 0.5f);
        } else if (!isTexture) {
            if (!maskedSpriteTexture) fail("no working copy to keep for undo");
            history().reset(maskedSpriteTexture);
        }
        // The event is the brush's name plus a suffix: "ColorBrush" sends "ColorBrushst" here and
        // "ColorBrushend" from onDisable.
        if (!isFreeScene) sendEvent(std::string(burshDrag.name()) + "st");
    } catch (const std::exception& e) {
        // The failure stops here in both variants; the rule decides just whether it is logged.
        if (rules_.logStartFailure) lq::log::error(e.what());
    }
}

// Reads the picture from an Image or a SpriteRenderer depending on blush, builds the copy, puts it
// in the same drawer and then works out where it lies on screen. The order matters: originalSprite
// must be read before the drawer's sprite is replaced, and the origin needs the copy's size.
void PaintSurface::CreateDummySprite() {
    guarded(rules_.createPrefix, [this] {
        if (blush) {
            myRenderer = gameObject().getComponent<lq::Image>();
            if (!myRenderer) fail("no Image to show the nail");
            originalSprite = myRenderer->sprite;
        } else {
            myRenderer1 = gameObject().getComponent<lq::SpriteRenderer>();
            if (!myRenderer1) fail("no SpriteRenderer to show the nail");
            originalSprite = myRenderer1->sprite;
        }
        if (originalSprite && originalSprite->texture()) {
            originalSpriteTexture = originalSprite->texture();
            HiddenCopy hidden = makeHiddenCopy(*originalSpriteTexture, !isFreeScene);
            saveColoredArea = std::move(hidden.colored);
            // Guarantees one entry per picture pixel, padding with 0: a 300 x 400 picture needs
            // 120000. The cast makes the product a size_t.
            saveColoredArea.resize(static_cast<std::size_t>(originalSpriteTexture->width()) *
                                   originalSpriteTexture->height());
            // Added to, not replaced, so a further call raises the number of pixels needed to
            // finish.
            totalPixel += hidden.totalPixel;
            maskedSpriteTexture = std::make_shared<lq::Texture2D>(std::move(hidden.copy));
            maskedSpriteTexture->apply();
        }
        if (!originalSprite) fail("the nail has no picture");
        // Reusing the original rectangle and a central pivot matches the origin calculation below,
        // which takes the object's position as the copy's centre.
        auto sprite = lq::Sprite::create(maskedSpriteTexture, originalSprite->rect(), {0.5f, 0.5f}, 100);
        if (!sprite) fail("the working copy cannot be shown");
        if (blush)
            myRenderer->sprite = sprite;
        else
            myRenderer1->sprite = sprite;
        maskedSprite = sprite->texture();

        const lq::Vec3 centre = mainCamera().worldToScreenPoint(transform().position());
        // Worked out here and not refreshed by the painting code: if the object or camera moved
        // later, strokes would land beside the brush.
        rectPositionMin =
            copyOrigin({centre.x, centre.y}, maskedSpriteTexture->width(), maskedSpriteTexture->height(), screenPixelsPerCopyPixel());
    });
}

void PaintSurface::update() {
    guarded(rules_.updatePrefix, [this] {
        // Completion comes before input, so pixels revealed in one frame finish the nail on the
        // next update. A true result means a step button took over, and this frame's input is
        // dropped.
        if (completionCheck()) return;
        Pointer p;
        if (!readPointer(p)) return;
        if (p.press) {
            // Leaving from inside the press branch also skips this frame's hold and release.
            if (rules_.mouse && lq::EventSystem::isPointerOverGameObject()) return;
            if (!burshDrag.activeSelf()) return;
            press(p);
        }
        if (p.hold) hold(p);
        if (p.release) release();
    });
}

// Fills p from the touch and, where the rules allow it, the mouse. A second finger closes the gate
// as well, unless a mouse press arrives in that frame; the brush then stays where it is and
// detected keeps its value.
bool PaintSurface::readPointer(Pointer& p) const {
    const int touches = lq::Input::touchCount();
    p.mouseDown = rules_.mouse && lq::Input::getMouseButtonDown(0);
    // A dialog closes the gate to every signal, the mirrored first press included: the
    // press would grab and paint under the dialog, and its release would never come.
    if (Lacquer_AppController::IsDialog || !(touches == 1 || p.mouseDown)) return false;
    // With no touch there is no phase to read; Stationary sets off no press, hold or release,
    // leaving those to the mouse signals.
    const lq::TouchPhase phase =
        touches > 0 ? Lacquer_Utility::getTouched_Phase2D(0) : lq::TouchPhase::Stationary;
    if (rules_.mouse) {
        const bool held = lq::Input::getMouseButton(0);
        p.press = phase == lq::TouchPhase::Began || p.mouseDown;
        // A held button counts even when the finger rests, so this variant keeps painting in
        // place; the touch-only variant needs movement.
        p.hold = phase == lq::TouchPhase::Moved || held;
        // A touch that ends while the button still reads as held is not yet a release. A button-up
        // counts even if the brush was not held, which is why release checks wasHeld before
        // recording.
        p.release = ((isDown(phase) && detected) || lq::Input::getMouseButtonUp(0)) && !held;
        p.screen = lq::Input::mousePosition();
    } else {
        p.press = phase == lq::TouchPhase::Began;
        p.hold = phase == lq::TouchPhase::Moved;
        p.release = isDown(phase) && detected;
        p.screen = lq::Input::getTouch(0).position;
    }
    return true;
}

bool PaintSurface::completionCheck() {
    // pixelCountStop makes completion a single event. With totalPixel 12000 the count has to pass
    // 9600, so 9601 finishes the nail.
    if (pixelCountStop || !designComplete(pixelCount, totalPixel)) return false;
    if (!rules_.guardedCompletion) {
        playEndParticles();
        // nextFinger is tried first; next is asked only if that object carries no step component.
        if (handToStepButton(nextFinger) || handToStepButton(next)) return true;
        finishOnStop();
        return false;
    }
    try {
        playEndParticles();
        if (handToStepButton(nextFinger) || handToStepButton(next)) return true;
    } catch (const std::exception& e) {
        lq::log::error(e.what());
        // Stopped here too: otherwise it would finish, and log, again every frame.
        pixelCountStop = true;
        // Calls doneWork directly, not finishOnStop, so a failed completion shows the design but
        // requests no ad.
        doneWork();
        return false;
    }
    finishOnStop();
    return false;
}

// The particles are optional unless guardedCompletion is set; then their absence throws into
// completionCheck's catch, which still shows the design.
void PaintSurface::playEndParticles() const {
    const lq::GameObject end = lq::GameObject::find("EndP1");
    lq::ParticleSystem* particles = end.getComponent<lq::ParticleSystem>();
    if (particles)
        particles->play();
    else if (rules_.guardedCompletion)
        fail(end ? "EndP1 has no ParticleSystem" : "no object named EndP1");
}

bool PaintSurface::handToStepButton(lq::GameObject button) {
    auto* step = button.getComponent<Lacquer_NextFingerClick>();
    if (!step) return false;
    // Completion acts once: the step button turns off only the newest surface of its kind,
    // and a surface left running would complete the step, and light a marker, every frame.
    pixelCountStop = true;
    // Assigned before AutoCall, so the step button already refers to this surface when it acts.
    step->burshFalse = gameObject();
    step->AutoCall();
    doneWork();
    return true;
}

void PaintSurface::finishOnStop() {
    pixelCountStop = true;
    doneWork();
    if (!rules_.adAndNameOnStop) return;
    lq::log::info(gameObject().name());
    // The ad comes in two halves: the second runs a second later, and only if beginInGameAd
    // returned true. It is invoked by handler name, so the string must match the one registered in
    // describeSurface.
    if (ShowAdsLoading::beginInGameAd()) invoke("ShowInterstitial_Coroutine", kAdDelaySeconds);
}

void PaintSurface::ShowInterstitial_Coroutine() { ShowAdsLoading::finishInGameAd(AdPlacements::kInGameAd); }

void PaintSurface::press(const Pointer& p) {
    // A touch must hit the brush to take it, but a mouse press takes it from anywhere.
    if (Lacquer_Utility::isClicked_2D(burshDrag) || p.mouseDown) grab(toWorld(p.screen));
    if (brushOverNail() && burshDrag.activeSelf()) {
        if (!isFreeScene && isColorBrush()) showBrushSprite(b2);
        // A press paints under the finger, as the brush is still on its way; hold paints under the
        // brush.
        EatIt(p.screen.x, p.screen.y);
    }
}

void PaintSurface::grab(lq::Vec2 world) {
    raiseToolPicked();
    Lacquer_AppController::soundCheck(burshDrag);
    detected = true;
    if (isFreeScene) brushChild.setActive(false);
    // The slide-in and return movements would pull the brush away from the finger for the
    // rest of their time; the grab movement is only forgotten, it ends on its own.
    lq::Tween::kill(slideIn_);
    lq::Tween::kill(tweendragingEnd);
    tweendragingBegin = {};
    tweendragingEnd = {};
    lq::TweenSettings settings;
    // The tween follows the brush, which may outlive this surface: reach it by id.
    settings.onComplete = [self = lq::Ref<PaintSurface>(this)] {
        if (PaintSurface* surface = self.get()) surface->tweendragingBegin = {};
    };
    // A finger at (1, 2) sends the brush to (0.3, 2.7), keeping the painted spot visible beside
    // the finger.
    const lq::Vec3 to{world.x - kBrushOffset, std::clamp(world.y + kBrushOffset, kBrushMinY, kBrushMaxY),
                      surfaceZ()};
    tweendragingBegin = lq::Tween::move(burshDrag, to, kGrabSeconds, settings);
}

void PaintSurface::hold(const Pointer& p) {
    // While the grab movement runs, the brush is left to it; setting the position as well would
    // make the two fight.
    if (burshDrag.activeSelf() && detected && !tweendragingBegin.isActive()) {
        const lq::Vec2 world = toWorld(p.screen);
        burshDrag.transform().setPosition(
            {world.x - kBrushOffset, std::clamp(world.y + kBrushOffset, kBrushMinY, kBrushMaxY), surfaceZ()});
    }
    if (brushOverNail()) {
        // EatIt expects screen pixels, so the brush's world position is converted back. Paint
        // therefore falls where the brush is drawn, offset from the finger.
        const lq::Vec3 at = mainCamera().worldToScreenPoint(burshDrag.transform().position());
        EatIt(at.x, at.y);
        if (!isFreeScene && isColorBrush()) showBrushSprite(b2);
    }
}

void PaintSurface::release() {
    // Read before detected is cleared, because the stroke is recorded further down.
    const bool wasHeld = detected;
    detected = false;
    raiseToolDropped();
    if (burshDrag) Lacquer_AppController::soundCheck(burshDrag);
    tweendragingBegin = {};
    tweendragingEnd = {};
    lq::TweenSettings settings;
    settings.ease = lq::Ease::OutElastic;
    tweendragingEnd = lq::Tween::move(burshDrag, kBrushRest, kReturnSeconds, settings);
    // Only a touch that held the brush is a stroke: every touch ends in a release, the taps
    // on the undo button too, and recording those would undo the undo.
    if (isFreeScene && burshDrag.activeSelf() && !isTexture) {
        if (wasHeld) recordStroke();
    } else if (isColorBrush() && BrushSpriterendere && BrushSpriterendere->sprite != b1)
        showBrushSprite(b1);
}

void PaintSurface::recordStroke() {
    if (!maskedSpriteTexture) fail("no working copy to keep for undo");
    // A snapshot may yield no label; the counters then keep their numbers.
    if (const auto label = history().record(*maskedSpriteTexture)) setLabels(*label);
}

// Compares bounding boxes, not outlines, so it can be true just outside a rounded nail. The
// references are filled in start; until then it is false and nothing is painted.
bool PaintSurface::brushOverNail() const {
    const lq::Collider2D* nail = MyCollider2d.get();
    const lq::Collider2D* brush = DragobjectCollider.get();
    return nail && brush && burshDrag && BrushSpriterendere && nail->bounds().intersects(brush->bounds());
}

// The brush kind is recognised by its object name, so renaming that object in the scene changes
// its start delay and its sprite swaps.
bool PaintSurface::isColorBrush() const { return burshDrag.name() == "ColorBrush"; }

void PaintSurface::showBrushSprite(const std::shared_ptr<lq::Sprite>& sprite) {
    if (lq::SpriteRenderer* drawer = BrushSpriterendere.get()) drawer->sprite = sprite;
}

void PaintSurface::setLabels(int value) {
    lq::Text* first = counterUndo.get();
    if (!first) fail("counterUndo is not set");
    // Written before the second label is looked up: if that one is missing, this one has already
    // changed.
    first->text = std::to_string(value);
    lq::Text* second = counterUndo1.get();
    if (!second) fail("counterUndo1 is not set");
    second->text = std::to_string(value);
}

const BrushFootprint& PaintSurface::footprint() {
    // Rebuilt when dummyTexture points to another texture; editing the same texture's pixels goes
    // unnoticed. A newly set dummyTexture must not be null, which EatIt checks first.
    if (footprintOf_ != dummyTexture) {
        footprint_ = BrushFootprint(*dummyTexture);
        footprintOf_ = dummyTexture;
    }
    return footprint_;
}

void PaintSurface::EatIt(float X, float Y) {
    // Press and hold may both paint in one frame; the second step would count nothing new
    // but upload again.
    if (revealFrame_ == lq::Time::frameCount()) return;
    // Marked before the work starts, so a step that fails is not tried again in the same frame.
    revealFrame_ = lq::Time::frameCount();
    guarded(rules_.eatPrefix, [&] {
        if (rules_.soundOnlyWhenActive)
            Lacquer_AppController::soundCheckOnColorAppear(gameObject());
        else
            Lacquer_AppController::soundCheck(gameObject());
        lq::Texture2D* copy = maskedSpriteTexture.get();
        if (!dummyTexture || !copy) {
            if (!rules_.footprintOptional)
                fail(!dummyTexture ? "dummyTexture is not set" : "no working copy");
            if (copy) copy->apply();
            return;
        }
        // In free painting glitter wins over the pattern when both flags are set, and plain colour
        // is the fallback.
        BrushMode mode = BrushMode::Reveal;
        if (isFreeScene)
            mode = isGlitter ? BrushMode::Glitter : isTexture ? BrushMode::Pattern : BrushMode::Colour;
        // An empty texture to pass when there is no source: revealing and plain colour go on with
        // it, while glitter and pattern stop with a failure because they copy their pixels from
        // the source.
        static const lq::Texture2D kNoSource;
        const lq::Texture2D* source = originalSpriteTexture.get();
        if (!source && (mode == BrushMode::Glitter || mode == BrushMode::Pattern))
            fail("no texture to paint from");
        const lq::Vec2 at = toCopyPixels({X, Y}, rectPositionMin, screenPixelsPerCopyPixel());
        // Called for its effect: it brings footprint_ up to date with dummyTexture before the
        // member is used to paint.
        footprint();
        const StepResult step =
            footprint_.paint(*copy, source ? *source : kNoSource, at, mode, paintColour());
        pixelCount += step.revealed;
        copy->apply();
    });
}

void PaintSurface::doneWork() {
    guarded(rules_.updatePrefix, [this] {
        if (!originalSpriteTexture || !maskedSpriteTexture) fail("no picture to show");
        if (!showWholeDesign(*maskedSpriteTexture, *originalSpriteTexture, saveColoredArea))
            fail("the design cannot be shown over the working copy");
        // Emptied only after the design was shown, so a failed attempt keeps the map for another
        // call.
        saveColoredArea.clear();
        maskedSpriteTexture->apply();
    });
}

// From here on originalSpriteTexture is no longer the nail's picture: EatIt, doneWork and NullWork
// all read the glitter texture, while originalSprite still holds the picture.
void PaintSurface::changeTexture() { originalSpriteTexture = glitter; }

void PaintSurface::Undo() {
    guarded(rules_.undoPrefix, [this] {
        // An empty history returns silently; a history that belongs to another nail logs a warning
        // instead.
        if (history().count() == 0) return;
        if (!history().holds(maskedSpriteTexture)) {
            // Another nail's strokes, or a nail not painted yet: none of its own to take back.
            lq::log::warning(std::string(rules_.undoPrefix) + "no earlier stroke to restore");
            return;
        }
        // Only Restored changes the picture, so only that case uploads and updates the labels. The
        // throw in SizeMismatch ends the step and is logged by guarded.
        switch (history().undo(*maskedSpriteTexture)) {
            case UndoHistory::UndoResult::Restored:
                maskedSpriteTexture->apply();
                setLabels(history().label());
                return;
            case UndoHistory::UndoResult::NothingToRestore:
                // A player's tap with nothing to take back: worth a line, not an error.
                lq::log::warning(std::string(rules_.undoPrefix) + "no earlier stroke to restore");
                return;
            case UndoHistory::UndoResult::SizeMismatch:
                fail("the snapshot is of another working copy");
            case UndoHistory::UndoResult::Empty:
                return;
        }
    });
}

void PaintSurface::NullWork() {
    // Checked left to right, so both textures exist before they are dereferenced. pixelCount,
    // totalPixel and saveColoredArea are left as they were.
    if (!maskedSpriteTexture || !originalSpriteTexture ||
        !clearToTransparent(*maskedSpriteTexture, *originalSpriteTexture)) {
        lq::log::warning("NullWork: \"" + std::string(gameObject().name()) +
                         "\" has no working copy to clear");
        return;
    }
    maskedSpriteTexture->apply();
}

void PaintSurface::BrushFalse() { burshDrag.setActive(false); }

void PaintSurface::BurshDelay() {
    // Runs half a second after start, when the brush may already be gone.
    if (burshDrag) burshDrag.setActive(true);
}

void PaintSurface::onDisable() {
    if (!rules_.gameplayEvents) return;
    if (isFreeScene)
        sendEvent(isGlitter ? "ClrBrushglitterend" : "ClrBrushpaintend");
    else if (burshDrag)
        sendEvent(std::string(burshDrag.name()) + "end");
}

void PaintSurface::sendEvent(const std::string& name) const {
    // start relies on this check, as it calls without testing the rule itself.
    if (!rules_.gameplayEvents) return;
    Lacquer_GameEvents* events = Lacquer_GameEvents::Instance.get();
    if (!events) return;  // scenes without the event component report nothing
    if (isFreeScene)
        events->SubmitEventsFreeStyle(name);
    else
        events->SubmitEvents(name);
}

}  // namespace painting
