/*
 * Cuts a picture to the outline of a reference picture and then erases it along round-tipped
 * strokes while keeping running totals. The cut builds the texture and the total that erasing is
 * measured against, so it has to succeed before the first stroke. Each erase step starts from the
 * point the step before it stored, which joins separate calls into one continuous stroke.
 */
#include "game/painting/Eraser.h"

#include <algorithm>

#include "game/painting/Rgba8.h"

namespace painting {

bool Eraser::cut(const lq::Texture2D& picture, const lq::Texture2D& reference) {
    // The loop below walks both pictures with one index, so it relies on equal sizes. Returning
    // here leaves an earlier cut and its total untouched.
    if (picture.width() != reference.width() || picture.height() != reference.height()) return false;
    texture_.create(reference.width(), reference.height());
    totalPixel_ = 0;
    const std::size_t n = static_cast<std::size_t>(reference.width()) * reference.height();
    for (std::size_t i = 0; i < n; ++i) {
        const bool inside = (loadPixel(reference.rgba8() + 4 * i) & kAlphaMask) != 0;
        totalPixel_ += inside;
        const std::uint32_t own = loadPixel(picture.rgba8() + 4 * i);
        storePixel(texture_.rgba8() + 4 * i, inside ? own : own & ~kAlphaMask);
    }
    texture_.markDirty({0, 0, texture_.width(), texture_.height()});
    return true;
}

int Eraser::erase(int x, int y, bool drawing) {
    // A dot is a stroke whose previous point is the new one, so the box below shrinks to the
    // square around the tip.
    if (!drawing) lastX_ = x, lastY_ = y;
    const int w = texture_.width(), h = texture_.height();
    // The upper bound is exclusive: a dot at x = 10 with radius 3 visits columns 7 to 12. A point
    // far outside clamps both bounds to the same edge, which leaves nothing to visit.
    const int x0 = std::clamp(std::min(x, lastX_) - radius_, 0, w),
              x1 = std::clamp(std::max(x, lastX_) + radius_, 0, w);
    const int y0 = std::clamp(std::min(y, lastY_) - radius_, 0, h),
              y1 = std::clamp(std::max(y, lastY_) + radius_, 0, h);
    const float dx = static_cast<float>(x - lastX_), dy = static_cast<float>(y - lastY_);
    const float length2 = dx * dx + dy * dy;
    const bool segment = drawing;
    int erased = 0;
    // A zero-length segment while drawing divides 0 by 0: no pixel is near a NaN point.
    if (!(segment && length2 == 0.0f)) {
        const float r2 = static_cast<float>(radius_) * static_cast<float>(radius_);
        for (int py = y0; py < y1; ++py) {
            for (int px = x0; px < x1; ++px) {
                float qx = static_cast<float>(x), qy = static_cast<float>(y);
                if (segment) {
                    // t is the pixel's projection onto the segment, clamped so that the ends stay
                    // round. From (0, 0) to (10, 0), pixel (4, 3) gives t = 40 / 100 = 0.4, so its
                    // nearest point is (4, 0), 3 pixels away.
                    const float t =
                        std::clamp(((py - lastY_) * dy + (px - lastX_) * dx) / length2, 0.0f, 1.0f);
                    qx = lastX_ + t * dx, qy = lastY_ + t * dy;
                }
                const float ex = px - qx, ey = py - qy;
                std::uint8_t* p = texture_.rgba8() + (static_cast<std::size_t>(py) * w + px) * 4;
                // Skipping pixels of alpha 0 keeps overlapping steps from counting a pixel twice
                // and leaves those outside the outline uncounted.
                if (ex * ex + ey * ey > r2 || (loadPixel(p) & kAlphaMask) == 0) continue;
                storePixel(p, 0);
                ++erased;
            }
        }
    }
    pixelCount_ += erased;
    lastX_ = x, lastY_ = y;
    texture_.markDirty({x0, y0, x1 - x0, y1 - y0});
    return erased;
}

}  // namespace painting
