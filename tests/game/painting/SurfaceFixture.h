#pragma once
// Scenes for the paint surface components: GameFixture's play scene (a camera of 100 pixels
// per unit, world (0, 0) at the centre of the 720 x 1280 screen), pictures drawn at 100
// pixels per unit with box colliders of their size, and one finger driven frame by frame.
#include <cstdint>
#include <functional>
#include <memory>

#include "game/painting/Lacquer_AliColor.h"
#include "game/painting/pixels.h"
#include "game/state/GameFixture.h"
#include "platform/drawing.h"
#include "platform/physics2d.h"

namespace lq::test {

using painting::test::Rgba;

struct SurfaceFixture : GameFixture {
    void SetUp() override { open("Lacquer_05 MatchingPlay"); }
    ~SurfaceFixture() override {
        Lacquer_AliColor::ca = {};
        Lacquer_AppController::IsDialog = false;
    }

    static std::shared_ptr<Texture2D> picture(int w, int h, const std::function<Rgba(int, int)>& pixel) {
        return std::make_shared<Texture2D>(painting::test::texture(w, h, pixel));
    }
    static std::shared_ptr<Texture2D> solid(int w, int h, Rgba pixel) {
        return picture(w, h, [pixel](int, int) { return pixel; });
    }

    // An inactive object at `world` drawing `pic`, with a box collider of the picture's size:
    // add the surface, set its fields, then activate() it.
    static GameObject nail(const char* name, Vec3 world, const std::shared_ptr<Texture2D>& pic) {
        GameObject o = GameObject::create(name);
        o.setActive(false);
        o.transform().setPosition(world);
        o.addComponent<SpriteRenderer>()->sprite = Sprite::create(pic, {0, 0, pic->width(), pic->height()});
        o.addComponent<BoxCollider2D>()->setSize(
            {static_cast<float>(pic->width()) / 100, static_cast<float>(pic->height()) / 100});
        return o;
    }
    // A brush with a square box collider; make it before the nail where both are under a
    // point, so the point query reports the brush.
    static GameObject brush(Vec3 world, float side = 0.2f) {
        GameObject o = GameObject::create("Brush");
        o.transform().setPosition(world);
        o.addComponent<BoxCollider2D>()->setSize({side, side});
        Physics2D::syncTransforms();
        return o;
    }
    // Activates the object and runs the frame in which its components start.
    void activate(GameObject o) {
        o.setActive(true);
        Physics2D::syncTransforms();
        engine.step();
    }

    // One frame each; the finger is id 1.
    void down(Vec2 world) {
        frame([&] { input().fingerDown(1, screenOf(world)); });
    }
    void move(Vec2 world) {
        frame([&] { input().fingerMove(1, screenOf(world)); });
    }
    void up(Vec2 world) {
        frame([&] { input().fingerUp(1, screenOf(world)); });
    }
    template <class Push>
    void frame(Push push) {
        push();
        engine.step();
    }

    static void expectAt(GameObject o, Vec3 p) {
        const Vec3 at = o.transform().position();
        EXPECT_NEAR(at.x, p.x, 1e-4f);
        EXPECT_NEAR(at.y, p.y, 1e-4f);
        EXPECT_NEAR(at.z, p.z, 1e-4f);
    }
    static Rgba pixel(const Texture2D& t, int x, int y) { return painting::test::at(t, x, y); }
    static Rgba hidden(Rgba p) { return {p.r, p.g, p.b, 0}; }
};

}  // namespace lq::test
