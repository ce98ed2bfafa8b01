// The picture's place in a window or on a page (Window.h): shared by the desktop window and
// the browser's page.
#include <algorithm>
#include <cstdint>

#include "app/Window.h"

namespace lq::app {

RectI fitScreen(PixelSize area, PixelSize screen) {
    if (area.width <= 0 || area.height <= 0 || screen.width <= 0 || screen.height <= 0) return {};
    const int64_t aw = area.width, ah = area.height, sw = screen.width, sh = screen.height;
    int w = area.width, h = area.height;
    if (aw * sh <= ah * sw) {
        h = std::max(1, static_cast<int>((aw * sh + sw / 2) / sw));  // bars above and below
    } else {
        w = std::max(1, static_cast<int>((ah * sw + sh / 2) / sh));  // bars left and right
    }
    return {(area.width - w) / 2, (area.height - h) / 2, w, h};
}

PixelSize initialWindowSize(PixelSize screen, PixelSize display) {
    if (display.width <= 0 || display.height <= 0) return screen;
    const PixelSize most{std::max(1, display.width * kDesktopPercent / 100),
                         std::max(1, display.height * kDesktopPercent / 100)};
    if (screen.width <= most.width && screen.height <= most.height) return screen;
    const RectI fit = fitScreen(most, screen);
    return {fit.width, fit.height};
}

ScreenHit windowToScreen(Vec2 windowPoint, PixelSize window, PixelSize screen) {
    const RectI picture = fitScreen(window, screen);
    if (picture.width == 0) return {};
    // Across the picture from its upper-left corner, 0 to 1.
    const float u = (windowPoint.x - static_cast<float>(picture.x)) / static_cast<float>(picture.width);
    const float v = (windowPoint.y - static_cast<float>(picture.y)) / static_cast<float>(picture.height);
    const bool inside = u >= 0 && u < 1 && v >= 0 && v < 1;
    return {{std::clamp(u, 0.0f, 1.0f) * static_cast<float>(screen.width),
             (1 - std::clamp(v, 0.0f, 1.0f)) * static_cast<float>(screen.height)},
            inside};
}

}  // namespace lq::app
