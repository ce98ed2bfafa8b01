// Where the screen's picture sits in the window, and where a window point lands on the screen.
#include "app/Window.h"

#include <gtest/gtest.h>

namespace lq::app {
namespace {

// Portrait, 9:16. It is the screen in most layout cases and in all the point cases.
constexpr PixelSize kPhone{720, 1280};

// The tighter side sets the scale and the other is rounded: 1000 x 600 gives a width of 600 * 720
// / 1280 = 337.5, so 338, and a left bar of (1000 - 338) / 2 = 331. An area or screen without size
// gives an empty rectangle.
TEST(WindowLayout, ThePictureFitsWithItsAspectKeptAndCentred) {
    const struct {
        PixelSize area, screen;
        RectI picture;
    } cases[] = {
        {{720, 1280}, kPhone, {0, 0, 720, 1280}},    // exact
        {{360, 640}, kPhone, {0, 0, 360, 640}},      // half size, no bars
        {{1000, 600}, kPhone, {331, 0, 338, 600}},   // wide window: bars left and right
        {{720, 2000}, kPhone, {0, 360, 720, 1280}},  // tall window: bars above and below
        {{1080, 1920}, {1080, 2340}, {97, 0, 886, 1920}},
        {{1000, 1}, {1, 1000}, {499, 0, 1, 1}},  // never thinner than a pixel
        {{0, 600}, kPhone, {}},
        {{600, 600}, {0, 0}, {}},
    };
    for (const auto& c : cases) {
        const RectI r = fitScreen(c.area, c.screen);
        SCOPED_TRACE(std::to_string(c.area.width) + "x" + std::to_string(c.area.height));
        EXPECT_EQ(r.x, c.picture.x);
        EXPECT_EQ(r.y, c.picture.y);
        EXPECT_EQ(r.width, c.picture.width);
        EXPECT_EQ(r.height, c.picture.height);
    }
}

// A screen that fits keeps its size and is not enlarged. Otherwise the tighter side gets 90 % of
// the display: a height of 1400 allows 1260, and 1260 * 720 / 1280 = 708.75 rounds to a width of
// 709.
TEST(WindowLayout, ANewWindowFitsWithinMostOfTheDisplay) {
    const struct {
        PixelSize screen, display, window;
    } cases[] = {
        {kPhone, {2560, 1600}, kPhone},       // fits as it is
        {kPhone, {1280, 1400}, {709, 1260}},  // 90 % of the height
        {kPhone, {800, 600}, {304, 540}},
        {{1080, 2340}, {1920, 1080}, {449, 972}},
        {{2000, 500}, {1000, 1000}, {900, 225}},  // 90 % of the width
        {kPhone, {}, kPhone},                     // display unknown
    };
    for (const auto& c : cases)
        EXPECT_EQ(initialWindowSize(c.screen, c.display), c.window)
            << c.display.width << "x" << c.display.height;
}

// Window y runs down and screen y runs up. In a 360 x 640 window the scale is 2, so (0.5, 0.5)
// becomes x = 1 and y = 1280 - 1 = 1279. With side bars the picture's offset comes off first: (500
// - 331) * 720 / 338 = 360.
TEST(WindowLayout, WindowPointsLandOnTheScreenFromItsLowerLeftCorner) {
    const struct {
        const char* what;
        PixelSize window;
        Vec2 at;
        Vec2 point;
        // The near edge counts as inside and the far edge does not. A point outside still gets a
        // position, clamped to the picture, so both fields need checking.
        bool inside;
    } cases[] = {
        {"top-left pixel's centre", {360, 640}, {0.5f, 0.5f}, {1, 1279}, true},
        {"window centre", {360, 640}, {180, 320}, {360, 640}, true},
        {"bottom-right pixel's centre", {360, 640}, {359.5f, 639.5f}, {719, 1}, true},
        {"the far edge is off the picture", {360, 640}, {360, 640}, {720, 0}, false},
        {"centre through side bars", {1000, 600}, {500, 300}, {360, 640}, true},
        {"picture's left edge", {1000, 600}, {331, 300}, {0, 640}, true},
        {"left bar clamps to the edge", {1000, 600}, {100, 300}, {0, 640}, false},
        {"right bar clamps to the edge", {1000, 600}, {900, 0}, {720, 1280}, false},
        {"top bar", {720, 2000}, {360, 100}, {360, 1280}, false},
        {"outside the window", {1000, 600}, {-50, 2000}, {0, 0}, false},
        {"no window", {0, 0}, {10, 10}, {0, 0}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const ScreenHit hit = windowToScreen(c.at, c.window, kPhone);
        // Scaling by a ratio such as 720 / 338 is not exact in floats, hence the small tolerance.
        EXPECT_NEAR(hit.point.x, c.point.x, 1e-3);
        EXPECT_NEAR(hit.point.y, c.point.y, 1e-3);
        EXPECT_EQ(hit.inside, c.inside);
    }
}

}  // namespace
}  // namespace lq::app
