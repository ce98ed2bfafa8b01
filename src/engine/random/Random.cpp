#include "platform/random.h"

#include <algorithm>
#include <limits>
#include <random>

namespace lq {
namespace {

std::mt19937_64& generator() {
    static std::mt19937_64 engine(0);
    return engine;
}

// 24 bits, as many as a float holds exactly, so both 0 and 1 are reachable.
float unitInclusive() {
    constexpr float kLargest = (1 << 24) - 1;
    return static_cast<float>(generator()() >> 40) / kLargest;
}

}  // namespace

void Random::seed(uint64_t seed) { generator().seed(seed); }

int Random::range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    const auto span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    // Draws past the last whole multiple of span are redrawn, so no value is favoured.
    constexpr uint64_t kMax = std::numeric_limits<uint64_t>::max();
    const uint64_t limit = kMax - kMax % span;
    uint64_t draw = generator()();
    while (draw >= limit) draw = generator()();
    return static_cast<int>(minInclusive + static_cast<int64_t>(draw % span));
}

float Random::range(float minInclusive, float maxInclusive) {
    // In double, so the distance between any two floats is finite; measured from the nearer
    // end, so t = 0 and t = 1 give the bounds themselves.
    const double a = minInclusive, b = maxInclusive, t = unitInclusive();
    const double mixed = t < 0.5 ? a + (b - a) * t : b - (b - a) * (1.0 - t);
    return std::clamp(static_cast<float>(mixed), std::min(minInclusive, maxInclusive),
                      std::max(minInclusive, maxInclusive));
}

float Random::value() { return unitInclusive(); }

Vec2 Random::insideUnitCircle() {
    // Rejection from the square instead of an angle and a radius: sin, cos and sqrt differ
    // between math libraries, and the sequence must not.
    for (;;) {
        const float x = range(-1.0f, 1.0f);
        const float y = range(-1.0f, 1.0f);
        if (x * x + y * y <= 1.0f) return {x, y};
    }
}

}  // namespace lq
