/*
 * Runs alpha tweens on the components that can fade and checks the value midway and at the end,
 * then reads a pixel to show that the alpha reaches the screen. Time moves only through the
 * engine's run(), so each check follows a run of known length.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/ui/UiFixture.h"
#include "platform/tween.h"

namespace lq::test {
namespace {

TEST(UiFades, EveryDrawingComponentFadesToItsAlpha) {
    const struct {
        const char* name;
        std::function<Fadeable*(GameObject)> add;
    } cases[] = {
        {"Image", [](GameObject o) { return o.addComponent<Image>(); }},
        {"RawImage", [](GameObject o) { return o.addComponent<RawImage>(); }},
        {"Text", [](GameObject o) { return o.addComponent<Text>(); }},
        {"SpriteRenderer", [](GameObject o) { return o.addComponent<SpriteRenderer>(); }},
        {"CanvasGroup", [](GameObject o) { return o.addComponent<CanvasGroup>(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        UiFixture f;
        Fadeable* target = c.add(DrawFixture::element(c.name, f.canvas->transform(), 0, 0, 10, 10));
        EXPECT_EQ(target->alpha(), 1);
        TweenSettings linear;
        linear.ease = Ease::Linear;
        Tween::fade(target, 0.25f, 0.5f, linear);
        f.draw.engine.run(0.25);
        // Halfway through a linear fade from 1 to 0.25: 1 - 0.75 * 0.5 = 0.625.
        EXPECT_NEAR(target->alpha(), 0.625f, 0.02f);
        // 0.75 s in total outlasts the 0.5 s fade, so the value must rest exactly on its target.
        f.draw.engine.run(0.5);
        EXPECT_FLOAT_EQ(target->alpha(), 0.25f);
    }
}

TEST(UiFades, AFadedImageDrawsAtItsAlpha) {
    UiFixture f;
    GameObject o = f.image("Veil", 0, 0, 100, 100);
    Tween::fade(o.getComponent<Image>(), 0.5f, 0.2f);
    f.draw.engine.run(0.3);
    // White at half alpha over the black background.
    EXPECT_EQ(DrawFixture::pixel(50, 50), 0x808080u);
}

}  // namespace
}  // namespace lq::test
