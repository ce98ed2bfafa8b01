/*
 * Checks the whole-picture steps around painting: making a hidden or visible copy, deciding when
 * enough is revealed, and then showing, clearing or filling the copy. Most tests use a 6 x 5
 * pattern with both gaps and visible pixels, and compare each copy pixel with the source. The
 * operations that take a source return false when they can't use it, so the results are asserted
 * before pixels are compared.
 */
#include <gtest/gtest.h>

#include "game/painting/WorkingCopy.h"
#include "game/painting/pixels.h"

namespace painting {
namespace {

using test::at;
using test::Rgba;
using test::texture;

TEST(WorkingCopy, HidesThePictureAndCountsItsVisiblePixels) {
    const lq::Texture2D picture = texture(6, 5, test::patternPixel);
    for (bool reveal : {true, false}) {
        // Hiding keeps the colours and zeroes only the alpha, so the colours can still be read
        // from the copy. The pattern has 6 gaps in 30 pixels, which leaves a total of 24 either
        // way.
        const HiddenCopy hidden = makeHiddenCopy(picture, reveal);
        int visible = 0;
        for (int y = 0; y < 5; ++y)
            for (int x = 0; x < 6; ++x) {
                const Rgba p = at(picture, x, y);
                visible += p.a != 0;
                EXPECT_EQ(at(hidden.copy, x, y), (Rgba{p.r, p.g, p.b, 0}));
                if (reveal) {
                    // The flags are stored row by row, one for each pixel, and exist only when
                    // reveal is true.
                    EXPECT_EQ(hidden.colored[y * 6 + x], p.a != 0 ? 1 : 0);
                }
            }
        EXPECT_EQ(hidden.totalPixel, visible);
        EXPECT_EQ(hidden.colored.empty(), !reveal);
    }
}

TEST(WorkingCopy, CompletesPastEightyPercentWithIntegerDivision) {
    const struct {
        int revealed, total;
        bool complete;
    } cases[] = {{800, 1000, false}, {801, 1000, true}, {960, 1234, false}, {961, 1234, true}, {0, 99, false},
                 {1, 99, true},      {0, 0, false},     {80, 199, false},   {81, 199, true}};
    for (const auto& c : cases)
        EXPECT_EQ(designComplete(c.revealed, c.total), c.complete) << c.revealed << " of " << c.total;
}

TEST(WorkingCopy, FinishedDesignIsOpaqueOverTheNailOnly) {
    const lq::Texture2D picture = texture(6, 5, test::patternPixel);
    HiddenCopy hidden = makeHiddenCopy(picture, true);
    // The flags made together with the copy tell which pixels belong to the nail, so they must
    // still be filled at this point.
    ASSERT_TRUE(showWholeDesign(hidden.copy, picture, hidden.colored));
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 6; ++x) {
            const Rgba p = at(picture, x, y);
            // Partly transparent pixels become fully opaque: (1, 0) has alpha 61 in the picture
            // and 255 here. Gaps keep their colour with alpha 0.
            EXPECT_EQ(at(hidden.copy, x, y),
                      (Rgba{p.r, p.g, p.b, p.a != 0 ? std::uint8_t{255} : std::uint8_t{0}}));
        }
    EXPECT_FALSE(showWholeDesign(hidden.copy, picture, {})) << "flags already emptied";
    EXPECT_FALSE(showWholeDesign(hidden.copy, texture(3, 3, test::patternPixel), hidden.colored));
}

TEST(WorkingCopy, ClearingWritesTheSourceTransparent) {
    const lq::Texture2D picture = texture(6, 5, test::patternPixel);
    // Starting from opaque red shows that colour as well as alpha is overwritten.
    lq::Texture2D copy = texture(6, 5, [](int, int) { return Rgba{255, 0, 0, 255}; });
    ASSERT_TRUE(clearToTransparent(copy, picture));
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 6; ++x) {
            const Rgba p = at(picture, x, y);
            EXPECT_EQ(at(copy, x, y), (Rgba{p.r, p.g, p.b, 0}));
        }
    EXPECT_FALSE(clearToTransparent(copy, lq::Texture2D{}));
}

TEST(WorkingCopy, FillingTheGapsMakesOnlyTransparentPixelsOpaque) {
    // A 3 x 2 source read with its wrap mode over the 6 x 5 copy, as glitter of another size is.
    const lq::Texture2D source = texture(3, 2, test::patternPixel);
    lq::Texture2D copy(6, 5);
    ASSERT_TRUE(opaqueOverGaps(copy, source));
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 6; ++x) {
            // Coordinates past the source stop at its last column and row: copy pixel (5, 4) takes
            // source pixel (2, 1), with alpha 62.
            const Rgba p = at(source, x < 3 ? x : 2, y < 2 ? y : 1);
            // The only gap in the source is (0, 0), which becomes 1, 2, 0 with alpha 255; partial
            // alphas such as 61 are kept as they are.
            EXPECT_EQ(at(copy, x, y), (Rgba{p.r, p.g, p.b, p.a == 0 ? std::uint8_t{255} : p.a}))
                << x << ", " << y;
        }
    EXPECT_FALSE(opaqueOverGaps(copy, lq::Texture2D{}));
}

TEST(WorkingCopy, AVisibleCopyIsRgbaWithThePicturesPixels) {
    const lq::Texture2D rgba = texture(4, 3, test::patternPixel);
    EXPECT_EQ(test::bytes(visibleCopy(rgba)), test::bytes(rgba));
    lq::Texture2D rgb(2, 2, lq::TextureFormat::RGB24);
    // RGB24 stores no alpha, so the 0 given here is lost and the RGBA copy reads 255.
    rgb.setPixel(1, 1, {1, 0, 0, 0});
    const lq::Texture2D copy = visibleCopy(rgb);
    EXPECT_EQ(copy.format(), lq::TextureFormat::RGBA32);
    EXPECT_EQ(at(copy, 1, 1), (Rgba{255, 0, 0, 255}));
    // An empty picture gives an empty copy.
    EXPECT_TRUE(visibleCopy(lq::Texture2D{}).empty());
}

}  // namespace
}  // namespace painting
