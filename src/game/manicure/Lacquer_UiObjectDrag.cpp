/*
 * Lets the player drag a tool over a nail, knocks its pieces off one contact at a time and then
 * starts the colouring step. update() turns the pointer into press(), follow() and release(),
 * while trigger contacts arrive separately and lead to cut() or, after the last piece, to
 * complete(). iniPos is the rest position that a release or a disable returns to, and moveEnd_
 * remembers where the running move is heading. Beside this, a repeating one-second count brings up
 * a hint when the tool is left alone.
 */
#include "game/manicure/Lacquer_UiObjectDrag.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "game/adglue/Lacquer_GameEvents.h"
#include "game/manicure/ColourStep.h"
#include "game/manicure/PointerWorld.h"
#include "game/painting/PaintSurface.h"
#include "game/state/Lacquer_AppController.h"
#include "platform/animation.h"
#include "platform/audio.h"
#include "platform/drawing.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/random.h"

namespace {

constexpr float kDropFromY = 3.3f, kDropToY = 2.3f, kDropSeconds = 0.5f;
constexpr float kReturnSeconds = 0.3f;
constexpr float kHeldTilt = 9;
// Keeps the tool up and to the right of the touch: a touch at (1, -1) puts it at (1.5, 1).
constexpr lq::Vec2 kHeldOffset{0.5f, 2};
constexpr float kHintAfter = 4;
constexpr float kHideAfter = 3;
constexpr float kGravityFactor = 1.2f;

void submit(const char* event) {
    if (Lacquer_GameEvents* events = Lacquer_GameEvents::Instance.get()) events->SubmitEvents(event);
}

// A random direction of length 1, or zero for a point too near the centre to have one.
lq::Vec2 randomDirection() {
    const lq::Vec2 p = lq::Random::insideUnitCircle();
    const float length = std::sqrt(p.x * p.x + p.y * p.y);
    if (length <= 0.00001f) return {};
    return {p.x / length, p.y / length};
}

void fly(lq::Rigidbody2D& body) {
    // The body turns dynamic before the impulses are applied, since they act on dynamic bodies.
    body.setBodyType(lq::BodyType2D::Dynamic);
    body.setGravityScale(body.gravityScale() * kGravityFactor);
    const lq::Vec2 d = randomDirection();
    const float s = lq::Random::range(2.0f, 10.0f);
    // The added 0.5 favours upward flight: d = (0.6, 0.8) with s = 5 gives (3, 6.5), while
    // straight down with s = 4 gives only (0, -2). A zero direction still sends the piece straight
    // up.
    body.addForce({s * d.x, s * (d.y + 0.5f)}, lq::ForceMode2D::Impulse);
    body.addTorque(lq::Random::range(-5.0f, 5.0f), lq::ForceMode2D::Impulse);
}

}  // namespace

void Lacquer_UiObjectDrag::describe(lq::TypeBuilder<Lacquer_UiObjectDrag>& t) {
    t.field("CircleAnimate", &Lacquer_UiObjectDrag::CircleAnimate)
        .field("iniPos", &Lacquer_UiObjectDrag::iniPos)
        .field("timeToDisplay", &Lacquer_UiObjectDrag::timeToDisplay)
        .field("g", &Lacquer_UiObjectDrag::g)
        .field("NailPats", &Lacquer_UiObjectDrag::NailPats)
        .field("nailPartsCount", &Lacquer_UiObjectDrag::nailPartsCount)
        .field("nailPartsList", &Lacquer_UiObjectDrag::nailPartsList)
        .handler("FreeHand", &Lacquer_UiObjectDrag::FreeHand)
        .handler("NailDrop", &Lacquer_UiObjectDrag::NailDrop)
        .handler("TimeZero", &Lacquer_UiObjectDrag::TimeZero)
        .handler("HideNailParts", &Lacquer_UiObjectDrag::HideNailParts)
        .handler("TimeIncrease", &Lacquer_UiObjectDrag::TimeIncrease);
}

void Lacquer_UiObjectDrag::onEnable() {
    const float x = transform().position().x;
    transform().setPosition({x, kDropFromY, 0});
    moveTo({x, kDropToY, 0}, kDropSeconds, lq::Ease::OutQuad);
    startCounter();
    submit("NailCutstart");
}

void Lacquer_UiObjectDrag::onDisable() {
    // A move still running would carry the tool off its rest while it is away.
    lq::Tween::kill(move_);
    // A hold kept across the disable would let follow() pull the tool along when it returns with
    // the button still down.
    held_ = false;
    transform().setPosition({iniPos.x, iniPos.y, transform().position().z});
    submit("NailCutend");
}

void Lacquer_UiObjectDrag::update() {
    if (lq::Input::getMouseButtonDown(0)) held_ = false;  // the tool's only once press() takes it
    if (lq::EventSystem::isPointerOverGameObject()) return;
    const auto touch = manicure::pointerWorld(lq::Input::mousePosition());
    if (!touch) return;
    if (lq::Input::getMouseButtonDown(0))
        press(*touch);
    else if (lq::Input::getMouseButton(0) && held_)
        follow(*touch);
    // Tested apart from the chain above, so a press and release within the same frame run both
    // press() and release().
    if (lq::Input::getMouseButtonUp(0) && held_) release();
}

