/*
 * Finishes one step of work on a finger and leads on to the next step or finger. Without isFree, a
 * tap seen by update() or a call of AutoCall() runs complete(), which either shows the next step's
 * object or, through endFinger(), lights a progress marker and has the finger put back. The free
 * mode uses NextFingerFree() instead, which counts finished fingers in freeShare and rewards a
 * full hand. Both ways end with the button's object deactivated, after a delay in the first and at
 * once in the second.
 */
#include "game/manicure/Lacquer_NextFingerClick.h"

#include <exception>
#include <string>

#include "game/adglue/GameplayEvents.h"
#include "game/manicure/Lacquer_AnimationFunctionCalling.h"
#include "game/painting/Lacquer_ColorAppear.h"
#include "game/state/Lacquer_AppController.h"
#include "game/state/Lacquer_Utility.h"
#include "platform/animation.h"
#include "platform/audio.h"
#include "platform/drawing.h"
#include "platform/log.h"
#include "platform/resources.h"
#include "platform/ui.h"

namespace {

constexpr float kHideDelaySeconds = 1.0f;
constexpr float kAutoCallDelaySeconds = 3.0f;
constexpr float kCloseStickerDelaySeconds = 0.05f;
constexpr int kFreeFingersPerHand = 5;
constexpr const char* kFingerDoneIcon = "Lacquer/GamePlay/nail slim brush/1";
constexpr const char* kNextStepIcon = "Lacquer/GamePlay/nail slim brush/2";

}  // namespace

void Lacquer_NextFingerClick::describe(lq::TypeBuilder<Lacquer_NextFingerClick>& t) {
    t.field("nextSticker", &Lacquer_NextFingerClick::nextSticker)
        .field("circleAnimate", &Lacquer_NextFingerClick::circleAnimate)
        .field("TopBar", &Lacquer_NextFingerClick::TopBar)
        .field("matchingHide", &Lacquer_NextFingerClick::matchingHide)
        .field("share", &Lacquer_NextFingerClick::share)
        .field("nextFinger", &Lacquer_NextFingerClick::nextFinger)
        .field("nextStep", &Lacquer_NextFingerClick::nextStep)
        .field("isFree", &Lacquer_NextFingerClick::isFree)
        .field("burshFalse", &Lacquer_NextFingerClick::burshFalse)
        .handler("AutoCall", &Lacquer_NextFingerClick::AutoCall)
        .handler("AutoCall1", &Lacquer_NextFingerClick::AutoCall1)
        .handler("NextFingerFree", &Lacquer_NextFingerClick::NextFingerFree)
        .handler("ObjectFalseDelay", &Lacquer_NextFingerClick::ObjectFalseDelay)
        .handler("CloseStickerUi", &Lacquer_NextFingerClick::CloseStickerUi);
}

void Lacquer_NextFingerClick::update() {
    // After completion the object stays active for kHideDelaySeconds with its drawing off, so
    // update() still runs; clickFalse keeps a tap in that second from completing the step again.
    if (!isFree && !clickFalse && Lacquer_Utility::isClicked_2D(gameObject())) complete(true);
}

void Lacquer_NextFingerClick::AutoCall() {
    if (!isFree) complete(false);
}

// isFree is looked at when the three seconds are over, not when the call is scheduled.
void Lacquer_NextFingerClick::AutoCall1() { invoke("AutoCall", kAutoCallDelaySeconds); }

void Lacquer_NextFingerClick::complete(bool tapped) {
    if (Lacquer_ColorAppear* surface = Lacquer_ColorAppear::ca.get()) surface->setEnabled(false);
    clickFalse = true;
    const auto* source = gameObject().getComponent<lq::AudioSource>();
    // The clip stays null without an audio source and is passed on like that; the steps below do
    // not depend on it.
    std::shared_ptr<lq::AudioClip> clip = source ? source->clip() : nullptr;
    if (tapped) {
        gameObject().sendMessage("SoundChanger", clip);
    } else if (auto* handlers = gameObject().getComponent<Lacquer_AnimationFunctionCalling>()) {
        handlers->SoundChanger(clip);
    } else {
        // A missing sound must not leave the level stuck on this step.
        lq::log::warning("Lacquer_NextFingerClick: no Lacquer_AnimationFunctionCalling on \"" +
                         std::string(gameObject().name()) + "\", step sound skipped");
    }

    // At the end of a finger nextSticker receives "fingerComplete" instead of being activated, so
    // the scene has to point it at an object that handles the message.
    if (nextFinger) {
        endFinger();
        return;
    }
    burshFalse.sendMessage("BrushFalse");
    hideSelf();
    nextSticker.setActive(true);
    if (nextStep)
        restartIndicator("CircleAniamtion1");
    else
        setIcon(kNextStepIcon);
}

