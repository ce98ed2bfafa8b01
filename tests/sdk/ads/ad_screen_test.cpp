// The ads a player sees: banners and MRECs drawn at their place and size, a full-screen ad
// over everything with its countdown before the close button, and touches on ads kept from
// the game.
#include "sdk/ads/ad_screen.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/Engine.h"
#include "engine/draw/Drawing.h"
#include "engine/input/InputSystem.h"
#include "platform/drawing.h"
#include "platform/input.h"

namespace lq::sdk::ads {
namespace {

// Puts ads up through AdScreen over a 720 x 1280 surface and checks single pixels, touches and
// whether the engine is suspended. The fixture installs input, drawing and then AdScreen in one
// engine, and a change to an ad is looked for after the next engine step. at() reads the player's
// frame with the ads in it, while Screen::readPixels gives what the game reads. AdScreen is
// reached through static calls, so the fixture clears it after each test.
struct Rgb {
    int r, g, b;
    bool operator==(const Rgb&) const = default;
};
// The colour looked for inside a banner or MREC, and the one behind a full-screen ad.
constexpr Rgb kPaper{249, 247, 239}, kNight{25, 30, 51};

class AdScreenTest : public ::testing::Test {
protected:
    AdScreenTest() {
        engine::installInput(engine_);
        engine::installDrawing(engine_, 720, 1280);
        AdScreen::install(engine_);
    }
    ~AdScreenTest() override { AdScreen::clear(); }

    Rgb at(int x, int y) const {
        const auto p = engine::currentDrawing()->frame().readPixels({x, y, 1, 1}, TextureFormat::RGB24);
        return {p[0], p[1], p[2]};
    }
    // A touch down and up at `p`; the touches the game saw on the down frame.
    int tap(Vec2 p) {
        queue().fingerDown(1, p);
        engine_.step();
        // Read after the step with the finger down and before it is lifted: 0 means that an ad
        // kept the touch, 1 that the game got it.
        const int seen = Input::touchCount();
        queue().fingerUp(1, p);
        engine_.step();
        return seen;
    }
    static engine::InputQueue& queue() { return engine::InputSystem::current()->queue(); }

