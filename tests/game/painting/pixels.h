/*
 * Turns a colour function into an RGBA texture with nothing left to upload, and reads single
 * pixels or the whole byte array back for comparison. Pixels lie row after row, four bytes each,
 * at (y * width + x) * 4, so callers must keep x and y inside the picture.
 */
#pragma once
// Small textures for the painting tests, built pixel by pixel.
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/texture.h"

namespace painting::test {

struct Rgba {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Rgba&) const = default;
};

inline lq::Texture2D texture(int width, int height, const std::function<Rgba(int x, int y)>& pixel) {
    lq::Texture2D t(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const Rgba p = pixel(x, y);
            std::uint8_t* q = t.rgba8() + (static_cast<std::size_t>(y) * width + x) * 4;
            q[0] = p.r, q[1] = p.g, q[2] = p.b, q[3] = p.a;
        }
    // Draining the upload here lets a later takePendingUpload report only what the code under test
    // marked.
    t.markDirty({0, 0, width, height});
    t.apply();
    t.takePendingUpload();
    return t;
}

inline Rgba at(const lq::Texture2D& t, int x, int y) {
    const std::uint8_t* q = t.rgba8() + (static_cast<std::size_t>(y) * t.width() + x) * 4;
    return {q[0], q[1], q[2], q[3]};
}

inline std::vector<std::uint8_t> bytes(const lq::Texture2D& t) {
    return {t.rgba8(), t.rgba8() + static_cast<std::size_t>(t.width()) * t.height() * 4};
}

// A picture whose every pixel differs, with visible and transparent areas.
inline Rgba patternPixel(int x, int y) {
    // (5, 0) is a gap because 5 % 5 == 0, while (1, 0) gets alpha 61. Red wraps: x = 29 gives 262,
    // stored as 6.
    return {static_cast<std::uint8_t>(x * 9 + 1), static_cast<std::uint8_t>(y * 7 + 2),
            static_cast<std::uint8_t>(x + y), static_cast<std::uint8_t>((x + 2 * y) % 5 == 0 ? 0 : 60 + x)};
}

}  // namespace painting::test
