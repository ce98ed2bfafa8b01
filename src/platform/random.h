#pragma once
// The seeded random source behind every random choice the game makes.
//
// Contract
// - Main thread only.
// - The same seed gives the same results for the same calls on every platform and standard
//   library: a 64-bit Mersenne Twister with conversions of our own. Until seed() is called
//   the source runs as after seed(0).
// - range(int): uniform over [minInclusive, maxExclusive); minInclusive when that is empty.
// - range(float) and value(): uniform over [min, max] and [0, 1], both ends included; the two
//   bounds of range may come in either order.
// - insideUnitCircle(): uniform over the disc of radius 1 (x * x + y * y <= 1).
#include <cstdint>

#include "platform/math.h"

namespace lq {

class Random {
public:
    static void seed(uint64_t seed);
    static int range(int minInclusive, int maxExclusive);
    static float range(float minInclusive, float maxInclusive);
    static float value();
    static Vec2 insideUnitCircle();
};

}  // namespace lq
