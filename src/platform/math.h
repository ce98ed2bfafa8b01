#pragma once
// Plain value types shared by every platform kind.
namespace lq {

struct Vec2 { float x = 0, y = 0; };
struct Vec3 { float x = 0, y = 0, z = 0; };
struct Color { float r = 0, g = 0, b = 0, a = 0; };
struct RectI { int x = 0, y = 0, width = 0, height = 0; };

}  // namespace lq
