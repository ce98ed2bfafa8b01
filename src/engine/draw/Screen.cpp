#include <algorithm>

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

Texture2D Screen::capture(TextureFormat format) {
    Texture2D texture(width(), height(), format);
    const std::vector<std::uint8_t> bytes = readPixels(TextureFormat::RGBA32);
    std::copy(bytes.begin(), bytes.end(), texture.rgba8());
    if (format == TextureFormat::RGB24)  // opaque by contract, even before the first frame
        for (std::size_t i = 3; i < bytes.size(); i += 4) texture.rgba8()[i] = 255;
    texture.markDirty({0, 0, width(), height()});
    texture.apply();
    return texture;
}

}  // namespace lq
