#pragma once
// The composed screen: one 32-bit word a pixel, 0xAARRGGBB (8 bits a channel; the layout
// pixman and SDL are fastest with), rows top-down as screens are, width words a row, no
// padding. After a compose every pixel is opaque (alpha 255).
//
// Reads follow the system's convention instead: RGB8 or RGBA8 bytes, bottom row first, areas
// in screen pixels from the lower-left corner. Pixels of an area outside the buffer read as
// 0, so a read always returns area.width * area.height pixels (none for an empty area).
// Threads: the owner's thread; pixels() is valid until the next resize.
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
    std::uint32_t* pixels() { return pixels_.data(); }
    const std::uint32_t* pixels() const { return pixels_.data(); }

    // TextureFormat::RGB24 gives 3 bytes a pixel (R, G, B), RGBA32 gives 4 (R, G, B, A).
    std::vector<std::uint8_t> readPixels(TextureFormat format) const;
    std::vector<std::uint8_t> readPixels(RectI area, TextureFormat format) const;

private:
    int width_ = 0, height_ = 0;
    std::vector<std::uint32_t> pixels_;
};

}  // namespace lq