    engine::Engine engine_;
};

TEST_F(AdScreenTest, ViewsAreDrawnAtTheirPlaceInDpTwoPixelsEach) {
    const struct {
        const char* what;
        Place place;
        int width, height;  // dp
        // At two pixels to the dp a 320 x 50 banner is 640 x 100, and centred it starts at x =
        // (720 - 640) / 2 = 40. y counts up from the bottom edge, so a view 500 pixels high at the
        // top starts at 1280 - 500 = 780, and one in the centre at 390.
        RectI pixels;       // where it lands on the 720 x 1280 screen
    } cases[] = {
        {"banner at the bottom", Place::Bottom, 320, 50, {40, 0, 640, 100}},
        {"collapsible banner's first form at the top", Place::Top, 320, 250, {40, 780, 640, 500}},
        {"MREC in the centre", Place::Center, 300, 250, {60, 390, 600, 500}},
        {"MREC top-left", Place::TopLeft, 300, 250, {0, 780, 600, 500}},
        {"adaptive banner bottom-right", Place::BottomRight, 360, 50, {0, 0, 720, 100}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Takes away the view of the case before, whose colour could otherwise be found at this
        // case's points.
        AdScreen::clear();
        const AdId id = AdScreen::addView({"AdMob", "Banner", "unit", c.place, c.width, c.height, false}, {});
        engine_.step();
        const RectI r = c.pixels;
        EXPECT_NE(at(r.x + r.width - 10, r.y + 10), kPaper) << "hidden until shown";
        AdScreen::setView(id, {"AdMob", "Banner", "unit", c.place, c.width, c.height, true});
        engine_.step();
        EXPECT_EQ(at(r.x + r.width - 10, r.y + 10), kPaper);
        EXPECT_EQ(at(r.x + r.width - 10, r.y + r.height - 10), kPaper);
        // Points beyond the screen are left out: the 360 dp banner is 720 pixels wide and has
        // nothing to its right.
        if (r.x + r.width < 720) {
            EXPECT_NE(at(r.x + r.width + 1, r.y + 10), kPaper) << "right of it";
        }
        if (r.y + r.height < 1280) {
            EXPECT_NE(at(r.x + r.width - 10, r.y + r.height + 1), kPaper) << "above it";
        }
        if (r.y > 0) {
            EXPECT_NE(at(r.x + r.width - 10, r.y - 2), kPaper) << "below it";
        }
    }
}

// The game's captures (a photo of the hand) read its own surface: the ad over it is seen by
// the player and in screenshots, never in what the game reads.
TEST_F(AdScreenTest, AViewIsSeenButNotInTheGamesOwnCapture) {
    AdScreen::addView({"AppLovin MAX", "MREC", "unit", Place::Center, 300, 250, true}, {});
    engine_.step();
    EXPECT_EQ(at(360, 640), kPaper);
    const auto game = Screen::readPixels({360, 640, 1, 1}, TextureFormat::RGB24);
    EXPECT_NE((Rgb{game[0], game[1], game[2]}), kPaper);
    Texture2D capture = Screen::capture();
    // The pixel at x = 360 in row 640, with 720 pixels to a row and 4 bytes to a pixel.
    const std::uint8_t* captured = capture.rgba8() + (640 * 720 + 360) * 4;
    EXPECT_EQ((Rgb{captured[0], captured[1], captured[2]}), (Rgb{game[0], game[1], game[2]}));
    // Read a second time to show that taking the capture changed nothing in the game's surface.
    const auto gameAgain = Screen::readPixels({360, 640, 1, 1}, TextureFormat::RGB24);
    EXPECT_EQ(game, gameAgain);
    EXPECT_EQ(at(360, 640), kPaper) << "the player's frame is left as it was";
    AdScreen::clear();
    engine_.step();
    // With no ad up, the game's surface and the player's frame must agree again at this pixel.
    EXPECT_EQ(Screen::readPixels({360, 640, 1, 1}, TextureFormat::RGB24),
              engine::currentDrawing()->frame().readPixels({360, 640, 1, 1}, TextureFormat::RGB24));
}

TEST_F(AdScreenTest, ATouchOnAViewIsAClickTheGameNeverSees) {
    int clicks = 0;
    AdScreen::addView({"AppLovin MAX", "Banner", "unit", Place::Bottom, 320, 50, true}, [&] { ++clicks; });
    engine_.step();
    // The banner covers y from 0 to 100, so 50 is inside it and 640 far above.
    EXPECT_EQ(tap({360, 50}), 0);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(tap({360, 640}), 1) << "above the banner the game has it";
    EXPECT_EQ(clicks, 1);
}

TEST_F(AdScreenTest, AFullScreenAdCoversTheGameHoldsItAndOffersItsCloseAfterTheCountdown) {
    int clicks = 0, closes = 0;
    // The middle of the button: 12 dp in plus half of 36 dp is 30 dp, or 60 pixels, from the right
    // and top edges, hence 720 - 60 and 1280 - 60.
    const Vec2 closeButton{660, 1220};  // top-right, 36 dp square, 12 dp in
    const AdId id = AdScreen::showFullScreen({"AdMob", "Interstitial", "unit", "here", {}, 1.0, true},
                                             [&] { ++clicks; }, [&] { ++closes; });
    engine_.step();
    EXPECT_TRUE(engine_.suspended()) << "the game lost focus";
    EXPECT_EQ(at(5, 5), kNight);
    EXPECT_EQ(tap(closeButton), 0);
    EXPECT_EQ(closes, 0) << "no close button during the countdown";
    // Until the button is there, a tap at its place counts as a click on the ad.
    EXPECT_EQ(clicks, 1);
    // Just past the countdown of 1.0 second, which runs out during a real sleep with no engine
    // step.
    std::this_thread::sleep_for(std::chrono::milliseconds(1050));
    EXPECT_EQ(tap({360, 100}), 0);
    EXPECT_EQ(tap(closeButton), 0);
    EXPECT_EQ(closes, 1);
    // One click from the countdown and one from the tap low on the ad. The tap that closed it is
    // not a click.
    EXPECT_EQ(clicks, 2);
    // The close callback given above only counts, so the test takes the ad down itself by its id,
    // and the game goes on at the next step.
    AdScreen::closeFullScreen(id);
    engine_.step();
    EXPECT_FALSE(engine_.suspended());
    EXPECT_NE(at(5, 5), kNight);
}

}  // namespace
}  // namespace lq::sdk::ads
