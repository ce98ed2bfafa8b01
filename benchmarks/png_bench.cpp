// Encoding a 720 x 1280 screen capture: ours (zlib level 1, Up filter) against libpng's
// default settings.
#include <benchmark/benchmark.h>
#include <png.h>

#include <cmath>
#include <vector>

#include "goals.h"
#include "platform/texture.h"

// The two names are those BENCHMARK registers at the end for the functions below; rename a
// function and its string here has to follow.
LQ_GOAL(png_encode_vs_libpng_default, "BM_EncodePng", "BM_EncodePngLibpngDefaults", "<=0.5");

namespace lq::bench {
namespace {

constexpr int kWidth = 720, kHeight = 1280;

// A game-like screen, RGB8, top row first: a soft gradient, round spots, cards and a band.
std::vector<std::uint8_t> gameScreen() {
    // The cast comes first so that the product is computed in std::size_t: 720 * 1280 * 3 =
    // 2,764,800 bytes, rows packed without padding.
    std::vector<std::uint8_t> rgb(static_cast<std::size_t>(kWidth) * kHeight * 3);
    struct Spot {
        float x, y, r;
        std::uint8_t color[3];
    };
    const Spot spots[] = {{180, 300, 90, {250, 120, 160}},
                          {520, 420, 120, {255, 220, 90}},
                          {360, 900, 160, {120, 200, 250}},
                          {600, 1150, 70, {250, 250, 250}}};
    std::uint8_t* p = rgb.data();
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x, p += 3) {
            // Integer division keeps the three ramps inside a byte: red falls from 230 to 151,
            // green rises from 170 to 229, blue from 200 to 239.
            p[0] = static_cast<std::uint8_t>(230 - 80 * y / kHeight);
            p[1] = static_cast<std::uint8_t>(170 + 60 * x / kWidth);
            p[2] = static_cast<std::uint8_t>(200 + 40 * (x + y) / (kWidth + kHeight));
            for (const Spot& s : spots) {
                const float d = std::hypot(x - s.x, y - s.y);
                if (d < s.r) {
                    // Runs from 1 at the centre towards 0.75 at the rim, so the product cannot
                    // exceed the spot's own colour and still fits a byte.
                    const float shade = 0.75f + 0.25f * (1 - d / s.r);
                    for (int c = 0; c < 3; ++c) p[c] = static_cast<std::uint8_t>(s.color[c] * shade);
                }
            }
            // An 8-pixel checkerboard of greys 70 and 90, drawn over gradient and spots.
            if (y > 1100 && y < 1200 && x > 40 && x < 680) p[0] = p[1] = p[2] = (x / 8 + y / 8) % 2 ? 70 : 90;
            // Drawn last, so the cards win: the row covering y 1071 to 1109 hides part of the
            // band, which starts at 1101.
            if (x % 180 > 20 && x % 180 < 160 && y % 260 > 30 && y % 260 < 70) p[0] = p[1] = p[2] = 255;
        }
    }
    return rgb;
}

// libpng hands over the file in pieces, so each call appends; the io pointer is the vector given
// to png_set_write_fn.
void store(png_structp png, png_bytep data, png_size_t size) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + size);
}

// libpng as it comes: no compression or filter settings.
bool encodeWithDefaults(png_bytepp rows, std::vector<std::uint8_t>* out) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // With no error handler supplied, a libpng error jumps back here with a nonzero value. The
    // jump target must therefore be set before the write calls below.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_set_write_fn(png, out, store, nullptr);
    png_set_IHDR(png, info, kWidth, kHeight, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
    png_write_info(png, info);
    png_write_image(png, rows);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

void BM_EncodePng(benchmark::State& state) {
    // Built outside the loop, so drawing the screen is not part of the measured time.
    const std::vector<std::uint8_t> screen = gameScreen();
    const ImageView view{screen.data(), kWidth, kHeight, PixelLayout::RGB8, false};
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::vector<std::uint8_t> png = encodePng(view);
        bytes = png.size();
        benchmark::DoNotOptimize(png.data());
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}

void BM_EncodePngLibpngDefaults(benchmark::State& state) {
    std::vector<std::uint8_t> screen = gameScreen();
    std::vector<png_bytep> rows(kHeight);
    // libpng wants one pointer per row; row 1 starts 2,160 bytes in.
    for (int y = 0; y < kHeight; ++y) rows[y] = screen.data() + static_cast<std::size_t>(y) * kWidth * 3;
    std::size_t bytes = 0;
    for (auto _ : state) {
        // A new vector in each pass, because store() appends and would otherwise pile one file
        // onto the last.
        std::vector<std::uint8_t> png;
        if (!encodeWithDefaults(rows.data(), &png)) state.SkipWithError("libpng failed");
        bytes = png.size();
        benchmark::DoNotOptimize(png.data());
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}

BENCHMARK(BM_EncodePng)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EncodePngLibpngDefaults)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lq::bench
