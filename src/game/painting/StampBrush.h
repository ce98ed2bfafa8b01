#pragma once
// The pixel core of the stamp-brush surface: clearing the working copy under a stamp and
// counting the cleared pixels.
//
// Contract
// - The stamp's pixels with alpha != 0 clear; those with alpha 0 put the picture back. Its
//   alpha is read once, at construction, into row spans of each kind.
// - block(u, v): with halves hw = BW/2, hh = BH/2 (integer), the block runs from
//   round(max(u - hw, 0)) to round(min(u + hw, W)) across and likewise up, rounding halves to
//   even (2.5 -> 2, 3.5 -> 4). nullopt when a side comes out negative or the position is not finite, or wider
//   or taller than the stamp (a float rounding edge the stamp cannot cover). The stamp is always read from
//   its own lower-left corner, also when the block was cut at the picture's left or bottom.
// - stamp(): for each block pixel k, a visible copy pixel (alpha != 0) under a clearing stamp
//   pixel gets alpha 0 and counts +1; one under a transparent stamp pixel is reset to the
//   picture's pixel; a cleared pixel stays cleared. Returns the count added (0 for no block,
//   for a picture of another size than the copy, or for a non-RGBA32 copy). Marks the block
//   dirty; the caller uploads.
// - One thread at a time, like the textures.
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/math.h"
#include "platform/texture.h"

namespace painting {

class StampBrush {
public:
    // The surface finishes once more pixels than this are cleared.
    static constexpr int kClearedToFinish = 382574;

    StampBrush() = default;
    explicit StampBrush(const lq::Texture2D& stamp);

    int width() const { return width_; }
    int height() const { return height_; }

    std::optional<lq::RectI> block(lq::Vec2 at, int pictureWidth, int pictureHeight) const;
    int stamp(lq::Texture2D& copy, const lq::Texture2D& picture, lq::Vec2 at) const;

private:
    struct Span {
        int row, begin, end;  // stamp row, columns [begin, end)
        bool clears;          // alpha != 0 over the whole span, else alpha 0
    };
    int width_ = 0, height_ = 0;
    std::vector<Span> spans_;  // cover every stamp pixel, row by row
};

constexpr bool stampFinished(int pixelCount) { return pixelCount > StampBrush::kClearedToFinish; }

// The finish: the picture written over the copy; unless `keepDesign`, with alpha 0 on every
// pixel whose alpha is exactly 1.0 (partial alpha stays). False (nothing changes) when the
// sizes differ. Marks the copy dirty.
bool finishStamping(lq::Texture2D& copy, const lq::Texture2D& picture, bool keepDesign);

}  // namespace painting
