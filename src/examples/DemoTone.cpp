/*
 * Builds a chime in memory by summing three decaying sine partials under one envelope; awake hands
 * the clip to the object's audio source, if it has one.
 */
#include "examples/DemoTone.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

void DemoTone::describe(lq::TypeBuilder<DemoTone>& t) {
    t.field("frequency", &DemoTone::frequency_).field("seconds", &DemoTone::seconds_);
}

std::shared_ptr<lq::AudioClip> DemoTone::chime(float frequency, float seconds) {
    // Bell partials (inharmonic ratios); the higher ones die away sooner.
    struct Partial {
        float ratio, gain, decay;
    };
    // The gains add up to 0.92, which keeps the sum inside [-1, 1] without a limiter.
    static constexpr Partial kPartials[] = {{1, 0.55f, 5}, {2.76f, 0.25f, 9}, {5.4f, 0.12f, 14}};
    constexpr float kAttack = 0.004f;  // seconds: avoids a click at the start
    // At the upper limit the highest partial is 5.4 * 4000 = 21600 Hz, still below half the sample
    // rate (22050), so it does not alias.
    frequency = std::clamp(frequency, 50.0f, 4000.0f);
    seconds = std::clamp(seconds, 0.05f, 3.0f);
    const int count = static_cast<int>(seconds * kSampleRate);
    std::vector<float> samples(count);
    for (int i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) / kSampleRate;
        // Rises from 0 to full over about 176 samples, multiplied by a straight fall that reaches
        // 1/count at the last sample.
        const float envelope = std::min(t / kAttack, 1.0f) * (1 - static_cast<float>(i) / count);
        float s = 0;
        for (const Partial& p : kPartials)
            s += p.gain * std::exp(-p.decay * t) * std::sin(2 * std::numbers::pi_v<float> * frequency * p.ratio * t);
        samples[i] = envelope * s;
    }
    return lq::AudioClip::create("DemoTone chime", std::move(samples), 1, kSampleRate);
}

void DemoTone::awake() {
    if (auto* source = gameObject().getComponent<lq::AudioSource>()) source->setClip(chime(frequency_, seconds_));
}
