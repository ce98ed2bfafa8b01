/*
 * Holds the frame's words and turns them into the byte rows that readers want. Both reads go
 * through the area overload, which zero-fills its result and then copies just the part of the area
 * that lies inside the buffer.
 */
#include "engine/render/frame_buffer.h"

#include <algorithm>

#include "platform/rect.h"

namespace lq {

void FrameBuffer::resize(int width, int height) {
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
    // assign overwrites the old words too, where the vector's resize would keep them.
    pixels_.assign(static_cast<std::size_t>(width_) * height_, 0);
}

std::vector<std::uint8_t> FrameBuffer::readPixels(TextureFormat format) const {
    return readPixels({0, 0, width_, height_}, format);
}

std::vector<std::uint8_t> FrameBuffer::readPixels(RectI area, TextureFormat format) const {
    if (isEmpty(area)) return {};
    const bool alpha = format == TextureFormat::RGBA32;
    const std::size_t bytesPerPixel = alpha ? 4 : 3;
    std::vector<std::uint8_t> out(static_cast<std::size_t>(area.width) * area.height * bytesPerPixel, 0);
    const RectI inside = intersect(area, {0, 0, width_, height_});
    for (int y = inside.y; y < inside.y + inside.height; ++y) {
        // Flips the row: with height_ 4, y = 0 reads stored row 3.
        const std::uint32_t* src =
            pixels_.data() + static_cast<std::size_t>(height_ - 1 - y) * width_ + inside.x;
        // An area starting at x = -2 has inside.x = 0, so writing starts two pixels in.
        std::uint8_t* dst =
            out.data() +
            (static_cast<std::size_t>(y - area.y) * area.width + (inside.x - area.x)) * bytesPerPixel;
        for (int x = 0; x < inside.width; ++x, dst += bytesPerPixel) {
            const std::uint32_t p = src[x];
            dst[0] = static_cast<std::uint8_t>(p >> 16);
            dst[1] = static_cast<std::uint8_t>(p >> 8);
            dst[2] = static_cast<std::uint8_t>(p);
            if (alpha) dst[3] = static_cast<std::uint8_t>(p >> 24);
        }
    }
    return out;
}

}  // namespace lq