void Lacquer_UiObjectDrag::press(lq::Vec2 touch) {
    held_ = true;
    timeToDisplay = 0;
    hint().setActive(false);
    Lacquer_AppController::soundCheck(gameObject());
    transform().setRotation(kHeldTilt);
    // Pressed during the drop-in or a return: the rest is where that move was going, so
    // repeated quick presses do not creep the rest position.
    if (move_.isActive()) {
        lq::Tween::kill(move_);
        iniPos = moveEnd_;
    } else {
        // Has to be read before follow() below, which moves the tool to the pointer at once and
        // would make that the rest position.
        const lq::Vec3 at = transform().position();
        iniPos = {at.x, at.y};
    }
    Lacquer_AppController::soundCheck(gameObject());
    follow(touch);
}

void Lacquer_UiObjectDrag::follow(lq::Vec2 touch) {
    // Runs in every held frame, so the count cannot reach the hint while the tool is being
    // dragged.
    timeToDisplay = 0;
    transform().setPosition({touch.x + kHeldOffset.x, touch.y + kHeldOffset.y, transform().position().z});
}

void Lacquer_UiObjectDrag::release() {
    held_ = false;
    timeToDisplay = 0;
    startCounter();
    transform().setRotation(0);
    if (lq::AudioSource* sound = gameObject().getComponent<lq::AudioSource>()) sound->stop();
    moveTo({iniPos.x, iniPos.y, transform().position().z}, kReturnSeconds, lq::Ease::OutElastic);
}

// The single way to start a move: it ends the previous one, so two moves never pull at the tool
// together, and stores the target that press() reads when it interrupts.
void Lacquer_UiObjectDrag::moveTo(lq::Vec3 to, float seconds, lq::Ease ease) {
    lq::Tween::kill(move_);
    lq::TweenSettings settings;
    settings.ease = ease;
    move_ = lq::Tween::move(gameObject(), to, seconds, settings);
    moveEnd_ = {to.x, to.y};
}

void Lacquer_UiObjectDrag::onBeginDrag(const lq::PointerEventData&) { timeToDisplay = 0; }

void Lacquer_UiObjectDrag::onEndDrag(const lq::PointerEventData&) {
    timeToDisplay = 0;
    startCounter();
}

void Lacquer_UiObjectDrag::onTriggerEnter2D(lq::Collider2D& other) {
    // Contacts of the same step may still arrive after the cut has put the tool away.
    if (!gameObject().activeInHierarchy()) return;
    const lq::GameObject piece = other.gameObject();
    if (!piece.compareTag("Player")) return;
    // With NailPats = 3, contacts one to three find counts 0, 1 and 2 and cut; the fourth finds 3
    // and completes. With NailPats = 0 the first contact completes.
    if (nailPartsCount < NailPats)
        cut(piece, other);
    else
        complete(piece);
}

void Lacquer_UiObjectDrag::cut(lq::GameObject piece, lq::Collider2D& collider) {
    ++nailPartsCount;
    g = piece;
    Lacquer_AppController::soundCheck(piece);
    lq::GameObject::destroy(&collider);
    // A piece that comes here again, for instance through a second collider, is listed just once.
    if (std::find(nailPartsList.begin(), nailPartsList.end(), piece) == nailPartsList.end())
        nailPartsList.push_back(piece);
    if (lq::Rigidbody2D* body = piece.getComponent<lq::Rigidbody2D>()) fly(*body);
}

void Lacquer_UiObjectDrag::complete(lq::GameObject piece) {
    // Scheduled before the tool deactivates itself; the named call still runs afterwards, so the
    // pieces already knocked off stay in view for three more seconds.
    invoke("HideNailParts", kHideAfter);
    // g is still the last piece cut here; it becomes the completing piece only further down, which
    // is then the one NailDrop() hides.
    Lacquer_AppController::soundCheck(g);
    nailPartsCount = 0;
    gameObject().setActive(false);
    hint().setActive(true);
    // onDisable() has put the position back but leaves the tilt of a held tool, so it is cleared
    // here for the next arrival.
    transform().setRotation(0);
    g = piece;
    piece.setActive(false);

    manicure::startColourSurface(piece.transform().parent().parent(), CircleAnimate, "Lacquer_UiObjectDrag");
}

void Lacquer_UiObjectDrag::HideNailParts() {
    for (lq::GameObject piece : nailPartsList) piece.setActive(false);
    nailPartsList.clear();
}

void Lacquer_UiObjectDrag::startCounter() {
    // onEnable(), release() and onEndDrag() all come here, and a repeat may still be running.
    // Without the check two repeats would add up and the hint would show after about half the
    // time.
    if (!isInvoking("TimeIncrease")) invokeRepeating("TimeIncrease", 1, 1);
}

void Lacquer_UiObjectDrag::TimeIncrease() {
    timeToDisplay += 1;
    // Ticks one to three return here. The fourth stops the repeat, so the hint is not triggered
    // again until startCounter() is next called.
    if (timeToDisplay < kHintAfter) return;
    cancelInvoke("TimeIncrease");
    timeToDisplay = 0;
    hint().setActive(true);
}

void Lacquer_UiObjectDrag::FreeHand(lq::GameObject gn) {
    gn.transform().child(2).gameObject().setActive(true);
    lq::Transform surface = gn.transform().child(0);
    const lq::Vec3 local = surface.localPosition();
    surface.setLocalPosition({local.x, local.y, 0});
}

void Lacquer_UiObjectDrag::NailDrop() { g.setActive(false); }

lq::GameObject Lacquer_UiObjectDrag::hint() const { return transform().child(0).gameObject(); }
