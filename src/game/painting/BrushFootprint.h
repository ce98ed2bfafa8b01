#pragma once
// The pixel core of the colour, pattern and colour-over surfaces: a brush footprint and one
// brush step into a working copy.
//
// Contract
// - The footprint is every pixel of the brush picture whose alpha is exactly 1.0 (byte 255;
//   254 reads 0.996 and is left out), kept as row spans, computed once at construction. A
//   brush picture that is empty, or has no fully opaque pixel, gives an empty footprint that
//   paints nothing.
// - A step puts the footprint with its lower-left pixel at (u - FW/2, v - FH/2) (integer
//   halves) in working-copy pixels; footprint pixel (i, j) lands at column ceil(u - FW/2 + i),
//   row ceil(v - FH/2 + j), computed in 32-bit floats in that order, and is used only when that
//   position p satisfies 0 < p < side and ceil(p) < side. Column 0 and row 0 are never painted.
// - Sources are read at the same column and row as the copy. A source of another size is read
//   with its wrap mode (Texture2D::getPixel rules).
// - The working copy must be RGBA32; an RGB24 copy (no alpha to write) logs one warning and
//   is left alone. A step marks the rectangle it wrote with markDirty (Reveal: only when it
//   revealed something) and never calls apply(): the caller uploads once per step.
// - paint() reuses scratch held by the footprint: one thread at a time, like the textures.
#include <cstdint>
#include <span>
#include <vector>

#include "platform/math.h"
#include "platform/texture.h"

namespace painting {

enum class BrushMode {
    Reveal,   // source pixel where the copy is still transparent and the source visible; counted
    Glitter,  // source pixel as it is, transparent ones included, over whatever is there
    Pattern,  // source pixel where its alpha > 0
    Colour,   // the given colour
};

struct StepResult {
    int revealed = 0;     // Reveal: pixels that became visible in this step (each counted once)
    lq::RectI changed{};  // the rectangle marked dirty; empty when nothing was written
};

class BrushFootprint {
public:
    struct Span {
        int row, begin, end;  // footprint row, columns [begin, end)
    };

    BrushFootprint() = default;
    explicit BrushFootprint(const lq::Texture2D& brush);

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return spans_.empty(); }
    std::span<const Span> spans() const { return spans_; }
    int pixelCount() const { return pixelCount_; }

    // One step at (u, v) in working-copy pixels. `source` is needed by every mode but Colour;
    // an empty source writes nothing there. `colour` is used by Colour only.
    StepResult paint(lq::Texture2D& copy, const lq::Texture2D& source, lq::Vec2 at, BrushMode mode,
                     lq::Color colour = {});

private:
    struct Axis {
        int first = 0, last = -1;  // footprint indices that land inside, [first, last]
        int target = 0;            // copy column/row of `first`
        bool contiguous = true;    // index k lands on target + (k - first); else see the map
    };
    static Axis place(float centre, int half, int side, std::vector<int>& map);
    static void fillMap(const Axis& axis, std::vector<int>& map);
    StepResult paintRuns(lq::Texture2D& copy, const lq::Texture2D& source, const Axis& cols, const Axis& rows,
                         BrushMode mode, std::uint32_t colour) const;
    StepResult paintEach(lq::Texture2D& copy, const lq::Texture2D& source, const Axis& cols, BrushMode mode,
                         std::uint32_t colour) const;

    int width_ = 0, height_ = 0, pixelCount_ = 0;
    std::vector<Span> spans_;
    std::vector<int> colMap_, rowMap_;  // scratch: footprint column/row to copy column/row, -1 outside
};

// Screen pixels a reference pixel (a working-copy pixel) covers, as the main camera shows the
// world at 100 reference pixels a unit: the width's share of 720 on a phone whose camera keeps
// the reference width, the height's share of 1280 on a wider screen. Without a camera, the
// width's share.
float screenPixelsPerCopyPixel();

// The brush centre in working-copy pixels for a screen point, given the copy's lower-left
// corner on screen and the screen pixels a copy pixel covers (the same on both axes).
lq::Vec2 toCopyPixels(lq::Vec2 screenPoint, lq::Vec2 rectPositionMin, float pixelsPerCopyPixel);

// Screen position of a width x height copy's lower-left corner, from its centre on screen.
lq::Vec2 copyOrigin(lq::Vec2 screenCentre, int width, int height, float pixelsPerCopyPixel);

}  // namespace painting
