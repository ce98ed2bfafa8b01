/*
 * Checks that a seed fixes the whole sequence of the shared Random generator and that each kind of
 * draw keeps to its bounds. The calls share one state, so every test seeds it first, and the order
 * of the calls is part of the result. The int range leaves out its maximum, while the float draws
 * may reach both ends.
 */
#include "platform/random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <set>
#include <vector>

namespace {

using lq::Random;

// A mix of every kind of call, as the game interleaves them.
std::vector<float> drawMix(uint64_t seed) {
    // Seeding restarts the shared state, which makes two runs comparable. Each of the 50 rounds
    // adds five floats, 250 in all.
    Random::seed(seed);
    std::vector<float> out;
    for (int i = 0; i < 50; ++i) {
        out.push_back(static_cast<float>(Random::range(-10, 10)));
        out.push_back(Random::range(-1.5f, 2.5f));
        out.push_back(Random::value());
        const lq::Vec2 p = Random::insideUnitCircle();
        out.push_back(p.x);
        out.push_back(p.y);
    }
    return out;
}

TEST(Random, SameSeedSameSequence) {
    EXPECT_EQ(drawMix(7), drawMix(7));
    EXPECT_NE(drawMix(7), drawMix(8));
}

// Pinned results: a different standard library or platform must give these same values.
TEST(Random, SequenceForAKnownSeedIsFixed) {
    Random::seed(2024);
    std::vector<int> ints;
    // Each draw moves the state on, so adding, dropping or swapping one changes the expected
    // values after it.
    for (int i = 0; i < 4; ++i) ints.push_back(Random::range(0, 100));
    EXPECT_EQ(ints, (std::vector<int>{74, 69, 81, 14}));
    // Hex literals name the exact bits, so no rounding is allowed for; this one is about -1.97.
    EXPECT_EQ(Random::range(-2.0f, 3.0f), -0x1.f8124p+0f);
    EXPECT_EQ(Random::range(-2.0f, 3.0f), -0x1.4c892p+0f);
    EXPECT_EQ(Random::range(-2.0f, 3.0f), 0x1.575418p+1f);
    const lq::Vec2 p = Random::insideUnitCircle();
    EXPECT_EQ(p.x, 0x1.11b1cp-3f);
    EXPECT_EQ(p.y, -0x1.10ee8p-1f);
}

TEST(Random, IntRangesStayInBounds) {
    struct Case {
        int min, max;
        int lowest, highest;  // the bounds every result must respect
    };
    // The range from INT_MIN to INT_MAX is wider than an int can hold, so taking the difference in
    // int would overflow. A reversed range such as (5, 2) gives its first argument.
    const Case cases[] = {
        {0, 1, 0, 0},
        {-5, 5, -5, 4},
        {1, 6, 1, 5},
        {INT_MAX - 1, INT_MAX, INT_MAX - 1, INT_MAX - 1},
        {INT_MIN, INT_MIN + 3, INT_MIN, INT_MIN + 2},
        {INT_MIN, INT_MAX, INT_MIN, INT_MAX - 1},
        {3, 3, 3, 3},  // empty: the minimum
        {5, 2, 5, 5},
    };
    Random::seed(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "range(" << c.min << ", " << c.max << ")");
        std::set<int> seen;
        for (int i = 0; i < 2000; ++i) {
            const int v = Random::range(c.min, c.max);
            ASSERT_GE(v, c.lowest);
            ASSERT_LE(v, c.highest);
            seen.insert(v);
        }
        // Counted in 64 bits, since the widest case has 4294967295 possible values.
        const int64_t possible = static_cast<int64_t>(c.highest) - c.lowest + 1;
        // With at most 10 values, 2000 draws all but surely show each one; wider ranges could not
        // be covered.
        if (possible <= 10) {
            EXPECT_EQ(static_cast<int64_t>(seen.size()), possible);  // every value turns up
        }
    }
}

TEST(Random, FloatRangesStayInBounds) {
    struct Case {
        float a, b;
    };
    // The ends may come in either order. The difference between -FLT_MAX and FLT_MAX overflows to
    // infinity, and the last pair are neighbouring floats with nothing between them to round to.
    const Case cases[] = {
        {0.0f, 1.0f}, {-2.5f, 2.5f}, {1.0f, 1.0f}, {3.0f, -3.0f}, {-FLT_MAX, FLT_MAX}, {1e-30f, 1e30f},
        {0.1f, 0.10000001f},
    };
    Random::seed(2);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "range(" << c.a << ", " << c.b << ")");
        for (int i = 0; i < 2000; ++i) {
            const float v = Random::range(c.a, c.b);
            ASSERT_GE(v, std::min(c.a, c.b));
            ASSERT_LE(v, std::max(c.a, c.b));
        }
    }
    for (int i = 0; i < 2000; ++i) {
        const float v = Random::value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
    }
}

TEST(Random, InsideUnitCircleStaysInsideAndReachesEveryQuadrant) {
    Random::seed(3);
    std::set<std::pair<bool, bool>> quadrants;
    for (int i = 0; i < 2000; ++i) {
        const lq::Vec2 p = Random::insideUnitCircle();
        ASSERT_LE(p.x * p.x + p.y * p.y, 1.0f);
        // The pair of signs names the quadrant, with zero counted as positive, so four different
        // pairs mean that all were reached.
        quadrants.insert({p.x < 0, p.y < 0});
    }
    EXPECT_EQ(quadrants.size(), 4u);
}

}  // namespace