void Lacquer_NextFingerClick::endFinger() {
    lightMarker();
    // The display needs at least three children. They are blanked before "fingerComplete" goes
    // out, because that message hands over to the next finger.
    for (int i = 0; i < 3; ++i)
        if (auto* layer = matchingHide.transform().child(i).gameObject().getComponent<lq::SpriteRenderer>())
            layer->sprite = nullptr;
    setIcon(kFingerDoneIcon);
    nextSticker.sendMessage("fingerComplete");
    burshFalse.sendMessage("BrushFalse");
    hideSelf();
    restartIndicator("New State");
}

// Lights the first marker that is still dark, one per call. With five markers and four lit, i is
// 4, equal to count - 1, so "MatchingComplete" goes out together with the last light. If all are
// lit already, nothing happens and the message is not repeated.
void Lacquer_NextFingerClick::lightMarker() const {
    lq::Transform bar = TopBar.transform();
    const int count = bar.childCount();
    for (int i = 0; i < count; ++i) {
        lq::GameObject marker = bar.child(i).gameObject();
        if (marker.activeInHierarchy()) continue;
        marker.setActive(true);
        Lacquer_AppController::soundCheck(marker);
        if (i == count - 1) TopBar.sendMessage("MatchingComplete");
        return;
    }
}

void Lacquer_NextFingerClick::setIcon(const char* path) const {
    lq::GameObject icon = circleAnimate.transform().child(2).child(0).gameObject();
    if (auto* image = icon.getComponent<lq::Image>()) image->sprite = lq::Resources::load<lq::Sprite>(path);
}

void Lacquer_NextFingerClick::restartIndicator(const char* state) const {
    if (auto* animator = circleAnimate.getComponent<lq::Animator>()) {
        animator->rebind();
        animator->play(state);
    }
}

void Lacquer_NextFingerClick::hideSelf() {
    if (auto* drawn = gameObject().getComponent<lq::SpriteRenderer>()) drawn->setEnabled(false);
    invoke("ObjectFalseDelay", kHideDelaySeconds);
}

void Lacquer_NextFingerClick::ObjectFalseDelay() { gameObject().setActive(false); }

void Lacquer_NextFingerClick::NextFingerFree() {
    for (int i = 0; i < 2; ++i) {
        if (auto* surface =
                circleAnimate.transform().child(i).gameObject().getComponent<Lacquer_ColorAppear>()) {
            surface->setEnabled(false);
            surface->burshDrag.setActive(false);
        }
    }
    // The fifth finished finger brings the count to 5, starts the share animation and sets the
    // count back to 0, so the next hand begins afresh.
    if (++freeShare == kFreeFingersPerHand) {
        if (auto* animator = share.getComponent<lq::Animator>()) animator->setEnabled(true);
        freeShare = 0;
        TopBar.setActive(true);
        Lacquer_AppController::soundCheck(share);
        try {
            // A std::exception thrown while reporting is only logged, so the finger is still
            // handed back below.
            GameplayEvents::send(GameplayEvents::freeHand(GameplayEvents::kComplete));
        } catch (const std::exception& e) {
            lq::log::warning(e.what());
        }
    }
    nextSticker.sendMessage("fingerComplete");
    gameObject().setActive(false);
    // Named calls run on a deactivated object too, so the panels close although the button is
    // already off.
    invoke("CloseStickerUi", kCloseStickerDelaySeconds);
}

void Lacquer_NextFingerClick::CloseStickerUi() {
    for (lq::GameObject panel : stickerUiObj) panel.setActive(false);
}
