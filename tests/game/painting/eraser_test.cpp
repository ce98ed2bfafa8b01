/*
 * Checks the eraser on flat pictures small enough to count by hand: a cut to a reference outline,
 * then dots and strokes erased from what the cut left. The cut comes first because it fixes which
 * pixels can count. Each erase returns the newly cleared pixels, and the running count must equal
 * the sum of those returns.
 */
#include "game/painting/Eraser.h"

#include <gtest/gtest.h>

#include "game/painting/pixels.h"

namespace painting {
namespace {

using test::at;
using test::Rgba;
using test::texture;

// A 40 x 30 opaque picture whose reference outline leaves out the columns x >= 35.
struct Board {
    Eraser eraser{3};
    Board() {
        const lq::Texture2D own = texture(40, 30, [](int, int) { return Rgba{9, 8, 7, 255}; });
        const lq::Texture2D reference = texture(40, 30, [](int x, int) {
            return Rgba{0, 0, 0, x < 35 ? std::uint8_t{1} : std::uint8_t{0}};
        });
        EXPECT_TRUE(eraser.cut(own, reference));
    }
};

TEST(Eraser, CutsThePictureToTheReferenceOutline) {
    Board b;
    EXPECT_EQ(b.eraser.totalPixel(), 35 * 30);
    EXPECT_EQ(at(b.eraser.texture(), 34, 5), (Rgba{9, 8, 7, 255}));
    EXPECT_EQ(at(b.eraser.texture(), 35, 5), (Rgba{9, 8, 7, 0}));
    Eraser other;
    EXPECT_FALSE(other.cut(texture(4, 4, test::patternPixel), texture(5, 4, test::patternPixel)));
}

TEST(Eraser, AStrokeErasesTheCapsuleAroundItsSegment) {
    Board b;
    // The box stops short of max + radius, so the far edge of the round tip is left.
    EXPECT_EQ(b.eraser.erase(10, 10, false), 27) << "a dot of radius 3";
    // The stroke overlaps the first dot, so its return leaves out the 27 pixels already cleared;
    // the sum of both calls is what must match the whole capsule.
    const int segment = b.eraser.erase(20, 10, true);
    int erased = 0;
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x) {
            const float qx = std::clamp(static_cast<float>(x), 10.0f, 20.0f);
            const bool inBox = x >= 7 && x < 23 && y >= 7 && y < 13;
            const bool inCapsule = inBox && (x - qx) * (x - qx) + (y - 10.0f) * (y - 10.0f) <= 9.0f;
            EXPECT_EQ(at(b.eraser.texture(), x, y).a == 0, inCapsule || x >= 35) << x << "," << y;
            erased += inCapsule;
        }
    EXPECT_EQ(27 + segment, erased);
    EXPECT_EQ(b.eraser.pixelCount(), erased);
    EXPECT_EQ(b.eraser.erase(20, 10, true), 0) << "the same point again while drawing";
}

TEST(Eraser, NeverCountsPixelsOutsideTheOutline) {
    Board b;
    EXPECT_EQ(b.eraser.erase(37, 15, false), 1) << "only (34, 15) lies inside the outline";
    EXPECT_EQ(at(b.eraser.texture(), 34, 15).a, 0);
    // The box holds x and y from 0 to 2, and its farthest pixel gives 4 + 4 = 8 <= 9, so 3 * 3 =
    // 9.
    EXPECT_EQ(b.eraser.erase(0, 0, false), 9) << "clamped at the corner";
    EXPECT_EQ(b.eraser.pixelCount(), 10);
}

}  // namespace
}  // namespace painting
