#pragma once
// Helpers for RectI (x, y = the lower-left corner, both in whole pixels).
// A rectangle with a width or height of zero or less is empty; every empty rectangle is
// equivalent, and operations return RectI{} for an empty result.
#include <algorithm>

#include "platform/math.h"

namespace lq {

inline bool isEmpty(const RectI& r) { return r.width <= 0 || r.height <= 0; }

inline bool operator==(const RectI& a, const RectI& b) {
    if (isEmpty(a) || isEmpty(b)) return isEmpty(a) && isEmpty(b);
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

// The smallest rectangle holding both (an empty operand is ignored).
inline RectI unite(const RectI& a, const RectI& b) {
    if (isEmpty(a)) return isEmpty(b) ? RectI{} : b;
    if (isEmpty(b)) return a;
    const int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    const int x1 = std::max(a.x + a.width, b.x + b.width);
    const int y1 = std::max(a.y + a.height, b.y + b.height);
    return {x0, y0, x1 - x0, y1 - y0};
}

inline RectI intersect(const RectI& a, const RectI& b) {
    const int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const int x1 = std::min(a.x + a.width, b.x + b.width);
    const int y1 = std::min(a.y + a.height, b.y + b.height);
    if (x1 <= x0 || y1 <= y0) return {};
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace lq
