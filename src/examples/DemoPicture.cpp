/*
 * Paints a shape into a texture by sampling and shares the resulting sprite with the components on
 * its object. awake turns the scene fields into a shape and a clamped size, and paint does the
 * work: has answers whether a sample lies inside, shade gives the colour, and the share of samples
 * inside scales the alpha. Shapes are tested in coordinates from -1 to 1 with v up, so apart from
 * the rounded square they stretch with the picture.
 */
#include "examples/DemoPicture.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "platform/log.h"
#include "platform/particles.h"
#include "platform/ui.h"

namespace {

using Shape = DemoPicture::Shape;

// Whether (u, v), both -1..1 over the picture with v up, is inside the shape.
bool roundedSquareHas(float u, float v, float aspect) {
    // In units of the shorter side so that the corners stay round on tall pictures.
    const float halfW = aspect >= 1 ? aspect : 1, halfH = aspect >= 1 ? 1 : 1 / aspect;
    const float r = 0.8f;
    // How far the point lies beyond the straight part of the side, 0 within it. With aspect 2 the
    // middle of the right edge gives x = 0.8, y = 0, just inside, while the corner gives 0.8 for
    // both and falls outside.
    const float x = std::max(std::abs(u * halfW) - (halfW - r), 0.0f);
    const float y = std::max(std::abs(v * halfH) - (halfH - r), 0.0f);
    return x * x + y * y <= r * r;
}

bool starHas(float u, float v) {
    constexpr int kPoints = 5;
    constexpr float kInner = 0.48f;  // plump points read as friendly at small sizes
    // The top point ends at 0.905 and the lower ones at about -0.904.
    constexpr float kDrop = 0.095f;  // centres the star's box: its lower points reach only -0.81
    std::array<lq::Vec2, kPoints * 2> corners{};
    for (int i = 0; i < kPoints * 2; ++i) {
        // Starts at the top and steps 36 degrees: corner 0 is at 90, corner 1 at 126. Even corners
        // are outer points, odd ones the notches between them.
        const float a = std::numbers::pi_v<float> * (0.5f + static_cast<float>(i) / kPoints);
        const float r = i % 2 ? kInner : 1.0f;
        corners[i] = {r * std::cos(a), r * std::sin(a) - kDrop};
    }
    bool inside = false;
    for (size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
        const lq::Vec2 a = corners[i], b = corners[j];
        // Counts the edges crossed by a ray towards larger u; an odd number means inside. The
        // first test skips horizontal edges, so the division is never by zero.
        if ((a.y > v) != (b.y > v) && u < (b.x - a.x) * (v - a.y) / (b.y - a.y) + a.x) inside = !inside;
    }
    return inside;
}

// The picture maps to x ±1.16 and y -1.02..1.26, slightly more than the curve spans, so the heart
// fills it without being cut off.
bool heartHas(float u, float v) {
    // (x² + y² - 1)³ <= x² y³ spans x ±1.14, y -1..1.24.
    const float x = u * 1.16f, y = 0.12f + v * 1.14f;
    const float s = x * x + y * y - 1;
    return s * s * s <= x * x * y * y * y;
}

bool has(Shape shape, float u, float v, float aspect) {
    switch (shape) {
        case Shape::RoundedSquare: return roundedSquareHas(u, v, aspect);
        case Shape::Star: return starHas(u, v);
        case Shape::Heart: return heartHas(u, v);
        case Shape::Circle: break;
    }
    // Circle leaves the switch to end here; on a picture that isn't square it becomes an ellipse.
    return u * u + v * v <= 1;
}

float mix(float a, float b, float t) { return a + (b - a) * t; }

// The lacquer look: a little lighter at the top and a soft white spot upper left. Without
// gloss the colour stays flat, so that overlapping matt pictures show no seams.
lq::Color shade(lq::Color base, float u, float v, bool gloss) {
    if (!gloss) return base;
    const float du = (u + 0.38f) / 0.22f, dv = (v - 0.42f) / 0.34f;
    // Full strength, 0.6, up to distance 0.4 from the spot's centre, then fading to 0 at distance
    // 1.4.
    const float spot = 0.6f * std::clamp(1.4f - std::sqrt(du * du + dv * dv), 0.0f, 1.0f);
    // The top lightening grows from 0 at the lower edge to 0.12 at the upper one. At the spot's
    // centre the sum is about 0.69.
    const float white = std::min(0.12f * (v + 1) * 0.5f + spot, 1.0f);
    return {mix(base.r, 1, white), mix(base.g, 1, white), mix(base.b, 1, white), base.a};
}

}  // namespace

