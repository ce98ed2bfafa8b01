/*
 * Stamps the fully opaque pixels of a brush texture into a working copy, taking each pixel from a
 * source texture or a flat colour. The constructor turns the brush into horizontal spans once. For
 * each stamp, paint() lets place() work out where brush columns and rows land, then takes
 * paintRuns() when they advance one by one and the pixel data line up, or paintEach() otherwise.
 * colMap_ and rowMap_ are scratch storage overwritten between stamps, so one footprint serves one
 * stamp at a time. The functions at the end convert screen points to copy pixels.
 */
#include "game/painting/BrushFootprint.h"

#include <algorithm>
#include <cmath>

#include "game/painting/Rgba8.h"
#include "game/state/Lacquer_AppController.h"
#include "platform/drawing.h"
#include "platform/log.h"

namespace painting {
namespace {

// One written pixel per mode; the run loops below call these so that gcc vectorises them.
inline std::uint32_t revealed(std::uint32_t copy, std::uint32_t source, int& count) {
    // A pixel is taken only while the copy is fully transparent there. The source pixel written
    // has some alpha, so the same place is neither written nor counted a second time.
    const bool take = (copy & kAlphaMask) == 0 && (source & kAlphaMask) != 0;
    count += take;
    return take ? source : copy;
}

inline std::uint32_t patterned(std::uint32_t copy, std::uint32_t source) {
    return (source & kAlphaMask) != 0 ? source : copy;
}

inline std::uint32_t written(BrushMode mode, std::uint32_t copy, std::uint32_t source, std::uint32_t colour,
                             int& count) {
    switch (mode) {
        case BrushMode::Reveal:
            return revealed(copy, source, count);
        case BrushMode::Glitter:
            return source;
        case BrushMode::Pattern:
            return patterned(copy, source);
        case BrushMode::Colour:
            return colour;
    }
    return copy;
}

// Reveals n pixels of one span, adding one to a lane of `taken` per revealed pixel; revealing
// a pixel twice is a no-op.
[[gnu::always_inline]] inline void revealRun(std::uint8_t* dst, const std::uint8_t* src, int n,
                                             Pixels8& taken, int& count) {
    runsOfEight(
        n,
        [&](int k) {
            Pixels8 d, s;
            loadPixels8(d, dst + 4 * k);
            loadPixels8(s, src + 4 * k);
            // Each vector comparison yields all ones for true and zero for false, so take is a
            // full mask per pixel and the blend below needs no branch.
            const Pixels8 take = reinterpret_cast<Pixels8>(((d & kAlphaMask) == 0) & ((s & kAlphaMask) != 0));
            // An all-ones lane equals -1, so subtracting the mask adds one for each revealed
            // pixel. Blocks of eight are counted here and single pixels in count; paintRuns()
            // joins the two.
            taken -= take;
            const Pixels8 out = (take & s) | (~take & d);
            storePixels8(dst + 4 * k, out);
        },
        [&](int k) {
            storePixel(dst + 4 * k, revealed(loadPixel(dst + 4 * k), loadPixel(src + 4 * k), count));
        });
}

// n pixels of one span in the other modes; `src` is unused (and may be null) for Colour.
[[gnu::always_inline]] inline void writeRun(BrushMode mode, std::uint8_t* dst, const std::uint8_t* src, int n,
                                            std::uint32_t colour) {
    switch (mode) {
        case BrushMode::Reveal:
            break;  // revealRun
        case BrushMode::Glitter:
            // Copies transparent source pixels as well, so Glitter can clear what was in the copy,
            // whereas Pattern leaves the copy alone there.
            std::memcpy(dst, src, static_cast<std::size_t>(n) * 4);
            break;
        case BrushMode::Pattern:
            for (int k = 0; k < n; ++k)
                storePixel(dst + 4 * k, patterned(loadPixel(dst + 4 * k), loadPixel(src + 4 * k)));
            break;
        case BrushMode::Colour:
            for (int k = 0; k < n; ++k) storePixel(dst + 4 * k, colour);
            break;
    }
}

struct Bounds {
    bool any = false;
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // [x0, x1) x [y0, y1)
    void add(int x, int y, int n) {
        // The first run sets the box outright, since a minimum against the initial zeros would
        // stretch it to the corner. add(5, 2, 3) followed by add(2, 4, 2) gives x from 2 to 8 and
        // y from 2 to 5, so rect() is {2, 2, 6, 3}.
        if (!any) *this = {true, x, y, x + n, y + 1};
        x0 = std::min(x0, x), x1 = std::max(x1, x + n);
        y0 = std::min(y0, y), y1 = std::max(y1, y + 1);
    }
    lq::RectI rect() const { return any ? lq::RectI{x0, y0, x1 - x0, y1 - y0} : lq::RectI{}; }
};

}  // namespace

BrushFootprint::BrushFootprint(const lq::Texture2D& brush) : width_(brush.width()), height_(brush.height()) {
    const std::uint8_t* p = brush.rgba8();
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_;) {
            // Only alpha 255 belongs to the footprint, so soft edge pixels never paint. A row with
            // alphas 0, 255, 255, 128, 255 gives the spans [1, 3) and [4, 5) and adds 3 to
            // pixelCount_.
            if (p[(static_cast<std::size_t>(y) * width_ + x) * 4 + 3] != 255) {
                ++x;
                continue;
            }
            const int begin = x;
            while (x < width_ && p[(static_cast<std::size_t>(y) * width_ + x) * 4 + 3] == 255) ++x;
            spans_.push_back({y, begin, x});
            pixelCount_ += x - begin;
        }
    }
    // One entry per brush column and row; place() takes the brush size from the map's length.
    colMap_.resize(static_cast<std::size_t>(width_));
    rowMap_.resize(static_cast<std::size_t>(height_));
}

