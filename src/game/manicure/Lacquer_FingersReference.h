#pragma once
// The free-hand finger lock: while a finger is worked every finger button stays off, and
// 1.5 s after the finger is back they all come on again.
//
// Contract
// - Main thread only. Instance is the latest one created (awake); it is not cleared.
// - While `disbale` is set, every frame disables every button of Fingers and makes it
//   non-interactable. Gone buttons are skipped.
// - The unlock of ResetFingers_1 is a routine of this component: it does not run if the
//   object is deactivated or destroyed before it is due.
//
// Scene fields: "Fingers" (buttons). Handlers: "DisbaleFingersClick", "ResetFingers",
// "ResetFingers_1".
#include <vector>

#include "platform/button.h"
#include "platform/component_type.h"
#include "platform/ref.h"

class Lacquer_FingersReference : public lq::Component {
public:
    static void describe(lq::TypeBuilder<Lacquer_FingersReference>& t);
    void awake() override;
    void update() override;

    static inline lq::Ref<Lacquer_FingersReference> Instance;

    void DisbaleFingersClick() { disbale = true; }
    // Lifts the lock; the buttons stay as they are until something turns them on.
    void ResetFingers() { disbale = false; }
    // Lifts the lock and, 1.5 s later, enables every button and makes it interactable.
    void ResetFingers_1();

    std::vector<lq::Ref<lq::Button>> Fingers;
    bool disbale = false;

private:
    void setFingers(bool on);
};
