/*
 * Checks how a brush texture becomes row spans of fully opaque pixels, how those spans paint a
 * copy in each of four modes, and how screen positions map to copy pixels. A slow per-pixel loop
 * serves as the reference: it and the span code paint the same start texture, and their bytes are
 * compared after each step. Other tests pin the rule with hand-worked numbers, so that the loop
 * and the span code cannot drift together unnoticed. The upload tests call apply() before
 * takePendingUpload() to see which rectangle the painting changed.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "app/component_types.h"
#include "engine/Engine.h"
#include "engine/draw/Drawing.h"
#include "game/painting/BrushFootprint.h"
#include "platform/drawing.h"
#include "game/painting/pixels.h"
#include "platform/log.h"
#include "platform/rect.h"

namespace painting {
namespace {

using test::at;
using test::bytes;
using test::Rgba;
using test::texture;

// The brush step written out pixel by pixel in floats, as the surfaces describe it: the
// reference the span code must match exactly.
int literalStep(lq::Texture2D& copy, const lq::Texture2D& source, const lq::Texture2D& brush, lq::Vec2 p,
                BrushMode mode, lq::Color colour) {
    int count = 0;
    const int w = copy.width(), h = copy.height();
    for (int i = 0; i < brush.width(); ++i) {
        for (int j = 0; j < brush.height(); ++j) {
            // The comparison is exact: a brush pixel of alpha 254 reads as slightly less than 1
            // and paints nothing.
            if (brush.getPixel(i, j).a != 1.0f) continue;
            // Integer division picks the centre: a brush 9 wide has half 4, so its column 4 lies
            // on p.x. Keep this order of float operations, because the rounding it causes is part
            // of the rule being matched.
            const float px = p.x - static_cast<float>(brush.width() / 2) + static_cast<float>(i);
            const float py = p.y - static_cast<float>(brush.height() / 2) + static_cast<float>(j);
            // Written as a negated test so that a NaN position, for which each comparison is
            // false, is skipped instead of being cast to int.
            if (!(px > 0 && px < w && py > 0 && py < h)) continue;
            const int x = static_cast<int>(std::ceil(px)), y = static_cast<int>(std::ceil(py));
            // Rounding up can leave the copy even after the test above: on a copy 8 wide, 7.2 is
            // inside but becomes column 8.
            if (x >= w || y >= h) continue;
            const lq::Color s = source.getPixel(x, y);
            switch (mode) {
                case BrushMode::Reveal:
                    // Both conditions are read before the write, so a pixel counts only when it
                    // goes from transparent to visible. Reveal is the one mode that adds to the
                    // count.
                    if (copy.getPixel(x, y).a == 0 && s.a > 0) copy.setPixel(x, y, s), ++count;
                    break;
                case BrushMode::Glitter:
                    copy.setPixel(x, y, s);
                    break;
                case BrushMode::Pattern:
                    if (s.a > 0) copy.setPixel(x, y, s);
                    break;
                case BrushMode::Colour:
                    copy.setPixel(x, y, colour);
                    break;
            }
        }
    }
    return count;
}

// Opaque, nearly opaque and transparent pixels mixed, with holes inside rows.
lq::Texture2D holedBrush() {
    return texture(9, 7, [](int x, int y) {
        // Row 0 comes out transparent at columns 0 and 7 and at alpha 254 in column 5, which
        // leaves the spans 1 to 5, 6 to 7 and 8 to 9, ends excluded.
        const std::uint8_t a = (x * 3 + y) % 7 == 0 ? 0 : (x + y) % 5 == 0 ? 254 : 255;
        return Rgba{0, 0, 0, a};
    });
}

TEST(BrushFootprint, HoldsExactlyThePixelsWithAlphaOne) {
    const lq::Texture2D brush = texture(4, 2, [](int x, int y) {
        const std::uint8_t alpha[2][4] = {{255, 254, 255, 255}, {0, 255, 255, 1}};
        return Rgba{9, 9, 9, alpha[y][x]};
    });
    const BrushFootprint footprint(brush);
    // An assertion that stops the test, since the loop below indexes three spans.
    ASSERT_EQ(footprint.spans().size(), 3u);
    // Spans are row, begin and an excluded end. The 254 at column 1 splits row 0 into two, and row
    // 1 keeps columns 1 and 2, so the pixel count is 1 + 2 + 2 = 5.
    const BrushFootprint::Span expected[] = {{0, 0, 1}, {0, 2, 4}, {1, 1, 3}};
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(footprint.spans()[k].row, expected[k].row);
        EXPECT_EQ(footprint.spans()[k].begin, expected[k].begin);
        EXPECT_EQ(footprint.spans()[k].end, expected[k].end);
    }
    EXPECT_EQ(footprint.pixelCount(), 5);
    EXPECT_TRUE(BrushFootprint(texture(3, 3, [](int, int) { return Rgba{1, 1, 1, 254}; })).empty());
}

// A one-pixel brush on an 8 x 6 copy: which column (or row) a position lands on.
TEST(BrushFootprint, UsesOnlyPositionsStrictlyInsideRoundedUp) {
    struct Case {
        float position;
        int expected;  // column on the 8-wide axis, row on the 6-high axis; -1: nothing painted
    };
    // Both ends are excluded before rounding up: 0 is not inside, 0.25 gives column 1, 7 stays 7,
    // and 7.2 rounds to 8, which is past the last column. Column 0 is therefore out of reach.
    const Case columns[] = {{-0.5f, -1}, {0.0f, -1}, {0.25f, 1}, {1.0f, 1},  {1.01f, 2},
                            {6.5f, 7},   {7.0f, 7},  {7.2f, -1}, {8.0f, -1}, {NAN, -1}};
    const Case rows[] = {{0.0f, -1}, {0.001f, 1}, {4.5f, 5}, {5.0f, 5}, {5.5f, -1}, {6.0f, -1}};
    const lq::Texture2D dot = texture(1, 1, [](int, int) { return Rgba{0, 0, 0, 255}; });
    // Each call paints a new copy, so the first visible pixel found is the one this position
    // painted, and -1 means that none was.
    auto painted = [&](lq::Vec2 p, bool horizontal) {
        lq::Texture2D copy(8, 6);
        BrushFootprint footprint(dot);
        footprint.paint(copy, {}, p, BrushMode::Colour, {1, 1, 1, 1});
        for (int y = 0; y < 6; ++y)
            for (int x = 0; x < 8; ++x)
                if (at(copy, x, y).a != 0) return horizontal ? x : y;
        return -1;
    };
    for (const Case& c : columns) {
        SCOPED_TRACE(testing::Message() << "column position " << c.position);
        EXPECT_EQ(painted({c.position, 3.0f}, true), c.expected);
    }
    for (const Case& c : rows) {
        SCOPED_TRACE(testing::Message() << "row position " << c.position);
        EXPECT_EQ(painted({4.0f, c.position}, false), c.expected);
    }
}

TEST(BrushFootprint, NeverPaintsTheLeftColumnOrTheBottomRow) {
    lq::Texture2D copy(8, 6);
    // Centred on (4, 3), the brush reaches from -11 to 18 across and from -12 to 17 up, so it
    // overlaps the whole copy. Column 0 and row 0 stay empty only because a position of exactly 0
    // is not inside.
    BrushFootprint footprint(texture(30, 30, [](int, int) { return Rgba{0, 0, 0, 255}; }));
    footprint.paint(copy, {}, {4.0f, 3.0f}, BrushMode::Colour, {1, 0, 0, 1});
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 8; ++x) EXPECT_EQ(at(copy, x, y).a, x == 0 || y == 0 ? 0 : 255) << x << "," << y;
}

// Every mode, at whole, fractional and edge positions, with a source of the copy's size and
// one of another size (read through its wrap mode): byte for byte what the literal loop does.
// Round, with rows from a few pixels to well over eight wide (the vector loop's width).
lq::Texture2D roundBrush() {
    return texture(21, 13, [](int x, int y) {
        // An ellipse about (10, 6): the middle row is opaque across all 21 columns, the top row
        // across 9. Outside it alpha is 40, not 0, so that partly transparent pixels are tested as
        // well.
        const float dx = (x - 10) / 10.5f, dy = (y - 6) / 6.5f;
        return Rgba{0, 0, 0, dx * dx + dy * dy < 1.0f ? std::uint8_t{255} : std::uint8_t{40}};
    });
}

TEST(BrushFootprint, MatchesThePixelByPixelRule) {
    for (const lq::Texture2D& brush : {holedBrush(), roundBrush()}) {
        const lq::Texture2D design = texture(24, 20, test::patternPixel);
        // Smaller than the 24 x 20 copy, so reads past column or row 9 depend on the wrap mode.
        // Every third diagonal is transparent, which separates Glitter from Pattern.
        lq::Texture2D glitter = texture(10, 10, [](int x, int y) {
            return Rgba{200, static_cast<std::uint8_t>(x * 20), static_cast<std::uint8_t>(y * 20),
                        static_cast<std::uint8_t>((x + y) % 3 ? 255 : 0)};
        });
        glitter.setWrapMode(lq::TextureWrapMode::Repeat);
        const lq::Vec2 positions[] = {{-3.0f, 4.0f},  {0.0f, 0.0f},   {3.7f, 2.25f},
                                      {10.5f, 9.5f},  {12.0f, 12.0f}, {20.9f, 17.1f},
                                      {24.0f, 20.0f}, {27.5f, 1.0f},  {6.0f, -2.5f}};
        const struct {
            const char* name;
            BrushMode mode;
        } modes[] = {{"reveal", BrushMode::Reveal},
                     {"glitter", BrushMode::Glitter},
                     {"pattern", BrushMode::Pattern},
                     {"colour", BrushMode::Colour}};
        // The cast gives both list elements the same pointer type, without which the list's type
        // cannot be deduced.
        for (const lq::Texture2D* source : {&design, static_cast<const lq::Texture2D*>(&glitter)}) {
            for (const auto& m : modes) {
                SCOPED_TRACE(testing::Message() << m.name << (source == &glitter ? " from another size" : "")
                                                << ", brush " << brush.width() << " wide");
                // Alpha is 90 where x * y divides by 4 and 0 elsewhere, so Reveal meets both
                // pixels it must keep and pixels it may fill.
                lq::Texture2D fast = texture(24, 20, [](int x, int y) {
                    return Rgba{1, 2, 3, static_cast<std::uint8_t>((x * y) % 4 ? 0 : 90)};
                });
                lq::Texture2D literal = fast;
                BrushFootprint footprint(brush);
                for (const lq::Vec2 p : positions) {
                    SCOPED_TRACE(testing::Message() << "at " << p.x << ", " << p.y);
                    const StepResult r = footprint.paint(fast, *source, p, m.mode, {0.2f, 0.4f, 0.6f, 0.8f});
                    EXPECT_EQ(r.revealed,
                              literalStep(literal, *source, brush, p, m.mode, {0.2f, 0.4f, 0.6f, 0.8f}));
                    // Stops at the first difference, because the later positions paint over the
                    // same two textures and would only repeat it.
                    ASSERT_EQ(bytes(fast), bytes(literal));
                }
            }
        }
    }
}

// Just above a whole number, adding the column index rounds the fraction away, so two
// footprint columns land on the same copy column and the last column shifts back by one.
TEST(BrushFootprint, FollowsFloatRoundingWhereColumnsCollide) {
    // Half the width is 48, so column i sits at i plus 2^-18. Column 63 keeps that fraction and
    // rounds up to 64. From 64 on, floats are 2^-17 apart and the tie falls to the whole number,
    // so column 64 also lands on 64 and column 95 stays on 95 rather than 96.
    const lq::Texture2D brush = texture(96, 1, [](int, int) { return Rgba{0, 0, 0, 255}; });
    // Red holds the column number, so a pixel copied from a neighbouring column changes the bytes.
    const lq::Texture2D source = texture(200, 3, [](int x, int) {
        return Rgba{static_cast<std::uint8_t>(x), 0, 0, 255};
    });
    lq::Texture2D fast(200, 3), literal(200, 3);
    BrushFootprint footprint(brush);
    const lq::Vec2 p{std::nextafter(48.0f, 100.0f), 1.0f};
    EXPECT_EQ(footprint.paint(fast, source, p, BrushMode::Reveal).revealed,
              literalStep(literal, source, brush, p, BrushMode::Reveal, {}));
    EXPECT_EQ(bytes(fast), bytes(literal));
    EXPECT_EQ(at(fast, 95, 1).a, 255);
    EXPECT_EQ(at(fast, 96, 1).a, 0);
}

TEST(BrushFootprint, RevealCountsEachPixelOnceAcrossOverlappingSteps) {
    // 1,000 visible pixels: a 40 x 25 block inside a transparent 50 x 30 picture.
    const lq::Texture2D design = texture(50, 30, [](int x, int y) {
        const bool inside = x >= 5 && x < 45 && y >= 3 && y < 28;
        return Rgba{static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 7,
                    inside ? std::uint8_t{200} : std::uint8_t{0}};
    });
    lq::Texture2D copy(50, 30);
    BrushFootprint footprint(texture(12, 12, [](int, int) { return Rgba{0, 0, 0, 255}; }));
    int revealed = 0;
    // Steps of 3.5 and 4 pixels are well under the 12-pixel brush, so neighbouring steps overlap
    // without gaps and many pixels are visited repeatedly.
    for (float x = 0.0f; x <= 50.0f; x += 3.5f)
        for (float y = 0.0f; y <= 30.0f; y += 4.0f)
            revealed += footprint.paint(copy, design, {x, y}, BrushMode::Reveal).revealed;
    int visible = 0;
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 50; ++x) {
            visible += at(copy, x, y).a != 0;
            if (at(copy, x, y).a != 0) {
                EXPECT_EQ(at(copy, x, y), at(design, x, y));
            }
        }
    EXPECT_EQ(revealed, visible);
    EXPECT_EQ(revealed, 1000);
    // Takes the rectangle left by the strokes above, so that the last check sees only what the
    // repeated step adds.
    copy.apply();
    copy.takePendingUpload();
    const StepResult again = footprint.paint(copy, design, {20.0f, 15.0f}, BrushMode::Reveal);
    EXPECT_EQ(again.revealed, 0);
    copy.apply();
    EXPECT_TRUE(isEmpty(copy.takePendingUpload())) << "repainting uploads nothing";
}

TEST(BrushFootprint, GlitterErasesWhereItIsTransparentAndPatternKeepsItsGaps) {
    const lq::Texture2D source = texture(10, 10, [](int x, int) {
        return Rgba{50, 60, 70, x < 5 ? std::uint8_t{0} : std::uint8_t{255}};
    });
    BrushFootprint footprint(texture(20, 20, [](int, int) { return Rgba{0, 0, 0, 255}; }));
    for (BrushMode mode : {BrushMode::Glitter, BrushMode::Pattern}) {
        lq::Texture2D copy(10, 10);
        footprint.paint(copy, {}, {5.0f, 5.0f}, BrushMode::Colour, {1, 0, 0, 1});
        footprint.paint(copy, source, {5.0f, 5.0f}, mode);
        // Glitter copies the transparent source pixel whole, colour included, over the red.
        // Pattern skips pixels of alpha 0 and leaves the red.
        const Rgba left = mode == BrushMode::Glitter ? Rgba{50, 60, 70, 0} : Rgba{255, 0, 0, 255};
        EXPECT_EQ(at(copy, 2, 2), left);
        EXPECT_EQ(at(copy, 7, 2), (Rgba{50, 60, 70, 255}));
    }
}

TEST(BrushFootprint, AStrokeUploadsOnlyTheRectangleItChanged) {
    lq::Texture2D copy(720, 1280);
    const lq::Texture2D design = texture(720, 1280, [](int, int) { return Rgba{10, 20, 30, 255}; });
    copy.apply();
    copy.takePendingUpload();
    BrushFootprint footprint(texture(16, 16, [](int, int) { return Rgba{0, 0, 0, 255}; }));
    for (float x = 100.0f; x <= 140.0f; x += 10.0f)
        footprint.paint(copy, design, {x, 300.0f}, BrushMode::Reveal);
    copy.apply();
    const lq::RectI upload = copy.takePendingUpload();
    // The first step covers columns 92 to 107 and the last 132 to 147, so the union is 56 wide.
    // Rows run from 292 to 307, which is 16.
    EXPECT_EQ(upload, (lq::RectI{92, 292, 56, 16}));
}

TEST(BrushFootprint, LeavesACopyWithoutAlphaAlone) {
    lq::log::Capture capture;
    lq::Texture2D copy(8, 8, lq::TextureFormat::RGB24);
    const std::vector<std::uint8_t> before = bytes(copy);
    BrushFootprint footprint(texture(3, 3, [](int, int) { return Rgba{0, 0, 0, 255}; }));
    EXPECT_EQ(footprint.paint(copy, {}, {4, 4}, BrushMode::Colour, {1, 1, 1, 1}).revealed, 0);
    // The bytes are the real check here, as Colour mode would report 0 revealed pixels in any
    // case.
    EXPECT_EQ(bytes(copy), before);
    EXPECT_TRUE(capture.contains("no alpha channel"));
}

TEST(BrushMapping, OneScaleOnBothAxes) {
    // 1.5 screen pixels a copy pixel (a 1080-pixel-wide phone), on both axes.
    const lq::Vec2 origin = copyOrigin({540.0f, 960.0f}, 200, 100, 1.5f);
    // The origin is the centre less half the scaled size: 540 - 100 * 1.5 = 390 and 960 - 50 * 1.5
    // = 885.
    EXPECT_EQ(origin.x, 390.0f);
    EXPECT_EQ(origin.y, 885.0f);
    // On a 1080 x 2160 screen the height's share would give 10 / 2160 * 1280, not 10 / 1.5.
    const lq::Vec2 p = toCopyPixels({405.0f, 910.0f}, {390.0f, 900.0f}, 1.5f);
    EXPECT_FLOAT_EQ(p.x, 10.0f);
    EXPECT_FLOAT_EQ(p.y, 10.0f / 1.5f);
}

// A copy pixel covers what a reference pixel covers as the camera shows it: on a tall phone the
// camera keeps the reference width, on a tablet the reference height, so the brush lands where
// the nail is drawn on every screen shape.
TEST(BrushMapping, FollowsTheCameraOnEveryScreenShape) {
    // The expected scale is the screen height over twice the orthographic size, divided by 100
    // copy pixels per unit: 2340 / 15.6 / 100 = 1.5.
    const struct {
        int width, height;
        float orthographicSize, expected;
    } cases[] = {
        {720, 1280, 6.4f, 1.0f},
        {1080, 2340, 7.8f, 1.5f},   // width kept: 7.2 units across
        {1536, 2048, 6.4f, 1.6f},   // height kept: 12.8 units up
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        lq::engine::Engine engine;
        lq::app::registerComponentTypes(engine.registry());
        // The function under test takes no arguments, so the engine, its drawing at this screen
        // size and the camera must all exist before it is called.
        lq::engine::installDrawing(engine, c.width, c.height);
        lq::GameObject::create("Camera").addComponent<lq::Camera>()->orthographicSize = c.orthographicSize;
        EXPECT_FLOAT_EQ(screenPixelsPerCopyPixel(), c.expected);
    }
}

}  // namespace
}  // namespace painting
