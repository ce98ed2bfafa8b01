/*
 * Keeps the screen's size and hands out the game's picture as bytes, a grab or a texture. Reads
 * and grabs both go through the current draw system's surface(), which leaves the overlay out, and
 * fall back to an empty frame when no system is installed. A capture is a grab turned into a
 * texture at once.
 */
#include <algorithm>
#include <bit>
#include <cstring>
#include <memory>

#include "engine/draw/Drawing.h"
#include "platform/drawing.h"
#include "platform/log.h"

namespace lq::engine {
namespace {
int gWidth = 720, gHeight = 1280;
}

void setScreenSize(int width, int height) {
    if (width < 1 || height < 1 || width > Texture2D::kMaxSize || height > Texture2D::kMaxSize) {
        log::warning("Screen: no screen of " + std::to_string(width) + " x " + std::to_string(height) +
                     "; keeping " + std::to_string(gWidth) + " x " + std::to_string(gHeight));
        return;
    }
    gWidth = width;
    gHeight = height;
}

}  // namespace lq::engine

namespace lq {

int Screen::width() { return engine::gWidth; }
int Screen::height() { return engine::gHeight; }

std::vector<std::uint8_t> Screen::readPixels(TextureFormat format) {
    return readPixels({0, 0, width(), height()}, format);
}

std::vector<std::uint8_t> Screen::readPixels(RectI area, TextureFormat format) {
    if (engine::DrawSystem* drawing = engine::currentDrawing())
        return drawing->surface().readPixels(area, format);
    return FrameBuffer().readPixels(area, format);
}

ScreenGrab Screen::grab() {
    ScreenGrab grab;
    grab.width_ = width();
    grab.height_ = height();
    // Copies the frame, so later frames do not change the grab. With no draw system frame_ stays
    // null, which both of the grab's readers allow for.
    if (engine::DrawSystem* drawing = engine::currentDrawing())
        grab.frame_ = std::make_shared<const FrameBuffer>(drawing->surface());
    return grab;
}

Texture2D Screen::capture(TextureFormat format) { return grab().toTexture(format); }

std::vector<std::uint8_t> ScreenGrab::readPixels(TextureFormat format) const {
    return (frame_ ? *frame_ : FrameBuffer()).readPixels({0, 0, width_, height_}, format);
}

// One pass from the grabbed frame into the texture.
Texture2D ScreenGrab::toTexture(TextureFormat format) const {
    Texture2D texture(width_, height_, format);
    const FrameBuffer* frame = frame_.get();
    const bool opaque = format == TextureFormat::RGB24;  // by contract, even before the first frame
    // The frame can differ in size from the screen when the size was set after it was drawn, so
    // only the overlap is copied. With no frame both sides are 0 and the loop below never touches
    // the null pointer.
    const int w = std::min(width_, frame ? frame->width() : 0), h = std::min(height_, frame ? frame->height() : 0);
    std::uint8_t* out = texture.rgba8();
    if (opaque && (w < width_ || h < height_))  // what the frame does not cover
        for (std::size_t i = 3, n = static_cast<std::size_t>(width_) * height_ * 4; i < n; i += 4) out[i] = 255;
    for (int y = 0; y < h; ++y) {
        // The frame's rows run top first and the texture's bottom first: with a frame 1280 high, y
        // 0 reads row 1279.
        const std::uint32_t* src = frame->pixels() + static_cast<std::size_t>(frame->height() - 1 - y) * frame->width();
        std::uint8_t* dst = out + static_cast<std::size_t>(y) * width_ * 4;
        // 0xAARRGGBB to the bytes R, G, B, A: whole words, which the compiler vectorises.
        static_assert(std::endian::native == std::endian::little);
        const std::uint32_t alpha = opaque ? 0xFF000000u : 0;
        for (int x = 0; x < w; ++x) {
            const std::uint32_t p = src[x];
            // Green and alpha stay in place while red and blue swap: 0x80112233 becomes
            // 0x80332211, which lies in memory as 11 22 33 80.
            const std::uint32_t bytes = ((p >> 16) & 0xFFu) | (p & 0xFF00FF00u) | ((p & 0xFFu) << 16) | alpha;
            std::memcpy(dst + static_cast<std::size_t>(x) * 4, &bytes, 4);
        }
    }
    texture.markDirty({0, 0, width_, height_});
    texture.apply();
    return texture;
}

}  // namespace lq
