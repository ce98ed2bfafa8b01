#pragma once
// Cheering voice lines: RandomCall speaks one of `VoiceOver` on half of the calls.
//
// Contract
// - At creation (awake) the component becomes voiceOver (the last one created).
// - RandomCall: nothing while the game's sound flag is off or its own AudioSource plays.
//   isCalling is drawn from 0..9 (lq::Random); above 4 nothing more happens. Otherwise
//   random is drawn from 0..count - 1, that clip becomes the source's clip and plays. With
//   no clips or no source nothing plays.
// - Main thread only.
//
// Scene fields: "VoiceOver" (clips). Handlers: "RandomCall".
#include <memory>
#include <vector>

#include "platform/component_type.h"
#include "platform/ref.h"

namespace lq {
class AudioClip;
}

class Lacquer_RandomVoiceOver : public lq::Component {
public:
    static void describe(lq::TypeBuilder<Lacquer_RandomVoiceOver>& t);
    void awake() override;
    void RandomCall();

    static inline lq::Ref<Lacquer_RandomVoiceOver> voiceOver;
    std::vector<std::shared_ptr<lq::AudioClip>> VoiceOver;
    int isCalling = 0;
    int random = 0;
};
