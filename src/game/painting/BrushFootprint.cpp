#include "game/painting/BrushFootprint.h"

#include <algorithm>
#include <cmath>

#include "game/painting/Rgba8.h"
#include "game/state/Lacquer_AppController.h"
#include "platform/log.h"

namespace painting {
namespace {

// One written pixel per mode; the run loops below call these so that gcc vectorises them.
inline std::uint32_t revealed(std::uint32_t copy, std::uint32_t source, int& count) {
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
        case BrushMode::Reveal: return revealed(copy, source, count);
        case BrushMode::Glitter: return source;
        case BrushMode::Pattern: return patterned(copy, source);
        case BrushMode::Colour: return colour;
    }
    return copy;
}

// n pixels of one span; `source` is unused (and may be null) for Colour.
int writeRun(BrushMode mode, std::uint8_t* dst, const std::uint8_t* src, int n, std::uint32_t colour) {
    int count = 0;
    switch (mode) {
        case BrushMode::Reveal:
            for (int k = 0; k < n; ++k)
                storePixel(dst + 4 * k, revealed(loadPixel(dst + 4 * k), loadPixel(src + 4 * k), count));
            break;
        case BrushMode::Glitter: std::memcpy(dst, src, static_cast<std::size_t>(n) * 4); break;
        case BrushMode::Pattern:
            for (int k = 0; k < n; ++k)
                storePixel(dst + 4 * k, patterned(loadPixel(dst + 4 * k), loadPixel(src + 4 * k)));
            break;
        case BrushMode::Colour:
            for (int k = 0; k < n; ++k) storePixel(dst + 4 * k, colour);
            break;
    }
    return count;
}

struct Bounds {
    bool any = false;
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // [x0, x1) x [y0, y1)
    void add(int x, int y, int n) {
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
    colMap_.resize(static_cast<std::size_t>(width_));
    rowMap_.resize(static_cast<std::size_t>(height_));
}

BrushFootprint::Axis BrushFootprint::place(float centre, int half, int side, std::vector<int>& map) const {
    Axis axis;
    const float base = centre - static_cast<float>(half);
    for (int k = 0; k < static_cast<int>(map.size()); ++k) {
        const float p = base + static_cast<float>(k);
        // ceil(p) < side implies p < side; NaN fails both tests.
        const bool inside = p > 0.0f && std::ceil(p) < static_cast<float>(side);
        map[k] = inside ? static_cast<int>(std::ceil(p)) : -1;
        if (!inside) continue;
        if (axis.last < axis.first) axis.first = k;
        else if (map[k] != map[axis.first] + (k - axis.first)) axis.contiguous = false;
        axis.last = k;
    }
    return axis;
}

StepResult BrushFootprint::paint(lq::Texture2D& copy, const lq::Texture2D& source, lq::Vec2 at, BrushMode mode,
                                 lq::Color colour) {
    if (copy.format() != lq::TextureFormat::RGBA32) {
        lq::log::warning("Brush step skipped: the working copy has no alpha channel");
        return {};
    }
    if (empty() || copy.empty() || (mode != BrushMode::Colour && source.empty())) return {};
    const Axis cols = place(at.x, width_ / 2, copy.width(), colMap_);
    const Axis rows = place(at.y, height_ / 2, copy.height(), rowMap_);
    if (cols.last < cols.first || rows.last < rows.first) return {};

    const bool sameSize = source.width() == copy.width() && source.height() == copy.height();
    const std::uint32_t packed = packColor(colour);
    StepResult result = cols.contiguous && (mode == BrushMode::Colour || sameSize)
                            ? paintRuns(copy, source, cols, mode, packed)
                            : paintEach(copy, source, cols, mode, packed);
    if (mode == BrushMode::Reveal && result.revealed == 0) result.changed = {};
    copy.markDirty(result.changed);
    return result;
}

StepResult BrushFootprint::paintRuns(lq::Texture2D& copy, const lq::Texture2D& source, const Axis& cols,
                                     BrushMode mode, std::uint32_t colour) {
    StepResult result;
    Bounds bounds;
    const std::size_t w = static_cast<std::size_t>(copy.width());
    std::uint8_t* dst = copy.rgba8();
    const std::uint8_t* src = mode == BrushMode::Colour ? nullptr : source.rgba8();
    for (const Span& span : spans_) {
        const int row = rowMap_[span.row];
        const int begin = std::max(span.begin, cols.first), end = std::min(span.end, cols.last + 1);
        if (row < 0 || begin >= end) continue;
        const int x = colMap_[cols.first] + (begin - cols.first);
        const std::size_t at = (row * w + x) * 4;
        result.revealed += writeRun(mode, dst + at, src ? src + at : nullptr, end - begin, colour);
        bounds.add(x, row, end - begin);
    }
    result.changed = bounds.rect();
    return result;
}

// Columns that do not advance one by one (float rounding at a whole number), or a source of
// another size: pixel by pixel through the maps.
StepResult BrushFootprint::paintEach(lq::Texture2D& copy, const lq::Texture2D& source, const Axis& cols,
                                     BrushMode mode, std::uint32_t colour) {
    StepResult result;
    Bounds bounds;
    const bool sameSize = source.width() == copy.width() && source.height() == copy.height();
    const std::size_t w = static_cast<std::size_t>(copy.width());
    for (const Span& span : spans_) {
        const int row = rowMap_[span.row];
        if (row < 0) continue;
        for (int k = std::max(span.begin, cols.first); k < std::min(span.end, cols.last + 1); ++k) {
            const int col = colMap_[k];
            std::uint8_t* dst = copy.rgba8() + (row * w + col) * 4;
            std::uint32_t s = 0;
            if (mode != BrushMode::Colour)
                s = sameSize ? loadPixel(source.rgba8() + (row * w + col) * 4) : packColor(source.getPixel(col, row));
            storePixel(dst, written(mode, loadPixel(dst), s, colour, result.revealed));
            bounds.add(col, row, 1);
        }
    }
    result.changed = bounds.rect();
    return result;
}

lq::Vec2 toCopyPixels(lq::Vec2 screenPoint, lq::Vec2 rectPositionMin, float screenWidth) {
    return {Lacquer_AppController::getRWidth(screenPoint.x - rectPositionMin.x, screenWidth),
            Lacquer_AppController::getRWidth(screenPoint.y - rectPositionMin.y, screenWidth)};
}

lq::Vec2 copyOrigin(lq::Vec2 screenCentre, int width, int height, float screenWidth, float screenHeight) {
    return {screenCentre.x - Lacquer_AppController::getMWidth(static_cast<float>(width), screenWidth) * 0.5f,
            screenCentre.y - Lacquer_AppController::getMHeight(static_cast<float>(height), screenHeight) * 0.5f};
}

}  // namespace painting
