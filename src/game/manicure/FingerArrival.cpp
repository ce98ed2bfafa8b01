/*
 * Polls the holder once per frame until a finger is in it, then picks between cutting and painting
 * and switches its own object off. That makes each activation of the object good for one decision.
 */
#include "game/manicure/FingerArrival.h"

#include "game/manicure/ColourStep.h"

void FingerArrival::describe(lq::TypeBuilder<FingerArrival>& t) {
    t.field("holder", &FingerArrival::holder)
        .field("clipper", &FingerArrival::clipper)
        .field("indicator", &FingerArrival::indicator);
}

void FingerArrival::update() {
    // Returning here leaves the object active, so the check is repeated on the next frame.
    if (!holder || holder.transform().childCount() == 0) return;
    const lq::Transform finger = holder.transform().child(0);
    if (hasPiecesToCut(finger))
        clipper.setActive(true);
    else
        manicure::startColourSurface(finger, indicator, "FingerArrival");
    // Ends the polling; without it the painting branch would restart the indicator's animation on
    // every frame.
    gameObject().setActive(false);
}

bool FingerArrival::hasPiecesToCut(lq::Transform finger) {
    for (int i = 0; i < finger.childCount(); ++i) {
        const lq::Transform group = finger.child(i);
        if (group.gameObject().name() != "Pieces") continue;
        for (int j = 0; j < group.childCount(); ++j)
            if (group.child(j).gameObject().activeSelf()) return true;
    }
    return false;
}
