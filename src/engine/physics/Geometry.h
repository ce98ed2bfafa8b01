#pragma once
// Collider outlines as convex pieces in body space: relative to the object's origin and
// rotation, with its lossy scale applied. The physics backend takes them as they are.
#include <vector>

#include "platform/math.h"

namespace lq {
class Collider2D;
}

namespace lq::engine {

inline constexpr int kMaxPieceVertices = 8;  // the backend's polygon limit

// A circle when `points` is empty; otherwise a convex polygon of 3..kMaxPieceVertices
// points, counter-clockwise, no two equal and no three on a line.
struct Piece {
    std::vector<Vec2> points;
    Vec2 center;
    float radius = 0;
    float area() const;
};

// The collider's shape under `scale`; empty when it has no area.
std::vector<Piece> buildPieces(const Collider2D& collider, Vec2 scale);

// Splits a simple polygon (either winding) into convex pieces; empty when it has no area.
// A self-crossing outline yields the pieces found before the split got stuck.
std::vector<Piece> convexPieces(std::vector<Vec2> outline);

}  // namespace lq::engine
