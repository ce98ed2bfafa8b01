#include <gtest/gtest.h>

#include <string>

#include "app/Script.h"
#include "app/ScriptRunner.h"
#include "engine/draw/DrawFixture.h"
#include "engine/input/InputSystem.h"
#include "platform/button.h"

namespace lq::app {
namespace {

// The object lines find UI elements where they are drawn, and a tap there clicks them.
TEST(ScriptUi, TapObjectClicksAButtonOnAScaledCameraCanvas) {
    test::DrawFixture f(200, 400);
    engine::installInput(f.engine);
    Canvas* canvas = f.canvas(RenderMode::ScreenSpaceCamera);  // UI world units are not pixels
    canvas->gameObject().addComponent<CanvasScaler>()->referenceResolution = {100, 200};
    f.frame();
    GameObject play = test::DrawFixture::element("Play", canvas->transform(), 60, 150, 30, 20);
    play.addComponent<Image>();
    int clicks = 0;
    play.addComponent<Button>()->addListener([&clicks] { ++clicks; });

    std::string error;
    const auto script = parseScript("tap-object Play\ntap 10 10\n", "t.script", error);
    ASSERT_TRUE(script) << error;
    EXPECT_TRUE(ScriptRunner(f.engine, {}).run(*script).ok);
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace lq::app
