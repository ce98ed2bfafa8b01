/*
 * Checks a brush that stamps a small texture onto a copy of a picture. The tests first pin down
 * which block of pixels a position covers, then what stamp() writes there and counts, which area
 * it marks for upload, and how finishStamping() settles the whole copy at the end. Expected pixels
 * are worked out from the starting copy, the picture and the stamp's alpha, so all three must stay
 * known to each test.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "game/painting/StampBrush.h"
#include "game/painting/pixels.h"
#include "platform/rect.h"

namespace painting {
namespace {

using test::at;
using test::bytes;
using test::Rgba;
using test::texture;

// Red and green hold the pixel's own x and y, so a pixel copied from the wrong place shows up as a
// wrong colour.
lq::Texture2D solid(int w, int h, std::uint8_t alpha) {
    return texture(w, h, [alpha](int x, int y) {
        return Rgba{static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 9, alpha};
    });
}

TEST(StampBrush, BlockRoundsHalvesToEvenAndCutsAtThePicture) {
    // Both edges are rounded separately from centre minus half and centre plus half. With integer
    // halves, a stamp 5 wide therefore covers 4 columns: 10 - 2 = 8 up to 10 + 2 = 12.
    const StampBrush brush(solid(5, 4, 255));  // halves 2 and 2
    const struct {
        lq::Vec2 at;
        std::optional<lq::RectI> block;
    } cases[] = {
        {{10.0f, 10.0f}, lq::RectI{8, 8, 4, 4}},
        {{4.5f, 5.5f}, lq::RectI{2, 4, 4, 4}},  // 2.5 -> 2, 6.5 -> 6; 3.5 -> 4, 7.5 -> 8
        {{1.0f, 1.0f}, lq::RectI{0, 0, 3, 3}},  // cut at the left and the bottom
        {{19.0f, 29.0f}, lq::RectI{17, 27, 3, 3}},
        {{22.0f, 10.0f}, lq::RectI{20, 8, 0, 4}},  // an empty block still counts as one
        {{23.0f, 10.0f}, std::nullopt},
        {{-3.0f, 10.0f}, std::nullopt},
        {{1e30f, 10.0f}, std::nullopt},
        {{NAN, 10.0f}, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "at " << c.at.x << ", " << c.at.y);
        // In a 20 x 30 picture, x = 22 starts exactly at the right edge (20) and gives width 0,
        // while x = 23 starts at 21 and gives no block.
        const std::optional<lq::RectI> b = brush.block(c.at, 20, 30);
        ASSERT_EQ(b.has_value(), c.block.has_value());
        if (b) {
            EXPECT_EQ(b->x, c.block->x);
            EXPECT_EQ(b->y, c.block->y);
            EXPECT_EQ(b->width, c.block->width);
            EXPECT_EQ(b->height, c.block->height);
        }
    }
}

// Left half of the stamp clears, right half is transparent; spans narrower than eight pixels
// and wider ones (the vector loop) behave alike.
TEST(StampBrush, ClearsUnderOpaqueStampPixelsAndRestoresUnderTransparentOnes) {
    const lq::Texture2D picture = texture(40, 20, test::patternPixel);
    // The copy differs from the picture: other colours, and transparent where x + y is odd.
    const lq::Texture2D start = texture(40, 20, [](int x, int y) {
        // Alpha 200 occurs nowhere in the 40 x 20 pattern, whose alpha is 0 or 60 to 99, so a
        // restored pixel can't pass for an untouched one.
        return Rgba{1, 2, 3, (x + y) % 2 ? std::uint8_t{0} : std::uint8_t{200}};
    });
    for (int side : {8, 24}) {
        SCOPED_TRACE(testing::Message() << "stamp " << side << " wide");
        lq::Texture2D copy = start;
        const StampBrush brush(texture(side, 8, [side](int x, int) {
            return Rgba{0, 0, 0, x < side / 2 ? std::uint8_t{10} : std::uint8_t{0}};
        }));
        // The block is centred on x = 20: columns 16..23 for side 8, 8..31 for side 24. Its rows
        // are 6..13 both times.
        const int x0 = 20 - side / 2, x1 = 20 + side / 2;
        int visibleUnderClear = 0;
        for (int y = 6; y < 14; ++y)
            for (int x = x0; x < 20; ++x) visibleUnderClear += at(start, x, y).a != 0;
        // The result counts only pixels that were visible and got cleared, not restored ones: 4
        // columns by 8 rows, half of them visible, give 16 for side 8.
        EXPECT_EQ(brush.stamp(copy, picture, {20.0f, 10.0f}), visibleUnderClear);
        for (int y = 6; y < 14; ++y)
            for (int x = x0; x < x1; ++x) {
                const Rgba was = at(start, x, y);
                // A copy pixel with alpha 0 is left alone whatever the stamp holds. Clearing
                // zeroes only the alpha and keeps the colour 1, 2, 3; restoring takes the
                // picture's pixel whole, gaps included.
                const Rgba expected = was.a == 0 ? was : x < 20 ? Rgba{1, 2, 3, 0} : at(picture, x, y);
                EXPECT_EQ(at(copy, x, y), expected) << x << "," << y;
            }
        const std::vector<std::uint8_t> after = bytes(copy);
        EXPECT_EQ(brush.stamp(copy, picture, {20.0f, 10.0f}), 0) << "the same spot again adds nothing";
        EXPECT_EQ(bytes(copy), after);
    }
}

TEST(StampBrush, ABlockCutAtTheLeftUsesTheStampsLeftColumns) {
    const lq::Texture2D picture = solid(20, 20, 255);
    lq::Texture2D copy = picture;
    // Only stamp column 0 clears.
    const StampBrush brush(texture(8, 8, [](int x, int) {
        return Rgba{0, 0, 0, x == 0 ? std::uint8_t{255} : std::uint8_t{0}};
    }));
    // The block would start at 2 - 4 = -2 and is cut to 0, yet stamp column 0 still lands on
    // picture column 0. Shifting the stamp by the cut would put its transparent column 2 there and
    // clear nothing.
    EXPECT_EQ(brush.stamp(copy, picture, {2.0f, 10.0f}), 8);  // block x 0..6
    for (int y = 6; y < 14; ++y) {
        EXPECT_EQ(at(copy, 0, y).a, 0);
        EXPECT_EQ(at(copy, 1, y).a, 255);
    }
}

TEST(StampBrush, MarksOnlyTheBlockAndRefusesMismatchedPictures) {
    const lq::Texture2D picture = solid(64, 64, 255);
    lq::Texture2D copy = picture;
    // The pending upload must be empty before the stamp, or the rectangle read below could cover
    // more than the block.
    copy.apply();
    copy.takePendingUpload();
    const StampBrush brush(solid(8, 8, 255));
    brush.stamp(copy, picture, {30.0f, 20.0f});
    copy.apply();
    EXPECT_EQ(copy.takePendingUpload(), (lq::RectI{26, 16, 8, 8}));
    EXPECT_EQ(brush.stamp(copy, solid(32, 64, 255), {30.0f, 20.0f}), 0);
}

TEST(StampBrush, FinishesPastTheThresholdAndClearsOnlyOpaquePixels) {
    // The threshold itself is not enough: 382574 is unfinished, one more finishes.
    EXPECT_FALSE(stampFinished(382574));
    EXPECT_TRUE(stampFinished(382575));
    const lq::Texture2D picture = texture(4, 1, [](int x, int) {
        const std::uint8_t alpha[4] = {255, 254, 0, 255};
        return Rgba{7, 7, 7, alpha[x]};
    });
    lq::Texture2D copy(4, 1);
    // The blank copy is filled from the picture: alpha 255 becomes 0, but 254 is kept, so only
    // full opacity counts here.
    ASSERT_TRUE(finishStamping(copy, picture, false));
    EXPECT_EQ(at(copy, 0, 0).a, 0);
    EXPECT_EQ(at(copy, 1, 0).a, 254);
    EXPECT_EQ(at(copy, 3, 0).a, 0);
    // With true, the same call writes the picture back byte for byte, whatever the copy held
    // before.
    ASSERT_TRUE(finishStamping(copy, picture, true));
    EXPECT_EQ(bytes(copy), bytes(picture));
}

}  // namespace
}  // namespace painting
