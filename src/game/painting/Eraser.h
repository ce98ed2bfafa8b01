#pragma once
// The pixel core of the eraser surface: a picture cut to a reference outline, erased along
// strokes with a round tip, counting the erased pixels.
//
// Contract
// - cut(picture, reference): the erasable copy is the picture with alpha 0 wherever the
//   reference is transparent; totalPixel counts the reference's visible pixels. The two
//   pictures must have the same size; otherwise nothing is made and cut returns false.
// - erase(x, y, drawing), in texture pixels: without `drawing` the stroke starts as a dot at
//   (x, y); with it, the segment from the previous point to (x, y) is erased. Every pixel of
//   the box around both points widened by the radius (clamped to the texture) whose squared
//   distance to the nearest stroke point is <= radius^2 and whose alpha is > 0 becomes
//   (0, 0, 0, 0) and counts once. A drawing step at the previous point itself has no segment
//   and erases nothing. Distances are computed in 32-bit floats. Returns the pixels erased;
//   marks the box dirty (the caller uploads).
// - Main thread, like its texture.
#include "platform/texture.h"

namespace painting {

class Eraser {
public:
    explicit Eraser(int radius = 0) : radius_(radius) {}

    bool cut(const lq::Texture2D& picture, const lq::Texture2D& reference);
    int erase(int x, int y, bool drawing);

    lq::Texture2D& texture() { return texture_; }
    int pixelCount() const { return pixelCount_; }
    int totalPixel() const { return totalPixel_; }

private:
    lq::Texture2D texture_;
    int radius_;
    int lastX_ = 0, lastY_ = 0;
    int pixelCount_ = 0, totalPixel_ = 0;
};

}  // namespace painting
