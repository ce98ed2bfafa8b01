#pragma once
// Whole-picture steps of the paint surfaces: making the hidden working copy, the completion
// rule, showing the finished design, clearing.
//
// Contract
// - Working copies are RGBA32 textures of the picture's size. Every function here marks the
//   whole copy dirty and leaves apply() (the upload) to the caller.
// - Pixels are compared as bytes: "visible" means alpha > 0, "opaque" alpha exactly 1.0 (255).
// - Failures change nothing and return false; the caller writes its own log line.
// - Main thread, like the textures they touch.
#include <cstdint>
#include <vector>

#include "platform/texture.h"

namespace painting {

struct HiddenCopy {
    lq::Texture2D copy;                 // the picture with every alpha set to 0, colours kept
    std::vector<std::uint8_t> colored;  // design reveal: 1 per visible picture pixel, else 0; empty otherwise
    int totalPixel = 0;                 // visible pixels of the picture (both settings)
};

// The working copy of a picture. An empty picture gives an empty copy and a total of 0.
HiddenCopy makeHiddenCopy(const lq::Texture2D& picture, bool designReveal);

// More than 80 % revealed, with the integer division first: (total / 100) * 80, so a design
// of fewer than 100 visible pixels completes at its first revealed pixel.
constexpr bool designComplete(int pixelCount, int totalPixel) { return pixelCount > (totalPixel / 100) * 80; }

// The finished design: the source's pixels, made opaque wherever `colored` is set, written
// over the copy. False (nothing changes) when the source's size differs from the copy's or
// `colored` does not hold one flag per pixel (for instance after it was emptied).
bool showWholeDesign(lq::Texture2D& copy, const lq::Texture2D& source,
                     const std::vector<std::uint8_t>& colored);

// The source's pixels over the copy's width x height with every alpha set to 0 (a source of
// another size is read with its wrap mode). False when the source is empty.
bool clearToTransparent(lq::Texture2D& copy, const lq::Texture2D& source);

// The same, with the source's fully transparent pixels made opaque and the others kept.
bool opaqueOverGaps(lq::Texture2D& copy, const lq::Texture2D& source);

// An RGBA32 copy of the picture, pixels unchanged (an RGB24 picture gives alpha 1).
lq::Texture2D visibleCopy(const lq::Texture2D& picture);

}  // namespace painting
