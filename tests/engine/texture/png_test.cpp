/*
 * Covers writing textures to PNG and reading them back, in memory, through files and on a second
 * thread. Most tests encode a generated pattern and compare raw bytes after decoding, while the
 * row order is checked against libpng directly so that two matching mistakes in the encoder and
 * decoder cannot hide each other. Failures are expected to yield an empty result and a single log
 * line, which log::Capture counts.
 */
#include <gtest/gtest.h>
#include <png.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/log.h"
#include "platform/texture.h"

namespace lq {
namespace {

// Every channel varies, including colour under alpha 0, which must survive the round trip.
Texture2D patterned(int width, int height, TextureFormat format) {
    // Bytes wrap at 256, so pixel 37 gets red 259 - 256 = 3. Pixel 0 has alpha 0 over the colour
    // (0, 5, 255), which is the hidden colour case. For RGB24 the alpha byte is left as the
    // texture set it, though the pointer still moves four bytes a pixel.
    Texture2D t(width, height, format);
    std::uint8_t* p = t.rgba8();
    for (int i = 0; i < width * height; ++i, p += 4) {
        p[0] = static_cast<std::uint8_t>(i * 7);
        p[1] = static_cast<std::uint8_t>(i * 13 + 5);
        p[2] = static_cast<std::uint8_t>(255 - i);
        if (format == TextureFormat::RGBA32) p[3] = static_cast<std::uint8_t>(i * 29);
    }
    return t;
}

// Both formats store four bytes a pixel, so the same length fits RGB24 too.
std::vector<std::uint8_t> bytesOf(const Texture2D& t) {
    return {t.rgba8(), t.rgba8() + static_cast<std::size_t>(t.width()) * t.height() * 4};
}

// The file's pixels as libpng reads them: top row first, RGBA.
std::vector<std::uint8_t> decodeTopDown(const std::vector<std::uint8_t>& png, int& width, int& height) {
    png_image image{};
    // libpng's simplified reader needs a zeroed struct with the version set before the first call.
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, png.data(), png.size())) return {};
    // The format must be chosen between the two read calls: it makes libpng convert to 8-bit RGBA,
    // and PNG_IMAGE_SIZE computes the buffer size from it.
    image.format = PNG_FORMAT_RGBA;
    std::vector<std::uint8_t> out(PNG_IMAGE_SIZE(image));
    // A row stride of 0 means tightly packed rows, top first. On failure the result is empty and
    // width and height keep the caller's values.
    if (!png_image_finish_read(&image, nullptr, out.data(), 0, nullptr)) return {};
    width = static_cast<int>(image.width);
    height = static_cast<int>(image.height);
    return out;
}

TEST(Png, RoundTripIsPixelExact) {
    for (TextureFormat format : {TextureFormat::RGBA32, TextureFormat::RGB24}) {
        SCOPED_TRACE(format == TextureFormat::RGBA32 ? "RGBA32" : "RGB24");
        // Unequal odd sides reveal swapped dimensions or a wrong row length, and 703 pixels are
        // enough for the pattern bytes to wrap.
        const Texture2D original = patterned(37, 19, format);
        const std::vector<std::uint8_t> png = encodePng(original);
        ASSERT_FALSE(png.empty());
        const Texture2D back = decodePng(png);
        EXPECT_EQ(back.width(), 37);
        EXPECT_EQ(back.height(), 19);
        EXPECT_EQ(back.format(), format);
        EXPECT_EQ(bytesOf(back), bytesOf(original));
    }
}

