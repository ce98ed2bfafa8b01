/*
 * Pins down how Texture2D stores, converts and publishes pixels. Colours go in as floats, are kept
 * as four bytes a pixel with the bottom row first, and come back as byte / 255. Writes gather in a
 * changed rectangle that apply() publishes and takePendingUpload() hands out once, so tests that
 * look at uploads first take the one covering new storage. Refused sizes and colour counts are
 * checked through captured log lines.
 */
#include "platform/texture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/log.h"
#include "platform/rect.h"

namespace lq {
namespace {

// Exact comparison is fine here because equal bytes convert to identical floats.
bool sameColor(Color a, Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

// A texture whose pixel (x, y) has red x/255 and green y/255, so reads show where they came from.
Texture2D coordinateTexture(int width, int height) {
    // The default format rounds x / 255 back to byte x, so raw bytes show coordinates as well.
    // Sides must stay within 256 for the coordinates to be distinct.
    Texture2D t(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) t.setPixel(x, y, {x / 255.0f, y / 255.0f, 0, 1});
    return t;
}

TEST(Texture, EveryByteReadsExactlyAndWritesBack) {
    // Pixel v holds the value v in all four channels, which covers each possible byte in one row.
    Texture2D t(256, 1);
    for (int v = 0; v < 256; ++v) {
        std::uint8_t* p = t.rgba8() + v * 4;
        p[0] = p[1] = p[2] = p[3] = static_cast<std::uint8_t>(v);
    }
    for (int v = 0; v < 256; ++v) {
        const Color c = t.getPixel(v, 0);
        // Deliberately an exact float match: setPixel must then turn the same float back into v,
        // with no drift over repeated reads and writes.
        ASSERT_EQ(c.a, v / 255.0f);
        t.setPixel(v, 0, c);
        ASSERT_EQ(t.rgba8()[v * 4 + 3], v);
    }
    EXPECT_EQ(t.getPixel(255, 0).a, 1.0f);
    EXPECT_EQ(t.getPixel(0, 0).a, 0.0f);
}

TEST(Texture, FloatsAreClampedAndRounded) {
    struct Case {
        float in;
        std::uint8_t byte;
    };
    // Input is clamped to 0..1, scaled by 255 and rounded to nearest: 0.5 gives 127.5 and becomes
    // 128, while 0.4 / 255 falls to 0 and 0.6 / 255 rises to 1. NaN has no place in the range and
    // must end as 0.
    const Case cases[] = {{-1.0f, 0},
                          {0.0f, 0},
                          {0.4f / 255, 0},
                          {0.6f / 255, 1},
                          {0.5f, 128},
                          {1.0f, 255},
                          {7.0f, 255},
                          {std::numeric_limits<float>::quiet_NaN(), 0},
                          {std::numeric_limits<float>::infinity(), 255}};
    Texture2D t(1, 1);
    for (const Case& c : cases) {
        t.setPixel(0, 0, {c.in, c.in, c.in, c.in});
        EXPECT_EQ(t.rgba8()[0], c.byte) << c.in;
        EXPECT_EQ(t.rgba8()[3], c.byte) << c.in;
    }
}

TEST(Texture, Rgb24KeepsAlphaOpaque) {
    Texture2D t(2, 1, TextureFormat::RGB24);
    EXPECT_EQ(t.getPixel(1, 0).a, 1.0f);
    // Both the single-pixel write and the array write ask for alpha 0, yet reads must still give
    // 1.
    t.setPixel(0, 0, {0.2f, 0.4f, 0.6f, 0.0f});
    t.setPixels(std::vector<Color>(2, Color{1, 1, 1, 0}));
    EXPECT_EQ(t.getPixel(0, 0).a, 1.0f);
    EXPECT_EQ(t.getPixel(1, 0).a, 1.0f);
}

TEST(Texture, WholeArraysAreBottomRowFirst) {
    Texture2D t = coordinateTexture(3, 2);
    const std::vector<Color> all = t.getPixels();
    ASSERT_EQ(all.size(), 6u);
    EXPECT_TRUE(sameColor(all[1], t.getPixel(1, 0)));  // index y * width + x, y = 0 at the bottom
    EXPECT_TRUE(sameColor(all[4], t.getPixel(1, 1)));
    // Pixel (2, 1) starts at byte (1 * 3 + 2) * 4 = 20, with red 2 from x and green 1 from y.
    EXPECT_EQ(t.rgba8()[(1 * 3 + 2) * 4 + 0], 2);  // raw rows in the same order
    EXPECT_EQ(t.rgba8()[(1 * 3 + 2) * 4 + 1], 1);

    Texture2D copy(3, 2);
    copy.setPixels(all);
    EXPECT_EQ(copy.getPixels().size(), 6u);
    for (int i = 0; i < 6; ++i) EXPECT_TRUE(sameColor(copy.getPixels()[i], all[i]));
}

TEST(Texture, ReadsOutsideFollowTheWrapMode) {
    Texture2D t = coordinateTexture(4, 3);
    struct Case {
        TextureWrapMode mode;
        int x, y, expectX, expectY;
    };
    // The texture is 4 by 3. Clamp moves (9, 7) to the last column and row, (3, 2). Repeat takes
    // remainders, 9 mod 4 = 1 and 7 mod 3 = 1, and a negative coordinate counts back from the far
    // edge, so -1 becomes 3 across and 2 up.
    const Case cases[] = {
        {TextureWrapMode::Clamp, -2, 1, 0, 1},
        {TextureWrapMode::Clamp, 9, 7, 3, 2},
        {TextureWrapMode::Repeat, -1, -1, 3, 2},
        {TextureWrapMode::Repeat, 9, 7, 1, 1},
    };
    for (const Case& c : cases) {
        t.setWrapMode(c.mode);
        EXPECT_TRUE(sameColor(t.getPixel(c.x, c.y), t.getPixel(c.expectX, c.expectY))) << c.x << "," << c.y;
    }
    // With no pixels there is nothing to wrap onto, so the read gives a default Color.
    EXPECT_TRUE(sameColor(Texture2D().getPixel(0, 0), Color{}));
}

TEST(Texture, BlocksAtTheEdges) {
    struct Case {
        const char* name;
        RectI block;
        RectI written;  // the part inside the texture
    };
    // Blocks are x, y, width, height. The one at (3, 2) spans 3 by 3, but only pixel (3, 2) lies
    // inside a 4 by 3 texture, and the one at (-1, -1) touches only (0, 0).
    const Case cases[] = {
        {"inside", {1, 1, 2, 2}, {1, 1, 2, 2}},
        {"over the top right corner", {3, 2, 3, 3}, {3, 2, 1, 1}},
        {"over the bottom left corner", {-1, -1, 2, 2}, {0, 0, 1, 1}},
        {"outside", {5, 0, 2, 2}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Texture2D t(4, 3);
        // Discards the full upload of the new storage, which would otherwise swallow the block's
        // rectangle in the check below.
        t.takePendingUpload();
        const std::vector<Color> colors(c.block.width * c.block.height, Color{1, 0, 0, 1});
        t.setPixels(c.block.x, c.block.y, c.block.width, c.block.height, colors);
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 4; ++x) {
                const bool inBlock = !isEmpty(intersect(c.written, {x, y, 1, 1}));
                EXPECT_EQ(t.getPixel(x, y).r, inBlock ? 1.0f : 0.0f) << x << "," << y;
            }
        t.apply();
        EXPECT_EQ(t.takePendingUpload(), c.written);

        // The same block reads back whole, bottom row first; outside cells as the wrap mode says.
        const std::vector<Color> back = t.getPixels(c.block.x, c.block.y, c.block.width, c.block.height);
        ASSERT_EQ(back.size(), colors.size());
        for (int i = 0; i < static_cast<int>(back.size()); ++i) {
            // Turns the index back into texture coordinates. For the bottom left block, index 3 is
            // x = -1 + 3 % 2 = 0 and y = -1 + 3 / 2 = 0, its only cell inside.
            const int x = c.block.x + i % c.block.width, y = c.block.y + i / c.block.width;
            EXPECT_TRUE(sameColor(back[i], t.getPixel(x, y))) << x << "," << y;
        }
    }
}

TEST(Texture, UploadPublishesTheUnionOfChanges) {
    Texture2D t(16, 16);
    EXPECT_EQ(t.takePendingUpload(), (RectI{0, 0, 16, 16}));  // new storage: everything
    const std::uint64_t created = t.revision();

    t.apply();  // nothing changed
    EXPECT_EQ(t.revision(), created);
    EXPECT_TRUE(isEmpty(t.takePendingUpload()));

    t.setPixel(2, 3, {1, 1, 1, 1});
    t.setPixels(5, 5, 2, 2, std::vector<Color>(4));
    // After a write through the raw pointer, markDirty names the changed pixel, here (1, 10).
    t.rgba8()[(10 * 16 + 1) * 4] = 255;
    t.markDirty({1, 10, 1, 1});
    EXPECT_TRUE(isEmpty(t.takePendingUpload()));  // not published before apply
    t.apply();
    t.markDirty({14, 14, 9, 9});  // clipped to the texture
    t.apply();
    // Two applies had changes to publish, so the revision rose twice; the earlier apply without
    // changes left it alone.
    EXPECT_EQ(t.revision(), created + 2);
    // Changes from both applies add up until taken. The left edge 1 comes from the raw write, the
    // bottom 3 from setPixel, and the clipped corner block reaches 16 both ways, giving 16 - 1 =
    // 15 by 16 - 3 = 13.
    EXPECT_EQ(t.takePendingUpload(), (RectI{1, 3, 15, 13}));
    EXPECT_TRUE(isEmpty(t.takePendingUpload()));
}

TEST(Texture, BadSizesAreRefusedWithOneLine) {
    log::Capture capture;
    struct Case {
        int width, height;
        bool logs;
    };
    // A zero side is a valid way to get an empty texture and stays silent. Negative and oversized
    // sides also give an empty one, but log.
    const Case cases[] = {{0, 5, false}, {-1, 4, true}, {Texture2D::kMaxSize + 1, 1, true}};
    for (const Case& c : cases) {
        capture.clear();
        Texture2D t(c.width, c.height);
        EXPECT_TRUE(t.empty());
        EXPECT_EQ(t.getPixels().size(), 0u);
        EXPECT_EQ(capture.lines().size(), c.logs ? 1u : 0u) << c.width << "x" << c.height;
    }
    capture.clear();
    // A block read has the same size limit, even on a valid texture.
    EXPECT_TRUE(Texture2D(2, 2).getPixels(0, 0, 1, Texture2D::kMaxSize + 1).empty());
    EXPECT_EQ(capture.lines().size(), 1u);
}

TEST(Texture, WrongColourCountChangesNothing) {
    log::Capture capture;
    Texture2D t(2, 2);
    t.takePendingUpload();
    // Three colours for four pixels, then four colours for two. Too few and too many are both
    // refused whole, leaving no pixel written and nothing to upload.
    t.setPixels(std::vector<Color>(3, Color{1, 1, 1, 1}));
    t.setPixels(0, 0, 2, 1, std::vector<Color>(4, Color{1, 1, 1, 1}));
    EXPECT_EQ(capture.lines().size(), 2u);
    EXPECT_TRUE(capture.contains("setPixels"));
    t.apply();
    EXPECT_TRUE(isEmpty(t.takePendingUpload()));
    EXPECT_EQ(t.getPixel(0, 0).a, 0.0f);
}

TEST(Texture, CopiesAreNewStorageAndMovesLeaveEmpty) {
    Texture2D t = coordinateTexture(3, 3);
    // A copy has its own id and a full pending upload, whereas a move carries the id along with
    // the storage.
    Texture2D copy = t;
    EXPECT_NE(copy.id(), t.id());
    EXPECT_EQ(copy.takePendingUpload(), (RectI{0, 0, 3, 3}));
    EXPECT_TRUE(sameColor(copy.getPixel(2, 1), t.getPixel(2, 1)));

    const std::uint64_t id = t.id();
    Texture2D moved = std::move(t);
    EXPECT_EQ(moved.id(), id);
    EXPECT_TRUE(t.empty());  // NOLINT(bugprone-use-after-move): the contract says so

    Texture2D recreated = moved;
    const std::uint64_t before = recreated.id();
    // Creating again replaces the storage, so the id changes although the object is the same.
    recreated.create(2, 2);
    EXPECT_NE(recreated.id(), before);
}

}  // namespace
}  // namespace lq
