#include <gtest/gtest.h>

#include "engine/draw/Drawing.h"  // setScreenSize: the screen the program would set at start
#include "game/state/Lacquer_AppController.h"

namespace {

using Convert = float (*)(float, float);  // the forms taking the screen size

struct ConversionCase {
    const char* name;
    Convert convert;
    float value, screen, expected;
};

// The odd values are where the written order (x * 100 / 720 / 100 * screen) and a simplified
// x * screen / 720 differ in the last bit; the pixel mapping rounds these results up.
TEST(Conversions, ComputeInFloatsInTheWrittenOrder) {
    const ConversionCase cases[] = {
        {"getMWidth 720 on 1080", &Lacquer_AppController::getMWidth, 720.0f, 1080.0f, 1080.0f},
        {"getRWidth 1080 on 1080", &Lacquer_AppController::getRWidth, 1080.0f, 1080.0f, 720.0f},
        {"getMHeight 1280 on 1920", &Lacquer_AppController::getMHeight, 1280.0f, 1920.0f, 1920.0f},
        {"getRHeight 1920 on 1920", &Lacquer_AppController::getRHeight, 1920.0f, 1920.0f, 1280.0f},
        {"getMWidth order", &Lacquer_AppController::getMWidth, 1.5f, 1080.0f, 0x1.1ffffep+1f},
        {"getRWidth order", &Lacquer_AppController::getRWidth, 2.5f, 1920.0f, 0x1.dffffep-1f},
        {"getRHeight order", &Lacquer_AppController::getRHeight, 2.5f, 2400.0f, 0x1.555554p+0f},
    };
    for (const ConversionCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.convert(c.value, c.screen), c.expected);
    }
}

TEST(Conversions, OneArgumentFormsUseTheScreen) {
    lq::engine::setScreenSize(1080, 1920);
    EXPECT_EQ(Lacquer_AppController::getMWidth(720.0f), 1080.0f);
    EXPECT_EQ(Lacquer_AppController::getMHeight(1280.0f), 1920.0f);
    EXPECT_EQ(Lacquer_AppController::getRWidth(1080.0f), 720.0f);
    EXPECT_EQ(Lacquer_AppController::getRHeight(1920.0f), 1280.0f);
    lq::engine::setScreenSize(720, 1280);
}

}  // namespace
