/*
 * Erases a working copy of a picture beneath a brush-shaped texture and reports how many pixels
 * went from visible to transparent. The brush's alpha is cut into runs once, at construction; each
 * stamp then places a block on the picture, trims the runs to it and edits the copy in place.
 * Alpha in the copy is the only record of what has been cleared, so going over one spot again adds
 * nothing to the count. The closing step ignores that record and rebuilds the copy from the
 * picture alone.
 */
#include "game/painting/StampBrush.h"

#include <algorithm>
#include <cmath>

#include "game/painting/Rgba8.h"

namespace painting {
namespace {

// The default rounding mode rounds halves to even, which is the rule the block uses. Values
// are first held within two pixels of the picture, which keeps them in int range without
// changing whether a side comes out negative.
int roundEven(float v, int side) {
    return static_cast<int>(std::nearbyint(std::clamp(v, -2.0f, static_cast<float>(side) + 2.0f)));
}

}  // namespace

StampBrush::StampBrush(const lq::Texture2D& stamp) : width_(stamp.width()), height_(stamp.height()) {
    for (int y = 0; y < height_; ++y) {
        const std::uint8_t* row = stamp.rgba8() + static_cast<std::size_t>(y) * width_ * 4;
        for (int x = 0; x < width_;) {
            // The inner loop always accepts the pixel at `begin`, so no span is empty and x
            // advances. Alphas 0, 255, 90, 0 give [0, 1) restoring, [1, 3) clearing and [3, 4)
            // restoring.
            const bool clears = row[x * 4 + 3] != 0;
            const int begin = x;
            while (x < width_ && (row[x * 4 + 3] != 0) == clears) ++x;
            spans_.push_back({y, begin, x, clears});
        }
    }
}

std::optional<lq::RectI> StampBrush::block(lq::Vec2 at, int pictureWidth, int pictureHeight) const {
    if (!std::isfinite(at.x) || !std::isfinite(at.y)) return std::nullopt;
    const int hw = width_ / 2, hh = height_ / 2;
    const float w = static_cast<float>(pictureWidth), h = static_cast<float>(pictureHeight);
    // For an 8-wide stamp at x = 1 the ends are 0 and 5, so five columns are used. At x = -10 the
    // right end is held at -2 and the block is refused; at x = -4 the width is 0, an empty block
    // that changes no pixel.
    const int x0 = roundEven(std::max(at.x - static_cast<float>(hw), 0.0f), pictureWidth);
    const int y0 = roundEven(std::max(at.y - static_cast<float>(hh), 0.0f), pictureHeight);
    const int x1 = roundEven(std::min(at.x + static_cast<float>(hw), w), pictureWidth);
    const int y1 = roundEven(std::min(at.y + static_cast<float>(hh), h), pictureHeight);
    const int bw = x1 - x0, bh = y1 - y0;
    if (bw < 0 || bh < 0 || bw > width_ || bh > height_) return std::nullopt;
    return lq::RectI{x0, y0, bw, bh};
}

LQ_PIXEL_LOOP int StampBrush::stamp(lq::Texture2D& copy, const lq::Texture2D& picture, lq::Vec2 at) const {
    if (copy.format() != lq::TextureFormat::RGBA32 || picture.width() != copy.width() ||
        picture.height() != copy.height())
        return 0;
    const std::optional<lq::RectI> b = block(at, copy.width(), copy.height());
    if (!b) return 0;
    // Spans keep the clearing part (most of a round stamp) to one stream of pixels; only the
    // transparent part reads the picture. Both steps may see a pixel twice: a cleared pixel is
    // no longer visible, a restored one is the picture already.
    int cleared = 0;
    Pixels8 clearedLanes{};
    const std::size_t w = static_cast<std::size_t>(copy.width());
    for (const Span& span : spans_) {
        if (span.row >= b->height || span.begin >= b->width) continue;
        // A span [2, 9) on a block 6 wide keeps 4 pixels; uncut, it could run past the picture's
        // right edge into the next row.
        const int n = std::min(span.end, b->width) - span.begin;
        const std::size_t start = ((b->y + span.row) * w + b->x + span.begin) * 4;
        std::uint8_t* dst = copy.rgba8() + start;
        const std::uint8_t* pic = picture.rgba8() + start;
        if (span.clears) {
            runsOfEight(
                n,
                [&](int k) {
                    Pixels8 d;
                    loadPixels8(d, dst + 4 * k);
                    // A true comparison sets every bit of its lane, which is -1, so subtracting it
                    // adds one. With n = 10 the chunks start at 2 and then 0; pixels 2 to 7 come
                    // round again with alpha 0 and are not counted twice.
                    clearedLanes -= reinterpret_cast<Pixels8>((d & kAlphaMask) != 0);
                    const Pixels8 out = d & ~kAlphaMask;
                    storePixels8(dst + 4 * k, out);
                },
                [&](int k) {
                    const std::uint32_t d = loadPixel(dst + 4 * k);
                    cleared += (d & kAlphaMask) != 0;
                    storePixel(dst + 4 * k, d & ~kAlphaMask);
                });
        } else {
            runsOfEight(
                n,
                [&](int k) {
                    Pixels8 d, p;
                    loadPixels8(d, dst + 4 * k);
                    loadPixels8(p, pic + 4 * k);
                    const Pixels8 visible = reinterpret_cast<Pixels8>((d & kAlphaMask) != 0);
                    // The mask picks whole pixels: the picture's where the copy is visible,
                    // otherwise the copy's own, so cleared pixels are not brought back.
                    const Pixels8 out = (visible & p) | (~visible & d);
                    storePixels8(dst + 4 * k, out);
                },
                [&](int k) {
                    const std::uint32_t d = loadPixel(dst + 4 * k);
                    storePixel(dst + 4 * k, (d & kAlphaMask) != 0 ? loadPixel(pic + 4 * k) : d);
                });
        }
    }
    cleared += sumLanes(clearedLanes);
    // Marked even when the count is 0, since restoring may have changed pixels too.
    copy.markDirty(*b);
    return cleared;
}

bool finishStamping(lq::Texture2D& copy, const lq::Texture2D& picture, bool keepDesign) {
    if (picture.width() != copy.width() || picture.height() != copy.height()) return false;
    const std::size_t n = static_cast<std::size_t>(copy.width()) * copy.height();
    for (std::size_t i = 0; i < n; ++i) {
        const std::uint32_t p = loadPixel(picture.rgba8() + 4 * i);
        const bool opaque = (p & kAlphaMask) == kAlphaMask;
        // Without `keepDesign`, alpha 255 becomes 0 with its colour kept, while alpha 128 is
        // written back as 128 even where a stroke had cleared it.
        storePixel(copy.rgba8() + 4 * i, opaque && !keepDesign ? p & ~kAlphaMask : p);
    }
    copy.markDirty({0, 0, copy.width(), copy.height()});
    return true;
}

}  // namespace painting