// Each landing position is the float sum (centre - half) + k. When every such sum is exact,
// positions advance by exactly one and the range follows by arithmetic; otherwise (a
// fraction lost in the sum) each position is rounded up on its own, as the rule says.
BrushFootprint::Axis BrushFootprint::place(float centre, int half, int side, std::vector<int>& map) {
    Axis axis;
    const int n = static_cast<int>(map.size());
    // A NaN or very large centre fails the test below and goes to the loop, which finds nothing
    // inside. That also keeps the integer casts of the exact branch within range.
    const float base = centre - static_cast<float>(half);
    // |base + k| is largest at k = 0 or k = n - 1; k = 0 is exact, so one test covers all k.
    const bool exact = std::fabs(base) < 0x1p22f && static_cast<double>(base + static_cast<float>(n - 1)) ==
                                                        static_cast<double>(base) + (n - 1);
    // Example with 8 brush columns, half 4 and a side of 100. Centre 10.5 gives base 6.5, so first
    // is 0, last is 7 and target is 7: the columns land on 7 to 14. Centre 2 gives base -2, so
    // first is 3 and target is 1: columns 3 to 7 land on 1 to 5. Positions must exceed 0 and are
    // rounded up, so index 0 of the copy is never a target.
    if (exact) {
        // 0 < base + k <= side - 1, solved for k.
        axis.first = std::max(0, static_cast<int>(std::floor(-static_cast<double>(base))) + 1);
        // Beyond the far edge this falls below first, which is how paint() recognises an axis that
        // misses the copy.
        axis.last = std::min(n - 1, static_cast<int>(std::floor(side - 1 - static_cast<double>(base))));
        axis.target = static_cast<int>(std::ceil(static_cast<double>(base) + axis.first));
        return axis;
    }
    const float lastInside = static_cast<float>(side - 1);
    for (int k = 0; k < n; ++k) {
        const float p = base + static_cast<float>(k);
        // 0 < p < side with ceil(p) < side is 0 < p <= side - 1; NaN fails it.
        map[k] = p > 0.0f && p <= lastInside ? static_cast<int>(std::ceil(p)) : -1;
        if (map[k] < 0) continue;
        // The first position inside fixes first and target; each later one must lie exactly as far
        // from target as k lies from first. A repeated or skipped pixel breaks that and sends the
        // stamp to paintEach().
        if (axis.last < axis.first)
            axis.first = k, axis.target = map[k];
        else if (map[k] != axis.target + (k - axis.first))
            axis.contiguous = false;
        axis.last = k;
    }
    return axis;
}

void BrushFootprint::fillMap(const Axis& axis, std::vector<int>& map) {
    // A non-contiguous axis had its map written by place() and must keep it. The exact branch
    // writes no map, so the entries may still be from an earlier stamp and are rebuilt here: 8
    // columns with first 3, last 7 and target 1 give -1, -1, -1, 1, 2, 3, 4, 5.
    if (!axis.contiguous) return;
    for (int k = 0; k < static_cast<int>(map.size()); ++k)
        map[k] = k >= axis.first && k <= axis.last ? axis.target + (k - axis.first) : -1;
}

StepResult BrushFootprint::paint(lq::Texture2D& copy, const lq::Texture2D& source, lq::Vec2 at,
                                 BrushMode mode, lq::Color colour) {
    // The loops address the copy as four bytes per pixel with alpha, so other formats are refused
    // before any write.
    if (copy.format() != lq::TextureFormat::RGBA32) {
        lq::log::warning("Brush step skipped: the working copy has no alpha channel");
        return {};
    }
    if (empty() || copy.empty() || (mode != BrushMode::Colour && source.empty())) return {};
    const Axis cols = place(at.x, width_ / 2, copy.width(), colMap_);
    const Axis rows = place(at.y, height_ / 2, copy.height(), rowMap_);
    if (cols.last < cols.first || rows.last < rows.first) return {};

    // paintRuns() uses one byte offset for both textures, which holds only when their sizes match.
    // Colour never reads the source, so its size does not matter there.
    const bool sameSize = source.width() == copy.width() && source.height() == copy.height();
    const std::uint32_t packed = packColor(colour);
    StepResult result;
    if (cols.contiguous && rows.contiguous && (mode == BrushMode::Colour || sameSize)) {
        result = paintRuns(copy, source, cols, rows, mode, packed);
    } else {
        fillMap(cols, colMap_);
        fillMap(rows, rowMap_);
        result = paintEach(copy, source, cols, mode, packed);
    }
    // The bounds cover all pixels visited, not just those altered. When Reveal uncovered nothing
    // the copy is unchanged, so no area is marked dirty.
    if (mode == BrushMode::Reveal && result.revealed == 0) result.changed = {};
    copy.markDirty(result.changed);
    return result;
}

