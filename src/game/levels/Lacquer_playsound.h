#pragma once
// A sound held as long as a button is pressed: PlaySoundOnDown starts `Audio` unless it
// plays, StopSoundOnUp stops it if it plays; nothing without a source. Main thread only.
// Scene fields: "Audio" (AudioSource). Handlers: "PlaySoundOnDown", "StopSoundOnUp".
#include "platform/audio.h"
#include "platform/component_type.h"
#include "platform/ref.h"

class Lacquer_playsound : public lq::Component {
public:
    static void describe(lq::TypeBuilder<Lacquer_playsound>& t);
    void PlaySoundOnDown();
    void StopSoundOnUp();

    lq::Ref<lq::AudioSource> Audio;
};
