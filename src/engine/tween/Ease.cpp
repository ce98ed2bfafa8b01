/*
 * Maps the progress of an animation, clamped to 0..1, to an eased value that starts at 0 and ends
 * at 1. The curves are mostly written as in-eases; out and inOut derive the other forms by
 * mirroring them.
 */
#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/tween.h"

namespace lq {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBack = 1.70158f;

// Four parabolas, each moved so that it fits its stretch of t: 0.5 falls in the second and gives
// 7.5625 * 0.0455^2 + 0.75, about 0.766.
float outBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) return t -= 1.5f / d, n * t * t + 0.75f;
    if (t < 2.5f / d) return t -= 2.25f / d, n * t * t + 0.9375f;
    return t -= 2.625f / d, n * t * t + 0.984375f;
}

// In-out from an in-ease: the in-ease over the first half, mirrored over the second.
template <class In> float inOut(float t, In in) {
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

float inQuad(float t) { return t * t; }
float inCubic(float t) { return t * t * t; }
float inSine(float t) { return 1 - std::cos(t * kPi / 2); }
// Dips below 0 before rising: at 0.5 it is about -0.088.
float inBack(float t) { return (kBack + 1) * t * t * t - kBack * t * t; }
// The in-out back ease overshoots more on each side than the in and out ones.
float inBackWide(float t) {
    constexpr float c = kBack * 1.525f;
    return (c + 1) * t * t * t - c * t * t;
}
float inBounce(float t) { return 1 - outBounce(1 - t); }
// Turns the curve by half a turn: inQuad at 0.25 gives 1 - 0.75^2 = 0.4375.
float out(float (*in)(float), float t) { return 1 - in(1 - t); }

}  // namespace

float ease(Ease kind, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    switch (kind) {
    case Ease::Linear: return t;
    case Ease::InQuad: return inQuad(t);
    case Ease::OutQuad: return out(inQuad, t);
    case Ease::InOutQuad: return inOut(t, inQuad);
    case Ease::InCubic: return inCubic(t);
    case Ease::OutCubic: return out(inCubic, t);
    case Ease::InOutCubic: return inOut(t, inCubic);
    case Ease::InSine: return inSine(t);
    case Ease::OutSine: return out(inSine, t);
    case Ease::InOutSine: return inOut(t, inSine);
    case Ease::InBack: return inBack(t);
    case Ease::OutBack: return out(inBack, t);
    case Ease::InOutBack: return inOut(t, inBackWide);
    case Ease::InBounce: return inBounce(t);
    case Ease::OutBounce: return outBounce(t);
    case Ease::InOutBounce: return inOut(t, inBounce);
    case Ease::OutElastic:
        // Period 0.3, amplitude 1: settles after a few shrinking overshoots.
        if (t == 0 || t == 1) return t;
        // At t = 1 this would give about 1.0005, hence the early return for the ends.
        return std::pow(2.0f, -10 * t) * std::sin((10 * t - 0.75f) * (2 * kPi / 3)) + 1;
    }
    return t;
}

}  // namespace lq
