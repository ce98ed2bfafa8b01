#pragma once
// Demo: paints its own picture at awake — a circle, rounded square, star or heart in one
// colour with soft anti-aliased edges, glossy (lighter at the top, a highlight) or matt — and gives the sprite to the
// SpriteRenderer, Image and ParticleSystem on its object (each one present).
//
// Scene fields: "shape" ("circle", "roundedSquare", "star", "heart"; another name logs one
// warning and paints a circle), "size" (texture pixels [w, h]; each side clamped to
// 1..kMaxSide), "color", "gloss", "pixelsPerUnit" (of the sprite).
#include <memory>
#include <string>

#include "platform/component_type.h"
#include "platform/drawing.h"
#include "platform/math.h"
#include "platform/scene.h"
#include "platform/texture.h"

class DemoPicture : public lq::Component {
public:
    static constexpr int kMaxSide = 1024;
    enum class Shape { Circle, RoundedSquare, Star, Heart };

    static void describe(lq::TypeBuilder<DemoPicture>& t);

    // The shape's pixels: `color` inside (with `gloss` lighter towards the top and a
    // highlight), alpha the share of the pixel the shape covers, transparent outside.
    static lq::Texture2D paint(Shape shape, int width, int height, lq::Color color, bool gloss);
    // The shape named in a scene file; false for an unknown name.
    static bool parseShape(const std::string& name, Shape& out);

    void awake() override;
    const std::shared_ptr<lq::Sprite>& sprite() const { return sprite_; }

private:
    std::string shape_ = "circle";
    lq::Vec2 size_{128, 128};
    lq::Color color_{1, 0.6f, 0.7f, 1};
    bool gloss_ = true;
    float pixelsPerUnit_ = 100;
    std::shared_ptr<lq::Sprite> sprite_;
};