TEST(Png, FilesHoldTheTopRowFirst) {
    Texture2D t(2, 3);
    t.setPixel(0, 0, {1, 0, 0, 1});  // bottom left
    int width = 0, height = 0;
    const std::vector<std::uint8_t> rows = decodeTopDown(encodePng(t), width, height);
    ASSERT_EQ(rows.size(), 2u * 3 * 4);
    EXPECT_EQ(rows[(2 * 2 + 0) * 4 + 0], 255);  // last row of the file, first pixel
    EXPECT_EQ(rows[0], 0);

    // A top-down view (a frame buffer) is written as it is: its first row on top.
    const std::uint8_t topDown[] = {10, 20, 30, 40, 50, 60};  // two RGB8 rows of one pixel
    // The decoded texture counts y from the bottom, so the view's first row (10, 20, 30) lands at
    // y = 1 and its second (40, 50, 60) at y = 0.
    const Texture2D fromView = decodePng(encodePng(ImageView{topDown, 1, 2, PixelLayout::RGB8, false}));
    ASSERT_EQ(fromView.format(), TextureFormat::RGB24);
    EXPECT_EQ(fromView.getPixel(0, 1).r, 10 / 255.0f);  // y = 1 is the top row
    EXPECT_EQ(fromView.getPixel(0, 0).b, 60 / 255.0f);
}

TEST(Png, DamagedInputGivesAnEmptyTextureAndOneLine) {
    const std::vector<std::uint8_t> good = encodePng(patterned(64, 64, TextureFormat::RGBA32));
    std::vector<std::uint8_t> corrupted = good;
    // XOR with a nonzero value changes each of these 16 bytes, while the length and the PNG
    // signature stay intact. The decoder therefore gets past the header before it meets the
    // damage.
    for (std::size_t i = good.size() / 2; i < good.size() / 2 + 16; ++i) corrupted[i] ^= 0x5a;
    const std::vector<std::uint8_t> truncated(good.begin(), good.begin() + good.size() / 2);
    const std::vector<std::uint8_t> garbage = {'n', 'o', 't', ' ', 'a', ' ', 'p', 'n', 'g'};
    // Holds a reference, so the vectors put in the table must outlive it.
    struct Case {
        const char* name;
        const std::vector<std::uint8_t>& bytes;
    };
    const std::vector<std::uint8_t> none;
    const Case cases[] = {
        {"no bytes", none}, {"garbage", garbage}, {"truncated", truncated}, {"corrupted", corrupted}};
    for (const Case& c : cases) {
        // A fresh capture for each case keeps lines from earlier cases out of the count.
        log::Capture capture;
        const Texture2D t = decodePng(c.bytes);
        EXPECT_TRUE(t.empty()) << c.name;
        ASSERT_EQ(capture.lines().size(), 1u) << c.name;
        EXPECT_TRUE(capture.contains("png: cannot decode")) << c.name;
    }
}

TEST(Png, FilesLoadAndMissingOnesAreReported) {
    const std::filesystem::path path = std::filesystem::path(::testing::TempDir()) / "lq_png_test.png";
    const std::vector<std::uint8_t> png = encodePng(patterned(5, 4, TextureFormat::RGBA32));
    // The temporary stream closes at the end of this statement, so the bytes are on disk before
    // the load below. Binary mode prevents newline translation from altering them.
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(png.data()), png.size());
    EXPECT_EQ(bytesOf(loadPngFile(path.string())), bytesOf(patterned(5, 4, TextureFormat::RGBA32)));
    std::filesystem::remove(path);

    log::Capture capture;
    EXPECT_TRUE(loadPngFile(path.string()).empty());
    EXPECT_EQ(capture.lines().size(), 1u);
    EXPECT_TRUE(capture.contains(path.string()));
}

TEST(Png, EmptyImageEncodesToNothingWithOneLine) {
    log::Capture capture;
    EXPECT_TRUE(encodePng(Texture2D()).empty());
    EXPECT_EQ(capture.lines().size(), 1u);
}

TEST(PngThreaded, EncodingOnAWorkerMatchesTheMainThread) {
    Texture2D screen = patterned(320, 200, TextureFormat::RGB24);
    const std::vector<std::uint8_t> expected = encodePng(screen);
    std::vector<std::uint8_t> fromWorker;
    // The init capture copies the texture on the main thread while the closure is built, so the
    // later setPixel cannot race with the encoder. The result is captured by reference and may be
    // read only after join.
    std::thread worker([copy = Texture2D(screen), &fromWorker] { fromWorker = encodePng(copy); });
    screen.setPixel(0, 0, {1, 1, 1, 1});  // the game keeps drawing on its own texture
    worker.join();
    EXPECT_EQ(fromWorker, expected);
}

}  // namespace
}  // namespace lq