LQ_PIXEL_LOOP StepResult BrushFootprint::paintRuns(lq::Texture2D& copy, const lq::Texture2D& source,
                                                   const Axis& cols, const Axis& rows, BrushMode mode,
                                                   std::uint32_t colour) const {
    StepResult result;
    Bounds bounds;
    const std::size_t w = static_cast<std::size_t>(copy.width());
    std::uint8_t* dst = copy.rgba8();
    const std::uint8_t* src = mode == BrushMode::Colour ? nullptr : source.rgba8();
    Pixels8 taken{};
    for (const Span& span : spans_) {
        // Cuts the span to the columns that land inside; last is inclusive and a span's end is
        // not, hence the + 1. With first 3 and target 1, the span [2, 6) becomes [3, 6) and is
        // written at x = 1 to 3.
        const int begin = std::max(span.begin, cols.first), end = std::min(span.end, cols.last + 1);
        if (span.row < rows.first || span.row > rows.last || begin >= end) continue;
        const int row = rows.target + (span.row - rows.first);
        const int x = cols.target + (begin - cols.first);
        const std::size_t at = (row * w + x) * 4;
        if (mode == BrushMode::Reveal)
            revealRun(dst + at, src + at, end - begin, taken, result.revealed);
        else
            writeRun(mode, dst + at, src ? src + at : nullptr, end - begin, colour);
        bounds.add(x, row, end - begin);
    }
    result.revealed += sumLanes(taken);
    result.changed = bounds.rect();
    return result;
}

// Positions that do not advance one by one, or a source of another size: pixel by pixel
// through the maps.
StepResult BrushFootprint::paintEach(lq::Texture2D& copy, const lq::Texture2D& source, const Axis& cols,
                                     BrushMode mode, std::uint32_t colour) const {
    StepResult result;
    Bounds bounds;
    const bool sameSize = source.width() == copy.width() && source.height() == copy.height();
    const std::size_t w = static_cast<std::size_t>(copy.width());
    for (const Span& span : spans_) {
        const int row = rowMap_[span.row];
        if (row < 0) continue;
        // Two brush columns may land on the same copy column here. In Reveal the second finds
        // alpha already set, so the pixel still counts once.
        for (int k = std::max(span.begin, cols.first); k < std::min(span.end, cols.last + 1); ++k) {
            const int col = colMap_[k];
            std::uint8_t* dst = copy.rgba8() + (row * w + col) * 4;
            std::uint32_t s = 0;
            if (mode != BrushMode::Colour)
                s = sameSize ? loadPixel(source.rgba8() + (row * w + col) * 4)
                             : packColor(source.getPixel(col, row));
            storePixel(dst, written(mode, loadPixel(dst), s, colour, result.revealed));
            bounds.add(col, row, 1);
        }
    }
    result.changed = bounds.rect();
    return result;
}

float screenPixelsPerCopyPixel() {
    constexpr float kReferencePixelsPerUnit = 100;
    // At 100 texture pixels per world unit, a camera showing 150 screen pixels per unit gives 1.5.
    // Without a main camera the screen width relative to the reference width stands in.
    if (const lq::Camera* camera = lq::Camera::main()) return camera->pixelsPerUnit() / kReferencePixelsPerUnit;
    return static_cast<float>(lq::Screen::width()) / Lacquer_AppController::kReferenceWidth;
}

lq::Vec2 toCopyPixels(lq::Vec2 screenPoint, lq::Vec2 rectPositionMin, float pixelsPerCopyPixel) {
    // The scale must not be zero. With the corner at (50, 50) and a scale of 1.5, the screen point
    // (350, 200) becomes (200, 100).
    return {(screenPoint.x - rectPositionMin.x) / pixelsPerCopyPixel,
            (screenPoint.y - rectPositionMin.y) / pixelsPerCopyPixel};
}

lq::Vec2 copyOrigin(lq::Vec2 screenCentre, int width, int height, float pixelsPerCopyPixel) {
    // Gives the corner that toCopyPixels() subtracts. A 200 by 100 copy centred on (400, 300) at
    // scale 1.5 starts at (250, 225), and its centre converts back to (100, 50), the middle of the
    // copy.
    return {screenCentre.x - static_cast<float>(width) * pixelsPerCopyPixel * 0.5f,
            screenCentre.y - static_cast<float>(height) * pixelsPerCopyPixel * 0.5f};
}

}  // namespace painting
