#include "engine/render/frame_buffer.h"

#include <algorithm>
#include <cstring>

#include "platform/rect.h"

namespace lq {

void FrameBuffer::resize(int width, int height) {
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
    pixels_.assign(static_cast<std::size_t>(width_) * height_ * 4, 0);
}

std::vector<std::uint8_t> FrameBuffer::readPixels(TextureFormat format) const {
    return readPixels({0, 0, width_, height_}, format);
}

std::vector<std::uint8_t> FrameBuffer::readPixels(RectI area, TextureFormat format) const {
    if (isEmpty(area)) return {};
    const std::size_t bytesPerPixel = format == TextureFormat::RGBA32 ? 4 : 3;
    std::vector<std::uint8_t> out(static_cast<std::size_t>(area.width) * area.height * bytesPerPixel, 0);
    const RectI inside = intersect(area, {0, 0, width_, height_});
    for (int y = inside.y; y < inside.y + inside.height; ++y) {
        const std::uint8_t* src = pixels_.data() + (static_cast<std::size_t>(height_ - 1 - y) * width_ + inside.x) * 4;
        std::uint8_t* dst = out.data() + (static_cast<std::size_t>(y - area.y) * area.width + (inside.x - area.x)) * bytesPerPixel;
        if (bytesPerPixel == 4) {
            std::memcpy(dst, src, static_cast<std::size_t>(inside.width) * 4);
            continue;
        }
        for (int x = 0; x < inside.width; ++x, src += 4, dst += 3) std::memcpy(dst, src, 3);
    }
    return out;
}

}  // namespace lq
