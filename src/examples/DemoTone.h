#pragma once
// Demo: synthesises a short bell-like chime at awake and gives it to the AudioSource on its
// object as its clip (nothing else is heard in the showcase, so no sound file is needed).
//
// Scene fields: "frequency" (Hz of the fundamental, clamped to 50..4000), "seconds" (the
// clip's length, clamped to 0.05..3).
#include <memory>

#include "platform/audio.h"
#include "platform/component_type.h"
#include "platform/scene.h"

class DemoTone : public lq::Component {
public:
    static constexpr int kSampleRate = 44100;

    static void describe(lq::TypeBuilder<DemoTone>& t);

    // Mono samples in [-1, 1]: a soft attack, then partials fading away to silence at the end.
    static std::shared_ptr<lq::AudioClip> chime(float frequency, float seconds);

    void awake() override;

private:
    float frequency_ = 880;
    float seconds_ = 0.6f;
};
