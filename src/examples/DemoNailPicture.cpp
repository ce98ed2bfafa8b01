/*
 * Paints textures from small per-pixel functions and hands them to the components around it. awake
 * checks the sizes, then drawTexture calls nailPixel or insideDisc for each pixel, and the results
 * become sprites or the paint surface's footprint. The nail's renderer and mask share one sprite,
 * so their outlines agree.
 */
#include "examples/DemoNailPicture.h"

#include <cstdint>
#include <memory>

#include "game/painting/PaintSurface.h"
#include "platform/drawing.h"
#include "platform/log.h"

namespace {

constexpr int kMinSide = 8;

struct Rgba {
    std::uint8_t r, g, b, a;
};

// Calls pixel(x, y) row by row while p advances four bytes in step. The whole area is marked dirty
// before apply, since the bytes were written directly.
template <class Pixel>
std::shared_ptr<lq::Texture2D> drawTexture(int w, int h, Pixel pixel) {
    auto t = std::make_shared<lq::Texture2D>(w, h);
    std::uint8_t* p = t->rgba8();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x, p += 4) {
            const Rgba c = pixel(x, y);
            p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
        }
    t->markDirty({0, 0, w, h});
    t->apply();
    return t;
}

// Tests the pixel's centre. With diameter 8, pixel (0, 0) gives 24.5 against 16 and is outside,
// while (0, 3) gives 12.5 and is inside.
bool insideDisc(int x, int y, int diameter) {
    const float r = diameter / 2.0f, dx = x + 0.5f - r, dy = y + 0.5f - r;
    return dx * dx + dy * dy <= r * r;
}

// A nail: straight sides, a rounded tip, diagonal stripes of two pinks with a white edge.
Rgba nailPixel(int x, int y, int w, int h) {
    // The tip is a half circle of radius w / 2 at the high-y end: for 160 x 240 it starts at y =
    // 160. Below that dy is 0, so the full width is inside.
    const float rx = w / 2.0f, cx = rx, tipY = h - rx;
    const float dx = (x + 0.5f - cx) / rx;
    const bool inTip = y + 0.5f > tipY;
    const float dy = inTip ? (y + 0.5f - tipY) / rx : 0.0f;
    if (dx * dx + dy * dy > 1) return {0, 0, 0, 0};
    if (dx * dx + dy * dy > 0.8f && inTip) return {255, 250, 245, 255};
    // Stripes are 16 pixels wide along x + y: sums 0 to 15 are light, 16 to 31 dark, then again.
    return ((x + y) / 16) % 2 ? Rgba{232, 72, 128, 255} : Rgba{250, 170, 200, 255};
}

}  // namespace

void DemoNailPicture::describe(lq::TypeBuilder<DemoNailPicture>& t) {
    t.field("width", &DemoNailPicture::width)
        .field("height", &DemoNailPicture::height)
        .field("footprint", &DemoNailPicture::footprint)
        .field("brush", &DemoNailPicture::brush);
}

void DemoNailPicture::awake() {
    // One size too small stops all the drawing, including the brush picture.
    if (width < kMinSide || height < kMinSide || footprint < kMinSide) {
        lq::log::warning("DemoNailPicture: sizes below 8 pixels, nothing drawn");
        return;
    }
    const int w = width, h = height, d = footprint;
    auto nail = drawTexture(w, h, [w, h](int x, int y) { return nailPixel(x, y, w, h); });
    auto picture = lq::Sprite::create(nail, {0, 0, w, h});
    if (auto* drawer = gameObject().getComponent<lq::SpriteRenderer>()) drawer->sprite = picture;
    // Keeps free painting inside the nail's outline.
    if (auto* mask = gameObject().getComponent<lq::SpriteMask>()) mask->sprite = picture;
    auto disc = [d](int x, int y) {
        return insideDisc(x, y, d) ? Rgba{255, 255, 255, 255} : Rgba{0, 0, 0, 0};
    };
    if (auto* surface = gameObject().getComponent<painting::PaintSurface>())
        surface->dummyTexture = drawTexture(d, d, disc);
    if (auto* drawer = brush.getComponent<lq::SpriteRenderer>()) {
        auto tip = drawTexture(d, d, [d](int x, int y) {
            return insideDisc(x, y, d) ? Rgba{90, 60, 160, 255} : Rgba{0, 0, 0, 0};
        });
        drawer->sprite = lq::Sprite::create(tip, {0, 0, d, d});
    }
}
