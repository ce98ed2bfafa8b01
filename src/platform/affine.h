/*
 * Builds, applies, composes and inverts 2D transforms held as six floats, each operation returning
 * a new value.
 */
#pragma once
// 2D affine transform [a c tx; b d ty; 0 0 1] acting on column vectors (x, y, 1).
#include <cmath>

#include "platform/math.h"

namespace lq {

struct Affine2D {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Affine2D trs(Vec2 t, float degrees, Vec2 s) {
        const float r = degrees * 3.14159265358979f / 180.0f;
        const float cs = std::cos(r), sn = std::sin(r);
        // Scales, then rotates, then translates: t (5, 0), 90 degrees and s (2, 1) take (1, 0) to
        // about (5, 2).
        return {cs * s.x, sn * s.x, -sn * s.y, cs * s.y, t.x, t.y};
    }
    Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // Leaves out the translation, for directions and offsets.
    Vec2 applyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    Affine2D operator*(const Affine2D& o) const {  // this after o
        return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    Affine2D inverse() const {
        const float det = a * d - b * c;
        // A singular matrix gives all zeros, not the identity, so apply() then sends every point
        // to the origin.
        if (det == 0) return {0, 0, 0, 0, 0, 0};
        const float i = 1.0f / det;
        return {d * i, -b * i, -c * i, a * i, (c * ty - d * tx) * i, (b * tx - a * ty) * i};
    }
};

}  // namespace lq