void DemoPicture::describe(lq::TypeBuilder<DemoPicture>& t) {
    t.field("shape", &DemoPicture::shape_)
        .field("size", &DemoPicture::size_)
        .field("color", &DemoPicture::color_)
        .field("gloss", &DemoPicture::gloss_)
        .field("pixelsPerUnit", &DemoPicture::pixelsPerUnit_);
}

// Matches exactly, including case. An unknown name leaves out untouched, which is how awake keeps
// its circle.
bool DemoPicture::parseShape(const std::string& name, Shape& out) {
    static const std::array<std::pair<const char*, Shape>, 4> kNames = {
        {{"circle", Shape::Circle}, {"roundedSquare", Shape::RoundedSquare}, {"star", Shape::Star},
         {"heart", Shape::Heart}}};
    for (const auto& [text, shape] : kNames)
        if (name == text) {
            out = shape;
            return true;
        }
    return false;
}

// Needs both sides to be at least 1, as it divides by them; awake clamps them first.
lq::Texture2D DemoPicture::paint(Shape shape, int width, int height, lq::Color color, bool gloss) {
    constexpr int kSamples = 4;  // per side: 16 coverage levels are smooth enough at the edge
    const float aspect = static_cast<float>(width) / static_cast<float>(height);
    std::vector<lq::Color> pixels(static_cast<size_t>(width) * height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            int inside = 0;
            for (int sy = 0; sy < kSamples; ++sy)
                for (int sx = 0; sx < kSamples; ++sx) {
                    const float u = 2 * (x + (sx + 0.5f) / kSamples) / width - 1;
                    const float v = 2 * (y + (sy + 0.5f) / kSamples) / height - 1;
                    inside += has(shape, u, v, aspect);
                }
            if (inside == 0) continue;
            // The colour is taken once, at the pixel's centre; the samples decide just the
            // coverage.
            const float u = 2 * (x + 0.5f) / width - 1, v = 2 * (y + 0.5f) / height - 1;
            lq::Color c = shade(color, u, v, gloss);
            // With 8 of 16 samples inside, alpha is halved. Red, green and blue stay as they are,
            // so edges don't darken.
            c.a *= static_cast<float>(inside) / (kSamples * kSamples);
            pixels[static_cast<size_t>(y) * width + x] = c;
        }
    lq::Texture2D texture(width, height);
    texture.setPixels(pixels);
    texture.apply();
    return texture;
}

void DemoPicture::awake() {
    Shape shape = Shape::Circle;
    if (!parseShape(shape_, shape))
        lq::log::warning("DemoPicture: " + std::string(gameObject().name()) + ": unknown shape '" + shape_ +
                         "', painting a circle");
    // Rounds before clamping: 0.2 becomes 0 and then 1, and 2000 becomes 1024.
    const int w = std::clamp(static_cast<int>(std::lround(size_.x)), 1, kMaxSide);
    const int h = std::clamp(static_cast<int>(std::lround(size_.y)), 1, kMaxSide);
    auto texture = std::make_shared<lq::Texture2D>(paint(shape, w, h, color_, gloss_));
    // At 100 pixels per unit, a 128 pixel picture is 1.28 units wide.
    sprite_ = lq::Sprite::create(texture, {0, 0, w, h}, {0.5f, 0.5f}, pixelsPerUnit_);
    if (auto* r = gameObject().getComponent<lq::SpriteRenderer>()) r->sprite = sprite_;
    if (auto* i = gameObject().getComponent<lq::Image>()) i->sprite = sprite_;
    if (auto* p = gameObject().getComponent<lq::ParticleSystem>()) p->setSprite(sprite_);
}
