#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "SurfaceFixture.h"
#include "game/painting/DrawLines.h"
#include "platform/log.h"

namespace lq::test {
namespace {

struct EraserSurface : SurfaceFixture {
    // A 40 x 40 opaque picture cut to a reference whose columns from 18 on are transparent,
    // erased with radius 3.
    void build(const std::function<void(DrawLines&)>& tweak = {}) {
        car = GameObject::create("Car");
        auto* reference = car.addComponent<SpriteRenderer>();
        reference->sprite =
            Sprite::create(picture(40, 40,
                                   [](int x, int) {
                                       return Rgba{1, 1, 1, static_cast<std::uint8_t>(x < 18 ? 255 : 0)};
                                   }),
                           {0, 0, 40, 40});
        dirt = nail("Dirt", {0, 0, 0}, solid(40, 40, colour));
        eraser = dirt.addComponent<DrawLines>();
        eraser->car = reference;
        eraser->erSize = 3;
        if (tweak) tweak(*eraser);
        activate(dirt);
    }
    // The world point over texture pixel (x, y).
    static Vec2 over(int x, int y) { return {-0.2f + (x + 0.5f) / 100, -0.2f + (y + 0.5f) / 100}; }
    bool erased(int x, int y) const { return pixel(*eraser->m_Texture, x, y).a == 0; }
    int erasedInside() const {
        int n = 0;
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 18; ++x) n += erased(x, y);
        return n;
    }

    const Rgba colour{120, 90, 30, 255};
    GameObject car, dirt;
    DrawLines* eraser = nullptr;
};

TEST_F(EraserSurface, StartsCutToTheReferenceOutline) {
    build();
    EXPECT_EQ(dirt.getComponent<SpriteRenderer>()->sprite->texture(), eraser->m_Texture);
    EXPECT_EQ(eraser->totalPixel(), 18 * 40);
    EXPECT_EQ(erasedInside(), 0);
    EXPECT_TRUE(erased(18, 5));
    EXPECT_EQ(pixel(*eraser->m_Texture, 17, 5), colour);
}

TEST_F(EraserSurface, AStrokeErasesTheCapsuleAroundItsPathAndCountsEachPixelOnce) {
    build();
    down(over(10, 10));  // a dot
    move(over(20, 10));  // the segment from (10, 10); beyond column 17 nothing is left to count
    const struct {
        int x, y;
        bool erased;
    } probes[] = {
        // the box ends before max + radius: row 13 is 3 away but outside it; row 7 is inside
        {15, 12, true}, {15, 13, false}, {7, 10, true}, {6, 10, false}, {17, 7, true}, {17, 6, false}};
    for (const auto& p : probes) EXPECT_EQ(erased(p.x, p.y), p.erased) << p.x << ", " << p.y;
    EXPECT_EQ(eraser->pixelCount(), erasedInside());
    const int afterStroke = eraser->pixelCount();

    move(over(20, 10));       // resting: no step
    eraser->UpdateTexture();  // the same point again while drawing: a zero-length segment
    EXPECT_EQ(eraser->pixelCount(), afterStroke);

    // Lifting ends the stroke: the next touch starts as a dot, not joined to (20, 10).
    up(over(20, 10));
    down(over(10, 30));
    EXPECT_FALSE(erased(15, 20));
    EXPECT_TRUE(erased(10, 30));
    EXPECT_EQ(eraser->pixelCount(), erasedInside());
}

TEST_F(EraserSurface, LeavingTheObjectEndsTheStroke) {
    build();
    down(over(5, 5));
    move({1, 0});       // off the collider
    move(over(5, 35));  // back on: a dot, no line from (5, 5)
    EXPECT_FALSE(erased(5, 20));
    EXPECT_TRUE(erased(5, 35));
}

TEST_F(EraserSurface, EachMissingPieceLogsItsLineAndErasesNothing) {
    const struct {
        const char* name;
        std::function<void(DrawLines&)> tweak;
        const char* line;
    } cases[] = {
        {"no picture", [](DrawLines& d) { d.gameObject().getComponent<SpriteRenderer>()->sprite = nullptr; },
         "DrawLines: no picture on \"Dirt\""},
        {"no reference picture", [](DrawLines& d) { d.car = {}; },
         "DrawLines: no reference picture on \"Dirt\""},
        {"pictures of two sizes",
         [this](DrawLines& d) {
             d.car->sprite = Sprite::create(solid(40, 41, colour), {0, 0, 40, 41});
         },
         "DrawLines: the picture and the reference picture differ in size on \"Dirt\""},
        {"no collider",
         [](DrawLines& d) { GameObject::destroy(d.gameObject().getComponent<BoxCollider2D>()); },
         "DrawLines: no collider on \"Dirt\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        log::Capture log;
        build(c.tweak);
        down(over(10, 10));
        move(over(12, 10));
        up(over(12, 10));
        int lines = 0;
        for (const log::Line& l : log.lines()) lines += l.text == c.line;
        EXPECT_EQ(lines, 1);
        EXPECT_EQ(eraser->pixelCount(), 0);
        GameObject::destroy(dirt);
        GameObject::destroy(car);
        engine.step();
    }
}

TEST_F(EraserSurface, UpdateTextureWithoutAHitLogsItsLine) {
    build();
    log::Capture log;
    eraser->UpdateTexture();
    EXPECT_TRUE(log.contains("DrawLines: no hit collider on \"Dirt\""));
    EXPECT_EQ(eraser->pixelCount(), 0);
}

}  // namespace
}  // namespace lq::test
