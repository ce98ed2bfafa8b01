/*
 * Locks and unlocks a set of finger buttons through one flag. While the flag is set, update
 * switches the buttons off anew each frame, so other code that turns one on is overruled. Other
 * code can reach the component through the static Instance.
 */
#include "game/manicure/Lacquer_FingersReference.h"

#include "game/state/WaitFor.h"

namespace {

constexpr float kUnlockDelaySeconds = 1.5f;

}  // namespace

void Lacquer_FingersReference::describe(lq::TypeBuilder<Lacquer_FingersReference>& t) {
    t.field("Fingers", &Lacquer_FingersReference::Fingers)
        .handler("DisbaleFingersClick", &Lacquer_FingersReference::DisbaleFingersClick)
        .handler("ResetFingers", &Lacquer_FingersReference::ResetFingers)
        .handler("ResetFingers_1", &Lacquer_FingersReference::ResetFingers_1);
}

void Lacquer_FingersReference::awake() { Instance = this; }

void Lacquer_FingersReference::update() {
    if (disbale) setFingers(false);
}

void Lacquer_FingersReference::ResetFingers_1() {
    // Cleared at once rather than with the delayed call, because update would otherwise switch the
    // buttons off again on the next frame. If the lock is set again within the 1.5 s, the pending
    // call still runs, and the next update undoes it.
    disbale = false;
    Lacquer_HelperFunctions::Invoke(
        *this, [this] { setFingers(true); }, kUnlockDelaySeconds, true);
}

void Lacquer_FingersReference::setFingers(bool on) {
    for (const lq::Ref<lq::Button>& ref : Fingers) {
        // A button that no longer exists yields null and is passed over, so the list needs no
        // upkeep.
        if (lq::Button* button = ref.get()) {
            button->setEnabled(on);
            button->interactable = on;
        }
    }
}
