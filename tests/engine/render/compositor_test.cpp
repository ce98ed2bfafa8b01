/*
 * Checks the compositor, which draws a list of textured items into a frame buffer, by comparing
 * tiny frames with pictures written as letters. One picture() turns letters into a texture, the
 * other turns a frame back into letters. Blends that need rounding are compared by channel with a
 * tolerance instead. The later tests change a shared Scene step by step and compare a compositor
 * that redraws only parts with a new one that has to draw everything; the two must agree to the
 * bit.
 */
#include "engine/render/compositor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace lq {
namespace {

// Expected images are written as they look: top row first, one letter a pixel.
struct Swatch {
    char letter;
    std::uint8_t r, g, b;
};
// Channels are 0 or 255, which survive the trip through float colours exactly, so frames can be
// compared for equality.
constexpr Swatch kPalette[] = {
    {'.', 0, 0, 0}, {'R', 255, 0, 0}, {'G', 0, 255, 0}, {'B', 0, 0, 255}, {'W', 255, 255, 255}};

// '.' is opaque black, the colour of an empty frame, while ' ' is transparent: drawn over red, the
// first gives black and the second leaves red.
Color colorOf(char letter) {
    for (const Swatch& s : kPalette)
        if (s.letter == letter) return {s.r / 255.0f, s.g / 255.0f, s.b / 255.0f, 1};
    return {};  // any other letter: transparent
}

// A texture drawn as it looks (top row first); ' ' is transparent.
Texture2D picture(const std::vector<std::string>& rows) {
    // Needs at least one row, and rows no shorter than the first, whose length sets the width.
    const int h = static_cast<int>(rows.size()), w = static_cast<int>(rows[0].size());
    Texture2D t(w, h);
    // Texture rows count from the bottom, so the first string goes to the highest y: with two
    // rows, row 0 is written at y = 1.
    for (int row = 0; row < h; ++row)
        for (int x = 0; x < w; ++x) t.setPixel(x, h - 1 - row, colorOf(rows[row][x]));
    t.apply();
    return t;
}

// The buffer already starts with the top row, so nothing is flipped here. Pixels are 0xAARRGGBB.
// One that is not opaque, or whose colour is not in the palette, becomes '?' and shows its place
// in the failed comparison.
std::vector<std::string> picture(const FrameBuffer& frame) {
    std::vector<std::string> rows;
    const std::uint32_t* p = frame.pixels();
    for (int y = 0; y < frame.height(); ++y) {
        std::string row;
        for (int x = 0; x < frame.width(); ++x, ++p) {
            char letter = '?';
            for (const Swatch& s : kPalette)
                if (*p == (0xff000000u | s.r << 16 | s.g << 8 | s.b)) letter = s.letter;
            row += letter;
        }
        rows.push_back(row);
    }
    return rows;
}

// Draws the whole texture. The item keeps a pointer, so the texture must outlive it.
DrawItem sprite(Texture2D& t, Affine2D transform, FilterMode filter = FilterMode::Point) {
    DrawItem item;
    item.texture = &t;
    item.rect = {0, 0, t.width(), t.height()};
    item.transform = transform;
    item.filter = filter;
    return item;
}

// With {a, b, c, d, tx, ty} a point goes to x' = a*x + c*y + tx and y' = b*x + d*y + ty, y
// pointing up. The identity matrix here leaves a plain move.
Affine2D at(float x, float y) { return {1, 0, 0, 1, x, y}; }

TEST(Compositor, DrawsInOrderFromTheLowerLeftWithTextureRowsUpright) {
    Texture2D red = picture({"RR", "RR"});
    Texture2D upright = picture({"GB", "BG"});
    Compositor compositor(4, 3);
    // The second item covers the red pixel at (1, 1), which shows that later items lie on top.
    const DrawItem items[] = {sprite(red, at(0, 0)), sprite(upright, at(1, 1))};
    compositor.compose(items);
    EXPECT_EQ(picture(compositor.frame()), (std::vector<std::string>{
                                               ".GB.",
                                               "RBG.",
                                               "RR..",
                                           }));

    // Screen reads are bottom row first: the first pixel is the lower-left one.
    const std::vector<std::uint8_t> rgb = compositor.frame().readPixels(TextureFormat::RGB24);
    ASSERT_EQ(rgb.size(), 4u * 3 * 3);
    EXPECT_EQ(rgb[0], 255);
    // Row 2 of a frame 4 wide, column 1, 3 bytes a pixel, plus 1 for the green byte: index 28.
    EXPECT_EQ(rgb[(2 * 4 + 1) * 3 + 1], 255);  // (1, 2): green
    // The frame is 4 wide, so x = 3 is opaque black and x = 4 is outside. Pixels outside are
    // returned as four zeros, and the result keeps the size asked for.
    const std::vector<std::uint8_t> rgba = compositor.frame().readPixels({3, 2, 2, 1}, TextureFormat::RGBA32);
    EXPECT_EQ(rgba, (std::vector<std::uint8_t>{0, 0, 0, 255, 0, 0, 0, 0}));  // second pixel is off screen
}

TEST(Compositor, TransformsAndSourceRectangles) {
    Texture2D strip = picture({"RG"});
    struct Case {
        const char* name;
        Affine2D transform;
        RectI rect;
        std::vector<std::string> expected;
    };
    // Mirrored: x' = 2 - x puts R on [1, 2] and G on [0, 1], hence "GR". Quarter turn: x' = 1 - y
    // and y' = x put G above R. In the last two cases the corner of the source rectangle, not of
    // the texture, lands on the origin, and a width of 3 starting at texel 1 is cut to the one
    // texel that exists.
    const Case cases[] = {
        {"moved", at(2, 1), {0, 0, 2, 1}, {"..RG", "...."}},
        {"scaled twice", {2, 0, 0, 2, 0, 0}, {0, 0, 2, 1}, {"RRGG", "RRGG"}},
        {"mirrored", {-1, 0, 0, 1, 2, 0}, {0, 0, 2, 1}, {"....", "GR.."}},
        {"quarter turn", {0, 1, -1, 0, 1, 0}, {0, 0, 2, 1}, {"G...", "R..."}},
        {"right half only", at(0, 0), {1, 0, 1, 1}, {"....", "G..."}},
        {"rectangle cut to the texture", at(0, 0), {1, 0, 3, 1}, {"....", "G..."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Compositor compositor(4, 2);
        DrawItem item = sprite(strip, c.transform);
        item.rect = c.rect;
        compositor.compose({&item, 1});
        EXPECT_EQ(picture(compositor.frame()), c.expected);
    }
}

// 16.16 scale factors lose precision: it must not show far from the frame's origin.
TEST(Compositor, StretchedTexelCoversItsWholeAreaAnywhere) {
    Texture2D white = picture({"W"});
    Compositor compositor(720, 1280);
    // The same stretch twice: at the origin and close to the far corner, where an error in the
    // scale, multiplied by the distance, would be largest.
    const DrawItem items[] = {sprite(white, {100, 0, 0, 100, 0, 0}),
                              sprite(white, {100, 0, 0, 100, 600, 1150})};
    compositor.compose(items);
    for (const RectI area : {RectI{0, 0, 100, 100}, RectI{600, 1150, 100, 100}}) {
        const std::vector<std::uint8_t> rgb = compositor.frame().readPixels(area, TextureFormat::RGB24);
        // All 30000 bytes must be 255; a single missing edge row or column lowers the count.
        EXPECT_EQ(std::count(rgb.begin(), rgb.end(), 255), 100 * 100 * 3);
    }
}

TEST(Compositor, BilinearEdgesFadeOverHalfATexel) {
    Texture2D texel = picture({"W"});
    const DrawItem item = sprite(texel, {4, 0, 0, 4, 4, 0}, FilterMode::Bilinear);  // 4 pixels a texel
    Compositor compositor(12, 1);
    compositor.compose({&item, 1});
    std::vector<int> red;
    for (int x = 0; x < 12; ++x) red.push_back(compositor.frame().pixels()[x] >> 16 & 0xff);
    // Symmetric about the texel's centre (x = 6), reaching 2 pixels past the quad [4, 8].
    for (int x = 0; x < 12; ++x) EXPECT_EQ(red[x], red[11 - x]) << x;
    // Pixel centres lie at x + 0.5 and the fade runs from 2 to 6. Pixel 1 (centre 1.5) is outside
    // it, and by plain bilinear weights pixel 2 gets 0.5 / 4, pixel 4 gets 2.5 / 4 and pixel 5
    // gets 3.5 / 4.
    EXPECT_EQ(red[1], 0);
    EXPECT_GT(red[2], 0);
    EXPECT_LT(red[2], red[4]);
    EXPECT_LT(red[4], red[5]);
}

// One pixel through readPixels, so y counts from the bottom, unlike an index into pixels().
std::array<int, 3> rgbAt(const FrameBuffer& frame, int x, int y) {
    const std::vector<std::uint8_t> p = frame.readPixels({x, y, 1, 1}, TextureFormat::RGB24);
    return {p[0], p[1], p[2]};
}

// Allows a difference of 1 in each channel, because blending may round either way.
void expectNear(std::array<int, 3> got, std::array<int, 3> want) {
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(got[i], want[i], 1) << "channel " << i;
}

TEST(Compositor, TintAndAlphaBlendOverWhatIsBelow) {
    Texture2D blue = picture({"B"});
    struct Case {
        const char* name;
        Color texel, tint;
        std::array<int, 3> expected;
    };
    // Worked over blue (0, 0, 255): white at alpha 0.5 gives 127.5 in red and green, and blue
    // stays at 255. A red texel of alpha 128 / 255 gives red 128 and leaves 127 of the blue. The
    // tint multiplies first: 200 * 0.5 = 100.
    const Case cases[] = {
        {"opaque", {1, 1, 1, 1}, {1, 1, 1, 1}, {255, 255, 255}},
        {"coloured tint", {1, 1, 1, 1}, {1, 0, 0, 1}, {255, 0, 0}},
        {"tint multiplies", {200 / 255.f, 100 / 255.f, 50 / 255.f, 1}, {0.5f, 0.5f, 0.5f, 1}, {100, 50, 25}},
        {"half alpha tint", {1, 1, 1, 1}, {1, 1, 1, 0.5f}, {128, 128, 255}},
        {"half alpha texel", {1, 0, 0, 128 / 255.f}, {1, 1, 1, 1}, {128, 0, 127}},
        {"coloured and faded", {1, 1, 1, 1}, {1, 0, 0, 0.5f}, {128, 0, 127}},
        {"invisible", {1, 1, 1, 1}, {1, 1, 1, 0}, {0, 0, 255}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Texture2D texel(1, 1);
        texel.setPixel(0, 0, c.texel);
        texel.apply();
        DrawItem over = sprite(texel, at(0, 0));
        over.tint = c.tint;
        const DrawItem items[] = {sprite(blue, at(0, 0)), over};
        Compositor compositor(1, 1);
        compositor.compose(items);
        expectNear(rgbAt(compositor.frame(), 0, 0), c.expected);
        EXPECT_EQ(compositor.frame().pixels()[0] >> 24, 255u);  // the screen stays opaque
    }
}

TEST(Compositor, MasksAndClipsCutItems) {
    Texture2D red = picture({"RRRR", "RRRR"});
    Texture2D leftHalf = picture({"WW  ", "WW  "});
    Texture2D dot = picture({"W"});
    struct Case {
        const char* name;
        DrawMask mask;
        std::optional<RectI> clip;
        std::vector<std::string> expected;
    };
    // A mask has its own rectangle and transform on the screen, independent of the item's, and
    // outside it the item is not drawn at all, as the small mask shows. Clips are in screen pixels
    // from the lower left. In the last case the mask leaves x 0 to 1 and the clip x 1 to 3 of the
    // upper row, so one pixel remains.
    const Case cases[] = {
        {"mask", {&leftHalf, {0, 0, 4, 2}, at(0, 0)}, {}, {"RR..", "RR.."}},
        {"moved mask", {&leftHalf, {0, 0, 4, 2}, at(1, 0)}, {}, {".RR.", ".RR."}},
        {"small mask", {&dot, {0, 0, 1, 1}, at(3, 1)}, {}, {"...R", "...."}},
        {"clip", {}, RectI{1, 0, 2, 1}, {"....", ".RR."}},
        {"mask and clip", {&leftHalf, {0, 0, 4, 2}, at(0, 0)}, RectI{1, 1, 3, 1}, {".R..", "...."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DrawItem item = sprite(red, at(0, 0));
        item.mask = c.mask;
        item.clip = c.clip;
        Compositor compositor(4, 2);
        compositor.compose({&item, 1});
        EXPECT_EQ(picture(compositor.frame()), c.expected);
    }
}

TEST(Compositor, MaskAlphaCombinesWithTint) {
    Texture2D white = picture({"WW"});
    Texture2D mask(2, 1);
    mask.setPixel(0, 0, {1, 1, 1, 1});
    mask.setPixel(1, 0, {1, 1, 1, 0.5f});
    mask.apply();
    DrawItem item = sprite(white, at(0, 0));
    item.mask = {&mask, {0, 0, 2, 1}, at(0, 0)};
    item.tint = {0, 1, 0, 0.5f};
    Compositor compositor(2, 1);
    compositor.compose({&item, 1});
    // Alphas multiply: 0.5 * 1 of 255 is about 128 under the opaque half of the mask, and 0.5 *
    // 0.5 of 255 about 64 under the other.
    expectNear(rgbAt(compositor.frame(), 0, 0), {0, 128, 0});
    expectNear(rgbAt(compositor.frame(), 1, 0), {0, 64, 0});
}

TEST(Compositor, UndrawableItemsDrawNothing) {
    Texture2D red = picture({"R"});
    Texture2D none;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* name;
        Texture2D* texture;
        RectI rect;
        Affine2D transform;
    };
    // Each of these must leave the frame black. A flattened transform has no inverse to find
    // texels with. A scale of 1e-7 inverts to ten million texels a pixel, far beyond the 32767
    // that signed 16.16 can hold.
    const Case cases[] = {
        {"no texture", nullptr, {0, 0, 1, 1}, at(0, 0)},
        {"empty texture", &none, {0, 0, 1, 1}, at(0, 0)},
        {"empty rectangle", &red, {0, 0, 0, 1}, at(0, 0)},
        {"rectangle off the texture", &red, {3, 3, 1, 1}, at(0, 0)},
        {"flattened", &red, {0, 0, 1, 1}, {0, 0, 0, 1, 0, 0}},
        {"not a number", &red, {0, 0, 1, 1}, {1, 0, 0, 1, nan, 0}},
        {"beyond fixed point", &red, {0, 0, 1, 1}, {1e-7f, 0, 0, 1e-7f, 0, 0}},
        {"far away", &red, {0, 0, 1, 1}, at(1e30f, -1e30f)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DrawItem item;
        item.texture = c.texture;
        item.rect = c.rect;
        item.transform = c.transform;
        Compositor compositor(2, 2);
        compositor.compose({&item, 1});
        EXPECT_EQ(picture(compositor.frame()), (std::vector<std::string>{"..", ".."}));
    }
}

TEST(Compositor, TextureChangesShowAfterApply) {
    Texture2D canvas = picture({"RRR", "RRR"});
    Compositor compositor(3, 2);
    const DrawItem item = sprite(canvas, at(0, 0));
    compositor.compose({&item, 1});

    // setPixel alone must not reach the screen: the compositor goes on drawing its earlier copy
    // until apply.
    canvas.setPixel(1, 1, colorOf('G'));
    compositor.compose({&item, 1});
    EXPECT_EQ(picture(compositor.frame()), (std::vector<std::string>{"RRR", "RRR"}));  // not applied yet

    canvas.apply();
    compositor.compose({&item, 1});
    EXPECT_EQ(picture(compositor.frame()), (std::vector<std::string>{"RGR", "RRR"}));
    // Texel (1, 1) is in the upper row of two, which is row 0 of the buffer, hence bounds of 1, 0,
    // 1, 1.
    EXPECT_EQ(compositor.lastStats().pixelsRedrawn, 1);  // just the uploaded pixel
    const RectI bounds = compositor.lastStats().redrawnBounds;  // rows top-down, as the buffer's
    EXPECT_EQ((std::vector<int>{bounds.x, bounds.y, bounds.width, bounds.height}), (std::vector<int>{1, 0, 1, 1}));
}

// A compositor drawing from another's copies takes the texture's pending change: the owner
// must still show it in its next frame, though the copy is current by then.
TEST(Compositor, ChangesTakenByACompositorSharingTheCopiesShowInBoth) {
    Texture2D canvas = picture({"RRR", "RRR"});
    Compositor owner(3, 2);
    // Draws from the owner's copies of the textures. The owner is declared first and therefore
    // destroyed last.
    Compositor sharing(3, 2, owner);
    const DrawItem item = sprite(canvas, at(0, 0));
    owner.compose({&item, 1});

    canvas.setPixel(1, 1, colorOf('G'));
    canvas.apply();
    sharing.compose({&item, 1});
    EXPECT_EQ(picture(sharing.frame()), (std::vector<std::string>{"RGR", "RRR"}));
    // The copy already holds the green pixel, so the owner has to notice the change by other means
    // than a pending upload.
    owner.compose({&item, 1});
    EXPECT_EQ(picture(owner.frame()), (std::vector<std::string>{"RGR", "RRR"}));

    canvas.setPixel(0, 0, colorOf('B'));
    canvas.apply();
    // Now the other way round: the owner takes the change first, and the sharing one must still
    // show it.
    owner.compose({&item, 1});
    sharing.compose({&item, 1});
    EXPECT_EQ(picture(sharing.frame()), (std::vector<std::string>{"RGR", "BRR"}));
}

// ---- Partial redraws give the pixels of a full one ----------------------------------------

struct Scene {
    // The items point at these textures, so a Scene must stay where it was built: the items of a
    // copy would still point into the original.
    Texture2D background{64, 48}, ball{12, 12}, card{20, 14}, mask{20, 14};
    std::vector<DrawItem> items;

    Scene() {
        paint(background, [](int x, int y) { return Color{x / 63.0f, y / 47.0f, 0.5f, 1}; });
        paint(ball, [](int x, int y) {
            // The centre of a 12 x 12 texture is at 5.5. The ball is solid within 5 texels, has a
            // rim of alpha 0.4 up to 6, and is transparent in the corners, so partial redraws have
            // to blend again with what lies below.
            const float d = std::hypot(x - 5.5f, y - 5.5f);
            return Color{1, 0.8f, 0.2f, d < 5 ? 1.0f : (d < 6 ? 0.4f : 0.0f)};
        });
        paint(card, [](int x, int y) { return Color{0.1f, x / 19.0f, y / 13.0f, 0.8f}; });
        paint(mask, [](int x, int) { return Color{1, 1, 1, x < 12 ? 1.0f : 0.3f}; });
        // Listed back to front. The changes below address these items by index, so a new one in
        // the middle would shift what they act on.
        items = {
            sprite(background, at(0, 0)),
            sprite(card, at(10, 8), FilterMode::Bilinear),
            sprite(ball, at(30, 20)),
            sprite(card, Affine2D::trs({40, 10}, 30, {1, 1}), FilterMode::Bilinear),
            sprite(ball, at(5, 30), FilterMode::Bilinear),
        };
        // Placed exactly over the first card, until a later change moves the mask without the
        // card.
        items[1].mask = {&mask, {0, 0, 20, 14}, at(10, 8)};
        items[3].tint = {0.6f, 1, 0.3f, 0.9f};
    }
    template <class F>
    static void paint(Texture2D& t, F color) {
        for (int y = 0; y < t.height(); ++y)
            for (int x = 0; x < t.width(); ++x) t.setPixel(x, y, color(x, y));
        t.apply();
    }
};

// A copy, so it can be compared after the compositor has drawn again.
std::vector<std::uint32_t> pixels(const FrameBuffer& frame) {
    return {frame.pixels(), frame.pixels() + frame.width() * frame.height()};
}

// Changes to the scene, each with whether it should redraw well under a tenth of the screen.
struct SceneChange {
    const char* name;
    bool small;
    void (*change)(Scene&);
};

// The changes add up: each acts on the scene as the ones before left it. After "order swaps", for
// example, index 2 holds the bilinear ball, and that is the item removed next.
std::vector<SceneChange> sceneChanges() {
    return {
        {"nothing", true, [](Scene&) {}},
        {"ball moves a whole pixel", true, [](Scene& s) { s.items[2].transform.tx += 1; }},
        {"ball moves a fraction", true, [](Scene& s) { s.items[4].transform.tx += 0.37f; }},
        {"card turns", false,
         [](Scene& s) {
             s.items[3].transform = Affine2D::trs({40, 10}, 41, {1, 1});
         }},
        {"tint changes", false, [](Scene& s) { s.items[3].tint.a = 0.5f; }},
        {"paint on the card", true,
         [](Scene& s) {
             s.card.setPixel(3, 4, {1, 0, 0, 1});
             s.card.apply();
         }},
        {"paint on the background", true,
         [](Scene& s) {
             s.background.setPixels(20, 20, 2, 2, std::vector<Color>(4, Color{1, 1, 1, 1}));
             s.background.apply();
         }},
        {"mask moves", true, [](Scene& s) { s.items[1].mask.transform.tx += 2; }},
        {"mask painted", true,
         [](Scene& s) {
             s.mask.setPixel(0, 0, {1, 1, 1, 0});
             s.mask.apply();
         }},
        {"clip set", true,
         [](Scene& s) {
             s.items[2].clip = RectI{30, 20, 6, 6};
         }},
        {"order swaps", false, [](Scene& s) { std::swap(s.items[2], s.items[4]); }},
        {"item removed", false, [](Scene& s) { s.items.erase(s.items.begin() + 2); }},
        {"item inserted", false,
         [](Scene& s) { s.items.insert(s.items.begin() + 1, sprite(s.ball, at(50, 35))); }},
    };
}

TEST(Compositor, PartialRedrawsMatchFullRedraws) {
    Scene scene;
    Compositor incremental(64, 48);
    incremental.compose(scene.items);
    for (const SceneChange& step : sceneChanges()) {
        SCOPED_TRACE(step.name);
        step.change(scene);
        incremental.compose(scene.items);
        // A new compositor has no earlier frame to build on, so its picture is the reference for
        // the one that has been updating since the first list.
        Compositor fresh(64, 48);
        fresh.compose(scene.items);
        EXPECT_EQ(pixels(incremental.frame()), pixels(fresh.frame()));
        // None of the steps may fall back to redrawing all 3072 pixels. The small ones must stay
        // below 307, which catches a redraw that is correct but too large.
        EXPECT_LT(incremental.lastStats().pixelsRedrawn, 64 * 48);
        if (step.small) {
            EXPECT_LT(incremental.lastStats().pixelsRedrawn, 64 * 48 / 10);
        }
    }
}

// Lists recorded without drawing, then one flush: the frame is the last list's, however many
// changes (moves, uploads, removals) piled up in between, and nothing is drawn before it.
TEST(Compositor, RecordedListsFlushToTheLastOnesPixels) {
    // From a flush after each record to a single one at the end: 100 is more than there are
    // changes.
    for (const std::size_t every : {std::size_t{1}, std::size_t{2}, std::size_t{5}, std::size_t{100}}) {
        SCOPED_TRACE("a flush every " + std::to_string(every) + " records");
        Scene scene;
        Compositor lazy(64, 48);
        lazy.compose(scene.items);
        const std::vector<SceneChange> changes = sceneChanges();
        for (std::size_t i = 0; i < changes.size(); ++i) {
            SCOPED_TRACE(changes[i].name);
            // Taken before the record, to prove below that recording leaves the visible frame
            // alone.
            const std::vector<std::uint32_t> shown = pixels(lazy.frame());
            changes[i].change(scene);
            lazy.record(scene.items);
            EXPECT_TRUE(lazy.pending());
            EXPECT_EQ(pixels(lazy.frame()), shown);
            // Goes on recording unless a flush is due. The last change always flushes, so with 5
            // the flushes come after changes 5, 10 and the final one.
            if ((i + 1) % every != 0 && i + 1 != changes.size()) continue;
            lazy.flush();
            EXPECT_FALSE(lazy.pending());
            Compositor fresh(64, 48);
            fresh.compose(scene.items);
            EXPECT_EQ(pixels(lazy.frame()), pixels(fresh.frame()));
        }
    }
}

// Keyed items are matched by key: a change in front of the list redraws only its own area.
TEST(Compositor, KeyedItemsRedrawOnlyWhatMoved) {
    Scene scene;
    // Distinct keys from 100 up; the ball added below takes 7, which none of them has.
    for (std::size_t i = 0; i < scene.items.size(); ++i) scene.items[i].key = 100 + i;
    struct Step {
        const char* name;
        std::int64_t mostPixels;  // what the redraw may cost at most
        void (*change)(Scene&);
    };
    // These steps add up as well. The limits are the area of the item concerned, such as 20 * 14
    // for the removed card. Where the limit is the whole frame, only the pixels matter: a
    // duplicate key may cost a larger redraw but must not give a wrong picture.
    const Step steps[] = {
        {"card removed", 20 * 14, [](Scene& s) { s.items.erase(s.items.begin() + 1); }},
        {"ball added in front", 12 * 12,
         [](Scene& s) {
             DrawItem ball = sprite(s.ball, at(50, 2));
             ball.key = 7;
             s.items.insert(s.items.begin() + 1, ball);
         }},
        {"last ball moved to the front", 13 * 13,  // bilinear: half a texel more all round
         [](Scene& s) { std::rotate(s.items.begin() + 1, s.items.end() - 1, s.items.end()); }},
        {"overlapping items restacked", 64 * 48, [](Scene& s) { std::swap(s.items[2], s.items[3]); }},
        {"same key twice", 64 * 48, [](Scene& s) { s.items[1].key = s.items[2].key; }},
    };
    Compositor incremental(64, 48);
    incremental.compose(scene.items);
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.change(scene);
        incremental.compose(scene.items);
        Compositor fresh(64, 48);
        fresh.compose(scene.items);
        EXPECT_EQ(pixels(incremental.frame()), pixels(fresh.frame()));
        EXPECT_LE(incremental.lastStats().pixelsRedrawn, step.mostPixels);
    }
}

TEST(Compositor, InvalidateAndResizeRedrawEverything) {
    Texture2D red = picture({"R"});
    const DrawItem item = sprite(red, at(0, 0));
    Compositor compositor(3, 2);
    compositor.compose({&item, 1});
    compositor.compose({&item, 1});
    // An unchanged list costs nothing: no pixels, and empty bounds.
    EXPECT_EQ(compositor.lastStats().pixelsRedrawn, 0);
    EXPECT_EQ(compositor.lastStats().redrawnBounds.width, 0);
    // Discards what is known about the last frame, so the same list now redraws all 3 * 2 pixels.
    compositor.invalidate();
    compositor.compose({&item, 1});
    EXPECT_EQ(compositor.lastStats().pixelsRedrawn, 6);
    const RectI bounds = compositor.lastStats().redrawnBounds;
    EXPECT_EQ((std::vector<int>{bounds.x, bounds.y, bounds.width, bounds.height}), (std::vector<int>{0, 0, 3, 2}));
    // The old pixels do not fit the new size. The item must appear again at the lower left
    // although it has not changed.
    compositor.resize(2, 2);
    compositor.compose({&item, 1});
    EXPECT_EQ(picture(compositor.frame()), (std::vector<std::string>{"..", "R."}));
}

}  // namespace
}  // namespace lq
