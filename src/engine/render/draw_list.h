#pragma once
// What the compositor draws: a plain list of textured quads, first item drawn first.
//
// Coordinates
// - A sprite's local space is in pixels of its source rectangle: (0, 0) is the rectangle's
//   lower-left corner, (width, height) its upper-right, y up.
// - `transform` maps local space to screen pixels: (0, 0) is the lower-left corner of the
//   screen, y up. The compositor does the flip to the frame buffer's top-down rows.
// - Texture rectangles are in the texture's pixels, (x, y) = lower-left corner (y = 0 is the
//   bottom row). A rectangle reaching outside the texture is cut to it; the part kept stays
//   where it was.
// - Sampling: Point takes the texel under each pixel's centre. Bilinear blends the four
//   nearest; past the rectangle's edge it blends towards transparent, so edges fade over
//   half a texel on either side (smooth edges for turned and scaled sprites). An item moved
//   by whole pixels at scale 1 is copied exactly with either filter.
//
// Lifetime: the pointers must stay valid for the compose() call that gets the list; the
// compositor keeps none of them.
#include <optional>

#include "platform/affine.h"
#include "platform/math.h"
#include "platform/texture.h"

namespace lq {

// A texture whose alpha multiplies the item's coverage (1: shown, 0: cut away); outside
// the mask's rectangle nothing of the item shows.
struct DrawMask {
    Texture2D* texture = nullptr;  // null: no mask
    RectI rect{};                  // in the mask texture's pixels
    Affine2D transform{};          // the mask's local pixels -> screen pixels
};

struct DrawItem {
    Texture2D* texture = nullptr;  // null or empty: the item draws nothing
    RectI rect{};
    Affine2D transform{};
    Color tint{1, 1, 1, 1};  // multiplies the texture's colour and alpha; clamped to [0, 1]
    FilterMode filter = FilterMode::Bilinear;
    DrawMask mask{};
    std::optional<RectI> clip;  // screen pixels; nothing is drawn outside it
    // Names the item from one compose to the next (for example its drawer's id), so that
    // items added, removed or moved in the list redraw only their own areas. 0: the item
    // is named by its position in the list. Keys are below 2^63 and unique in a list.
    std::uint64_t key = 0;
};

}  // namespace lq
