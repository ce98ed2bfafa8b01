/*
 * Turns a box, circle or polygon collider into convex pieces. buildPieces applies offset and scale
 * first; a circle then leaves as a single piece, while boxes and polygons go through convexPieces.
 * There clean runs before anything else, because the later steps read a positive turn as a convex
 * corner and so need a counter-clockwise outline. A convex result is fanned by splitConvex, and
 * any other is cut into triangles by triangulate. An empty vector means the shape has no usable
 * area.
 */
#include "engine/physics/Geometry.h"

#include <algorithm>
#include <cmath>

#include "platform/physics2d.h"

namespace lq::engine {

namespace {

Vec2 sub(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
float cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
// Positive for a left turn at b, negative for a right turn, zero when straight. (0,0), (1,0),
// (1,1) gives 1, twice the triangle's area.
float turn(Vec2 a, Vec2 b, Vec2 c) { return cross(sub(b, a), sub(c, b)); }

// Shoelace sum: positive for counter-clockwise outlines, negative for clockwise ones.
float signedArea(const std::vector<Vec2>& p) {
    float twice = 0;
    for (size_t i = 0; i < p.size(); ++i) twice += cross(p[i], p[(i + 1) % p.size()]);
    return twice / 2;
}

// Tolerances relative to the outline's size, so tiny and huge shapes clean up alike.
float extent(const std::vector<Vec2>& p) {
    float lo[2] = {p[0].x, p[0].y}, hi[2] = {p[0].x, p[0].y};
    for (Vec2 v : p) {
        lo[0] = std::min(lo[0], v.x), lo[1] = std::min(lo[1], v.y);
        hi[0] = std::max(hi[0], v.x), hi[1] = std::max(hi[1], v.y);
    }
    return std::max(hi[0] - lo[0], hi[1] - lo[1]);
}

// Drops repeated points and points on a straight run; makes the winding counter-clockwise.
std::vector<Vec2> clean(std::vector<Vec2> p) {
    if (p.size() < 3) return {};
    const float size = extent(p);
    if (!(size > 0)) return {};
    // Both tests below compare squared lengths or areas, hence size squared. For size 10 eps is
    // 1e-4, so neighbours closer than 0.01 merge.
    const float eps = 1e-6f * size * size;
    bool changed = true;
    // Removing a point gives its neighbours new edges, and the point that slides into slot i is
    // skipped in this pass, so passes repeat until one removes nothing.
    while (changed && p.size() >= 3) {
        changed = false;
        for (size_t i = 0; i < p.size() && p.size() >= 3; ++i) {
            const Vec2 a = p[(i + p.size() - 1) % p.size()], b = p[i], c = p[(i + 1) % p.size()];
            const Vec2 ab = sub(b, a);
            if (ab.x * ab.x + ab.y * ab.y <= eps || std::fabs(turn(a, b, c)) <= eps) {
                p.erase(p.begin() + static_cast<long>(i));
                changed = true;
            }
        }
    }
    if (p.size() < 3) return {};
    if (signedArea(p) < 0) std::reverse(p.begin(), p.end());
    return p;
}

bool isConvex(const std::vector<Vec2>& p) {
    for (size_t i = 0; i < p.size(); ++i)
        if (turn(p[i], p[(i + 1) % p.size()], p[(i + 2) % p.size()]) < 0) return false;
    return true;
}

// Points on an edge count as inside, so an ear is refused even when another vertex only touches
// it.
bool insideTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    return turn(a, b, p) >= 0 && turn(b, c, p) >= 0 && turn(c, a, p) >= 0;
}

// Fans a convex outline into pieces the backend accepts.
void splitConvex(const std::vector<Vec2>& p, std::vector<Piece>& out) {
    // Neighbouring pieces share the edge from p[0] to the last point used. Ten points give 0 to 7,
    // then 0, 7, 8, 9.
    for (size_t first = 1; first + 1 < p.size(); first += kMaxPieceVertices - 2) {
        Piece piece;
        piece.points.push_back(p[0]);
        for (size_t i = first; i < p.size() && piece.points.size() < kMaxPieceVertices; ++i)
            piece.points.push_back(p[i]);
        out.push_back(std::move(piece));
    }
}

// Ear clipping on a counter-clockwise simple outline.
void triangulate(std::vector<Vec2> p, std::vector<Piece>& out) {
    while (p.size() > 3) {
        bool clipped = false;
        for (size_t i = 0; i < p.size() && !clipped; ++i) {
            const size_t ia = (i + p.size() - 1) % p.size(), ic = (i + 1) % p.size();
            const Vec2 a = p[ia], b = p[i], c = p[ic];
            // A reflex or straight corner cannot be an ear.
            if (turn(a, b, c) <= 0) continue;
            bool blocked = false;
            for (size_t j = 0; j < p.size() && !blocked; ++j)
                blocked = j != ia && j != i && j != ic && insideTriangle(p[j], a, b, c);
            if (blocked) continue;
            out.push_back({{a, b, c}, {}, 0});
            p.erase(p.begin() + static_cast<long>(i));
            clipped = true;
        }
        if (!clipped) return;  // self-crossing: keep what was found
    }
    if (turn(p[0], p[1], p[2]) > 0) out.push_back({p, {}, 0});
}

Vec2 scaled(Vec2 v, Vec2 s) { return {v.x * s.x, v.y * s.y}; }

}  // namespace

float Piece::area() const {
    if (points.empty()) return 3.14159265f * radius * radius;
    return signedArea(points);
}

std::vector<Piece> convexPieces(std::vector<Vec2> outline) {
    std::vector<Vec2> p = clean(std::move(outline));
    std::vector<Piece> out;
    if (p.empty()) return out;
    if (isConvex(p)) splitConvex(p, out);
    else triangulate(std::move(p), out);
    return out;
}

std::vector<Piece> buildPieces(const Collider2D& collider, Vec2 scale) {
    const Vec2 offset = scaled(collider.offset(), scale);
    if (auto* box = dynamic_cast<const BoxCollider2D*>(&collider)) {
        // Absolute half sizes keep lo below hi under a mirrored scale.
        const float hx = std::fabs(box->size().x * scale.x) / 2, hy = std::fabs(box->size().y * scale.y) / 2;
        return convexPieces({{offset.x - hx, offset.y - hy},
                             {offset.x + hx, offset.y - hy},
                             {offset.x + hx, offset.y + hy},
                             {offset.x - hx, offset.y + hy}});
    }
    if (auto* circle = dynamic_cast<const CircleCollider2D*>(&collider)) {
        // A circle stays a circle under uneven scale by taking the larger factor: radius 0.5 under
        // (2, -3) becomes 1.5.
        const float r = circle->radius() * std::max(std::fabs(scale.x), std::fabs(scale.y));
        if (!(r > 0)) return {};
        return {Piece{{}, offset, r}};
    }
    if (auto* polygon = dynamic_cast<const PolygonCollider2D*>(&collider)) {
        std::vector<Vec2> outline;
        for (Vec2 v : polygon->points()) outline.push_back(scaled({v.x + collider.offset().x, v.y + collider.offset().y}, scale));
        // A scale negative on one axis flips the winding, which clean turns back.
        return convexPieces(std::move(outline));
    }
    return {};
}

}  // namespace lq::engine
