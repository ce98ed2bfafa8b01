#pragma once
// The composed screen: RGBA8, rows top-down as screens are, width * 4 bytes a row, no
// padding. After a compose every pixel is opaque (alpha 255).
//
// Reads follow the system's convention instead: rows bottom row first, areas in screen
// pixels from the lower-left corner. Pixels of an area outside the buffer read as 0, so a
// read always returns area.width * area.height pixels (none for an empty area).
// Threads: the owner's thread; data() is valid until the next resize.
#include <cstdint>
#include <vector>

#include "platform/math.h"
#include "platform/texture.h"

namespace lq {

class FrameBuffer {
public:
    FrameBuffer() = default;
    FrameBuffer(int width, int height) { resize(width, height); }

    // Sizes below 0 count as 0; the contents become transparent black.
    void resize(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    std::uint8_t* data() { return pixels_.data(); }
    const std::uint8_t* data() const { return pixels_.data(); }

    // TextureFormat::RGB24 gives 3 bytes a pixel, RGBA32 gives 4.
    std::vector<std::uint8_t> readPixels(TextureFormat format) const;
    std::vector<std::uint8_t> readPixels(RectI area, TextureFormat format) const;
    // The whole buffer for encodePng (top-down RGBA8); valid while the buffer is unchanged.
    ImageView view() const { return {pixels_.data(), width_, height_, PixelLayout::RGBA8, false}; }

private:
    int width_ = 0, height_ = 0;
    std::vector<std::uint8_t> pixels_;
};

}  // namespace lq
