/*
 * Moves the chosen finger from the hand into the work holder and serves the sound and tool bar
 * calls of the play screens. HandAnimation depends on Lacquer_NailClick::fingerNumber being set
 * before the animation event fires. In free hand it also reaches a second component of this same
 * type, on particals, to open the tool bar.
 */
#include "game/manicure/Lacquer_AnimationFunctionCalling.h"

#include "game/manicure/Lacquer_NailClick.h"
#include "game/state/Lacquer_AppController.h"
#include "platform/button.h"

namespace {

constexpr lq::Vec2 kHolderPlace{14, 320};
constexpr lq::Vec2 kFreeHolderPlace{5, 320};

}  // namespace

void Lacquer_AnimationFunctionCalling::describe(lq::TypeBuilder<Lacquer_AnimationFunctionCalling>& t) {
    t.field("freeHand", &Lacquer_AnimationFunctionCalling::freeHand)
        .field("finger", &Lacquer_AnimationFunctionCalling::finger)
        .field("share", &Lacquer_AnimationFunctionCalling::share)
        .field("particals", &Lacquer_AnimationFunctionCalling::particals)
        .field("commonObject", &Lacquer_AnimationFunctionCalling::commonObject)
        .handler("HandAnimation", &Lacquer_AnimationFunctionCalling::HandAnimation)
        .handler("SoundChanger", &Lacquer_AnimationFunctionCalling::SoundChanger)
        .handler("FreeMainBarActive", &Lacquer_AnimationFunctionCalling::FreeMainBarActive);
}

void Lacquer_AnimationFunctionCalling::HandAnimation() {
    // Fetched before the finger is moved: once it leaves the hand, fingerNumber no longer leads to
    // it there.
    lq::Transform worked = transform().child(Lacquer_NailClick::fingerNumber);
    if (!worked) return;
    if (freeHand) {
        // By name: the free-hand drag tool may sit on an inactive object, which a message skips.
        lq::PersistentCall{share, "FreeHand", worked.gameObject()}.invoke("HandAnimation");
        if (auto* bar = particals.getComponent<Lacquer_AnimationFunctionCalling>()) bar->FreeMainBarActive();
    } else {
        // Shown while the holder may still be empty; a FingerArrival on this object waits for the
        // finger to come in.
        share.setActive(true);
    }
    gameObject().setActive(false);
    worked.setParent(finger.transform(), true);
    // Child 0 is taken to be the finger just moved in, which needs the holder to be empty
    // beforehand; otherwise a finger left there would be placed in its stead.
    lq::Transform placed = finger.transform().child(0);
    // An anchored position is relative to the parent, so it is set after the move, as are the
    // rotation and scale that replace the kept world placement.
    placed.setAnchoredPosition(freeHand ? kFreeHolderPlace : kHolderPlace);
    placed.setLocalRotation(0);
    placed.setLocalScale({1, 1, 1});
    finger.setActive(true);
}

void Lacquer_AnimationFunctionCalling::SoundChanger(std::shared_ptr<lq::AudioClip> aud) {
    Lacquer_AppController::soundCheckAndPlay(commonObject, std::move(aud));
}

void Lacquer_AnimationFunctionCalling::FreeMainBarActive() {
    lq::GameObject buttons = transform().child(1).child(0).gameObject();
    // The buttons are made ready before the object is shown, so the bar appears already usable.
    for (lq::Button* button : buttons.getComponentsInChildren<lq::Button>(true)) button->interactable = true;
    gameObject().setActive(true);
}
