#pragma once
// A sound when its object shows.
//
// Contract (each time it is enabled)
// - useTwo false: its own AudioSource starts through soundCheck.
// - useTwo true, while the game's sound flag is on: the source plays; once it has stopped,
//   its own Image (if any) is enabled and the source plays `au` (even if the flag has
//   turned off meanwhile). Deactivating the object ends the wait.
// - Without a source nothing plays. Main thread only.
//
// Scene fields: "useTwo" (bool), "au" (clip).
#include <memory>

#include "platform/component_type.h"
#include "platform/routine.h"

namespace lq {
class AudioClip;
}

class Lacquer_SoundCallingOnAwake : public lq::Component {
public:
    static void describe(lq::TypeBuilder<Lacquer_SoundCallingOnAwake>& t);
    void onEnable() override;

    bool useTwo = false;
    std::shared_ptr<lq::AudioClip> au;

private:
    lq::Routine playBoth();
};
