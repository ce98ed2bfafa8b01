#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/ui/UiFixture.h"
#include "examples/DemoDraggable.h"
#include "examples/DemoPicture.h"
#include "examples/DemoTone.h"
#include "platform/log.h"
#include "platform/particles.h"

namespace {

using Shape = DemoPicture::Shape;

float alphaAt(const lq::Texture2D& t, float u, float v) {  // u, v in 0..1 of the picture
    return t.getPixel(static_cast<int>(u * (t.width() - 1)), static_cast<int>(v * (t.height() - 1))).a;
}

// Each shape: solid where it must be, clear where it must not, and soft in between.
TEST(DemoPicture, ShapesCoverTheirInsidesAndBlendTheirEdges) {
    const struct {
        const char* name;
        int width, height;
        float insideU, insideV, outsideU, outsideV;
    } cases[] = {
        {"circle", 64, 64, 0.5f, 0.5f, 0.02f, 0.98f},
        {"roundedSquare", 60, 100, 0.5f, 0.95f, 0.01f, 0.99f},  // tall: round corners, full top edge
        {"star", 80, 80, 0.5f, 0.85f, 0.5f, 0.12f},             // up a top point; the notch below
        {"heart", 80, 80, 0.25f, 0.75f, 0.5f, 0.97f},           // a lobe; the dip between the lobes
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Shape shape{};
        ASSERT_TRUE(DemoPicture::parseShape(c.name, shape));
        const lq::Texture2D t = DemoPicture::paint(shape, c.width, c.height, {0.2f, 0.4f, 0.8f, 1}, false);
        ASSERT_EQ(t.width(), c.width);
        ASSERT_EQ(t.height(), c.height);
        EXPECT_EQ(alphaAt(t, 0.5f, 0.5f), 1.0f);
        EXPECT_EQ(alphaAt(t, c.insideU, c.insideV), 1.0f);
        EXPECT_EQ(alphaAt(t, c.outsideU, c.outsideV), 0.0f);
        EXPECT_EQ(alphaAt(t, 0, 0), 0.0f);
        int soft = 0;
        for (const lq::Color& p : t.getPixels()) soft += p.a > 0 && p.a < 1;
        EXPECT_GT(soft, c.width);  // an anti-aliased rim, not a hard cut
    }
}

TEST(DemoPicture, MattKeepsTheColourAndGlossOnlyLightensIt) {
    const lq::Color base{0.8f, 0.2f, 0.4f, 1};
    const lq::Texture2D matt = DemoPicture::paint(Shape::Circle, 40, 40, base, false);
    const lq::Texture2D gloss = DemoPicture::paint(Shape::Circle, 40, 40, base, true);
    EXPECT_NEAR(matt.getPixel(20, 35).r, 0.8f, 0.003f);
    EXPECT_NEAR(matt.getPixel(20, 5).b, 0.4f, 0.003f);
    const lq::Color top = gloss.getPixel(20, 35), bottom = gloss.getPixel(20, 5);
    EXPECT_GT(top.g, bottom.g);  // lit from above
    EXPECT_GE(bottom.g, 0.2f - 0.003f);
}

TEST(DemoPicture, OnlyTheFourShapeNamesAreKnown) {
    Shape shape = Shape::Heart;
    for (const char* name : {"", "Circle", "square", "stars"}) EXPECT_FALSE(DemoPicture::parseShape(name, shape)) << name;
    EXPECT_EQ(shape, Shape::Heart);
}

// The fixture's engine knows the program's component types.
struct DemoOnScreen : ::testing::Test {
    lq::test::UiFixture f;
    lq::log::Capture log;
};

TEST_F(DemoOnScreen, AnUnknownShapeIsPaintedAsACircleAndEveryDrawerGetsTheSprite) {
    ASSERT_EQ(f.build({{{"name", "Badge"},
                        {"components",
                         {{{"type", "SpriteRenderer"}},
                          {{"type", "ParticleSystem"}},
                          {{"type", "DemoPicture"}, {"fields", {{"shape", "hexagon"}, {"size", {30, 20}}}}}}}}}),
              "");
    EXPECT_TRUE(log.contains("DemoPicture: Badge: unknown shape 'hexagon', painting a circle"));
    const lq::GameObject badge = lq::GameObject::find("Badge");
    const auto& sprite = badge.getComponent<DemoPicture>()->sprite();
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->rect().width, 30);
    EXPECT_EQ(sprite->rect().height, 20);
    EXPECT_EQ(badge.getComponent<lq::SpriteRenderer>()->sprite, sprite);
    EXPECT_EQ(badge.getComponent<lq::ParticleSystem>()->sprite(), sprite);
    const lq::Texture2D circle = DemoPicture::paint(Shape::Circle, 30, 20, {1, 0.6f, 0.7f, 1}, true);
    EXPECT_EQ(sprite->texture()->getPixels().size(), circle.getPixels().size());
    EXPECT_EQ(sprite->texture()->getPixel(15, 10).g, circle.getPixel(15, 10).g);
}

// Pointer pixels are canvas units on the fixture's canvas: the sticker moves by the whole stroke.
TEST_F(DemoOnScreen, TheStickerFollowsTheDragAndSaysWhereItLanded) {
    lq::GameObject sticker = f.image("Sticker", 10, 10, 20, 20);
    sticker.addComponent<DemoDraggable>();
    f.image("Later", 70, 70, 20, 20);  // drawn over the sticker until the drag lifts it
    f.frames();
    f.stroke({20, 20}, {60, 50}, 4);
    EXPECT_NEAR(sticker.transform().anchoredPosition().x, 50, 1e-3f);
    EXPECT_NEAR(sticker.transform().anchoredPosition().y, 40, 1e-3f);
    EXPECT_EQ(sticker.transform().siblingIndex(), 1);
    EXPECT_TRUE(log.contains("DemoDraggable: Sticker dropped at (50, 40)"));
}

// The chime must neither clip nor click: within [-1, 1], starting and ending near silence.
TEST(DemoTone, TheChimeIsAudibleWithoutClippingOrClicks) {
    const auto clip = DemoTone::chime(880, 0.6f);
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->channels(), 1);
    EXPECT_EQ(clip->frequency(), DemoTone::kSampleRate);
    EXPECT_NEAR(clip->length(), 0.6f, 1e-3f);
    const auto data = clip->data();
    float peak = 0;
    for (float s : data) peak = std::max(peak, std::abs(s));
    EXPECT_LE(peak, 1.0f);
    EXPECT_GT(peak, 0.3f);
    EXPECT_LT(std::abs(data.front()), 0.01f);
    EXPECT_LT(std::abs(data.back()), 0.01f);
}

}  // namespace
