#pragma once
// The handler component of the play screens: buttons and animation events call its handlers
// by name.
//
// First version: the hand's arrival event (HandAnimation), the step sound (SoundChanger) and
// the free-hand tool bar (FreeMainBarActive). Not implemented yet: the completion, photo,
// share and menu handlers.
//
// Scene fields: "freeHand" (bool), "finger", "share", "particals", "commonObject" (objects).
// Handlers: "HandAnimation", "SoundChanger", "FreeMainBarActive". Main thread only.
#include <memory>

#include "platform/component_type.h"

namespace lq {
class AudioClip;
}

class Lacquer_AnimationFunctionCalling : public lq::Component {
public:
    static void describe(lq::TypeBuilder<Lacquer_AnimationFunctionCalling>& t);

    // On the hand, at the end of a forward animation: brings the hand's child number
    // Lacquer_NailClick::fingerNumber into the work holder `finger`.
    // 1. freeHand: `share`'s FreeHand(that finger) runs by name (one warning when nothing
    //    there declares it), then particals' FreeMainBarActive; otherwise `share` is shown;
    // 2. the hand is hidden, the finger moves under the holder keeping its world placement;
    // 3. the holder's child 0 gets anchored position (5, 320) in free hand, (14, 320)
    //    otherwise, no rotation and scale 1, and the holder is shown.
    // Nothing moves when the hand has no such child.
    void HandAnimation();
    // Plays `aud` once on commonObject's sound source (one warning without one).
    void SoundChanger(std::shared_ptr<lq::AudioClip> aud);
    // Makes every button under own child 1's child 0 interactable, then shows own object.
    void FreeMainBarActive();

    bool freeHand = false;
    lq::GameObject finger, share, particals, commonObject;
};
