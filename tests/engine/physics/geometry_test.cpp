/*
 * Checks that convexPieces() cuts an outline into small convex polygons without losing or adding
 * area. The expected area comes from the outline itself, by a separate formula, so the exact way
 * of cutting is left open.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/Geometry.h"

namespace lq::engine {
namespace {

float outlineArea(const std::vector<Vec2>& p) {
    float twice = 0;
    // The shoelace sum gives twice the area, negative for clockwise outlines, so the sign is
    // dropped below. The index wraps to join the last point to the first.
    for (size_t i = 0; i < p.size(); ++i) twice += p[i].x * p[(i + 1) % p.size()].y - p[i].y * p[(i + 1) % p.size()].x;
    return std::fabs(twice) / 2;
}

std::vector<Vec2> regular(int sides, float radius) {
    std::vector<Vec2> p;
    for (int i = 0; i < sides; ++i) {
        const float a = 2 * 3.14159265f * static_cast<float>(i) / static_cast<float>(sides);
        p.push_back({radius * std::cos(a), radius * std::sin(a)});
    }
    return p;
}

std::vector<Vec2> star(int tips) {
    std::vector<Vec2> p;
    for (int i = 0; i < 2 * tips; ++i) {
        const float a = 3.14159265f * static_cast<float>(i) / static_cast<float>(tips);
        // Radii alternate between 1 and 0.4, so every second corner points inwards and the outline
        // cannot be a single convex piece.
        const float r = i % 2 ? 0.4f : 1.0f;
        p.push_back({r * std::cos(a), r * std::sin(a)});
    }
    return p;
}

TEST(Geometry, OutlinesSplitIntoConvexPiecesCoveringTheSameArea) {
    struct Case {
        const char* name;
        std::vector<Vec2> outline;
    } cases[] = {
        {"square", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}},
        {"clockwise ell", {{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}}},
        {"twelve sides", regular(12, 1)},
        {"star", star(5)},
        {"repeated and straight-run points", {{0, 0}, {0.5f, 0}, {1, 0}, {1, 0}, {1, 1}, {0, 1}}},
        {"tiny", {{0, 0}, {1e-3f, 0}, {0, 1e-3f}}},
    };
    for (const Case& c : cases) {
        const std::vector<Piece> pieces = convexPieces(c.outline);
        float area = 0;
        for (const Piece& piece : pieces) {
            ASSERT_GE(piece.points.size(), 3u) << c.name;
            ASSERT_LE(piece.points.size(), static_cast<size_t>(kMaxPieceVertices)) << c.name;
            for (size_t i = 0; i < piece.points.size(); ++i) {
                const Vec2 a = piece.points[i], b = piece.points[(i + 1) % piece.points.size()],
                           d = piece.points[(i + 2) % piece.points.size()];
                // The cross product of two successive edges is positive only for a left turn.
                // Demanding more than zero also rules out repeated points and corners lying on a
                // straight run.
                EXPECT_GT((b.x - a.x) * (d.y - b.y) - (b.y - a.y) * (d.x - b.x), 0) << c.name << " turns right";
            }
            area += piece.area();
        }
        // The tolerance grows with the area but not below 1e-5. For the tiny triangle, whose area
        // is 5e-7, this check alone would pass even with no pieces.
        EXPECT_NEAR(area, outlineArea(c.outline), 1e-5f * std::max(1.0f, area)) << c.name;
    }
}

TEST(Geometry, OutlinesWithoutAreaGiveNoPieces) {
    EXPECT_TRUE(convexPieces({}).empty());
    EXPECT_TRUE(convexPieces({{0, 0}, {1, 1}}).empty());
    // Four points are enough for a polygon, but they lie on one line and enclose nothing.
    EXPECT_TRUE(convexPieces({{0, 0}, {1, 1}, {2, 2}, {3, 3}}).empty());
    EXPECT_TRUE(convexPieces({{1, 1}, {1, 1}, {1, 1}}).empty());
}

}  // namespace
}  // namespace lq::engine
