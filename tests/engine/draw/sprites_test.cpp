/*
 * Draws small scenes and compares the resulting pixels, mostly as rows of letters with the top row
 * first. Each test builds a DrawFixture of a chosen screen size, places drawers in world units,
 * steps a frame and reads the screen back; a change to a drawer shows only after the next frame.
 * With the default camera one unit is one pixel and the origin is the screen's centre, so on an 8
 * x 4 screen world (-4, -2) is pixel (0, 0). Later tests look at the draw list, the redraw
 * statistics, screen captures and the camera's conversions.
 */
#include <gtest/gtest.h>

#include "engine/draw/DrawFixture.h"
#include "engine/draw/Drawing.h"
#include "platform/log.h"

namespace lq::test {
namespace {

// ---- order --------------------------------------------------------------------------------

TEST(SpriteDrawing, SortingLayerThenOrderThenSceneOrder) {
    struct Case {
        const char* name;
        const char* redLayer;
        int redOrder;
        const char* greenLayer;
        int greenOrder;
        // The letter expected where the two squares overlap.
        char top;
    };
    const Case cases[] = {
        {"same order: later in the scene on top", "Default", 0, "Default", 0, 'G'},
        {"higher order on top", "Default", 1, "Default", 0, 'R'},
        {"layer before order", "Foreground", -5, "Default", 10, 'R'},
        {"background below default", "Default", 0, "Background", 9, 'R'},
        {"unknown layer draws in Default", "Nowhere", 1, "Default", 0, 'R'},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Created before the fixture and anew in each case, so a warning from one case cannot
        // satisfy the check in another.
        log::Capture quiet;
        DrawFixture f;
        // Red covers columns 0 and 1, green columns 1 and 2. Only column 1 is contested; pixels
        // (0, 0) and (2, 1) show that both squares were drawn at all.
        SpriteRenderer* red = f.drawer("red", DrawFixture::plain(2, 2, {1, 0, 0, 1}), -4, -2);
        SpriteRenderer* green = f.drawer("green", DrawFixture::plain(2, 2, {0, 1, 0, 1}), -3, -2);
        red->sortingLayerName = c.redLayer, red->sortingOrder = c.redOrder;
        green->sortingLayerName = c.greenLayer, green->sortingOrder = c.greenOrder;
        f.frame();
        EXPECT_EQ(DrawFixture::pixel(1, 0), c.top == 'R' ? 0xff0000u : 0x00ff00u);
        EXPECT_EQ(DrawFixture::pixel(0, 0), 0xff0000u);
        EXPECT_EQ(DrawFixture::pixel(2, 1), 0x00ff00u);
        // Checked both ways: the warning must appear for the unknown layer and must not appear for
        // the known ones.
        EXPECT_EQ(quiet.contains("unknown sorting layer 'Nowhere'"), std::string(c.redLayer) == "Nowhere");
    }
}

TEST(SpriteDrawing, OnlyEnabledDrawersOfActiveObjectsDraw) {
    DrawFixture f;
    SpriteRenderer* off = f.drawer("off", DrawFixture::plain(1, 1), -4, -2);
    SpriteRenderer* hidden = f.drawer("hidden", DrawFixture::plain(1, 1), -3, -2);
    // The position is relative to the parent, so 1 beside the hidden object at column 1 gives
    // column 2. It is active itself and must vanish only because its parent is inactive.
    SpriteRenderer* child = f.drawer("child", DrawFixture::plain(1, 1), 1, 0, hidden->transform());
    f.drawer("shown", DrawFixture::plain(1, 1), -1, -2);
    off->setEnabled(false);
    hidden->gameObject().setActive(false);
    f.frame();
    EXPECT_EQ(DrawFixture::rows(),
              (std::vector<std::string>{"........", "........", "........", "...W...."}));
    off->setEnabled(true);
    hidden->gameObject().setActive(true);
    child->sprite = nullptr;  // a drawer without a sprite draws nothing
    f.frame();
    EXPECT_EQ(DrawFixture::rows(),
              (std::vector<std::string>{"........", "........", "........", "WW.W...."}));
}

TEST(SpriteDrawing, PivotScaleFlipAndPixelsPerUnit) {
    DrawFixture f(8, 4);
    // A 4 x 2 sprite, left half red, right half blue, at 2 pixels a unit: 2 x 1 units.
    auto t = std::make_shared<Texture2D>(4, 2);
    t->setFilterMode(FilterMode::Point);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x) t->setPixel(x, y, x < 2 ? Color{1, 0, 0, 1} : Color{0, 0, 1, 1});
    t->apply();
    // The pivot is in the middle, so the sprite lies evenly around the origin; scaled, it fills
    // columns 2 to 5 of the two middle rows.
    SpriteRenderer* r = f.drawer("card", Sprite::create(t, {0, 0, 4, 2}, {0.5f, 0.5f}, 2), 0, 0);
    r->transform().setLocalScale({2, 2, 1});  // back to 4 x 2 pixels, centred on the screen
    f.frame();
    EXPECT_EQ(DrawFixture::rows(),
              (std::vector<std::string>{"........", "..RRBB..", "..RRBB..", "........"}));
    // Flipping mirrors the picture about the pivot. As that is the centre here, the colours change
    // places while the covered area stays the same.
    r->flipX = true;
    f.frame();
    EXPECT_EQ(DrawFixture::rows(),
              (std::vector<std::string>{"........", "..BBRR..", "..BBRR..", "........"}));
}

TEST(SpriteDrawing, TintMultipliesColourAndAlpha) {
    struct Case {
        Color tint;
        std::uint32_t seen;  // over the camera's black
    };
    const Case cases[] = {
        {{1, 1, 1, 1}, 0xffffff},
        {{1, 0, 0, 1}, 0xff0000},
        {{0, 0, 1, 0.5f}, 0x000080},
        {{1, 1, 1, 0}, 0x000000},
    };
    for (const Case& c : cases) {
        DrawFixture f;
        f.drawer("white", DrawFixture::plain(1, 1), -4, -2)->color = c.tint;
        f.frame();
        EXPECT_EQ(DrawFixture::pixel(0, 0), c.seen);
    }
}

TEST(SpriteDrawing, CameraBackgroundClearsTheFrame) {
    // There are no drawers, so every pixel comes from the clear colour alone.
    DrawFixture f(2, 2);
    f.camera->backgroundColor = {0, 0, 1, 1};
    f.frame();
    EXPECT_EQ(DrawFixture::rows(), (std::vector<std::string>{"BB", "BB"}));
}

// ---- masks --------------------------------------------------------------------------------

std::shared_ptr<Sprite> leftHalfMask() {  // 4 x 1: opaque, opaque, clear, clear
    auto t = std::make_shared<Texture2D>(4, 1);
    t->setFilterMode(FilterMode::Point);
    // All four pixels are white and differ only in alpha, so the mask's shape must come from alpha
    // and not from colour.
    t->setPixels(std::vector<Color>{{1, 1, 1, 1}, {1, 1, 1, 1}, {1, 1, 1, 0}, {1, 1, 1, 0}});
    t->apply();
    return Sprite::create(t, {0, 0, 4, 1}, {0, 0}, 1);
}

TEST(SpriteDrawing, MaskClipsDrawersVisibleInsideIt) {
    DrawFixture f(4, 2);
    GameObject nail = GameObject::create("nail");
    nail.addComponent<SpriteMask>()->sprite = leftHalfMask();
    // World (-2, -1) is the lower-left pixel of this 4 x 2 screen; the mask, one pixel high,
    // covers the bottom row only.
    nail.transform().setPosition({-2, -1, 0});
    SpriteRenderer* paint =
        f.drawer("paint", DrawFixture::plain(4, 2, {1, 0, 0, 1}), -2, -1, nail.transform());
    // The helper set a position relative to the nail, which would put the paint at (-4, -2), off
    // the screen. This moves it to the nail's own origin, over the whole screen.
    paint->transform().setLocalPosition({0, 0, 0});
    f.frame();
    EXPECT_EQ(DrawFixture::rows(), (std::vector<std::string>{"RRRR", "RRRR"}));  // not interacting

    paint->maskInteraction = MaskInteraction::VisibleInsideMask;
    f.frame();
    // The mask is opaque in the left two pixels of the bottom row. The top row, which the mask
    // does not reach at all, is hidden just like its clear part.
    EXPECT_EQ(DrawFixture::rows(), (std::vector<std::string>{"....", "RR.."}));

    // A drawer that asks to be inside a mask has nowhere to show without one; it does not fall
    // back to drawing unmasked.
    nail.getComponent<SpriteMask>()->setEnabled(false);  // no mask: nothing shows
    f.frame();
    EXPECT_EQ(DrawFixture::rows(), (std::vector<std::string>{"....", "...."}));
}

TEST(SpriteDrawing, EachDrawerTakesTheNearestMask) {
    DrawFixture f(4, 2);
    // Two nails side by side, each with its mask under the nail and its paint beside it.
    auto nail = [&](const char* name, float x, Color color) {
        GameObject n = GameObject::create(name);
        n.transform().setPosition({x, -1, 0});
        GameObject shape = GameObject::create("shape");
        // The mask sits on a sibling of the paint, not on its parent, so finding it means looking
        // among the children of the shared nail.
        shape.transform().setParent(n.transform(), false);
        auto t = std::make_shared<Texture2D>(2, 2);
        t->setFilterMode(FilterMode::Point);
        // Pixels run row by row, so opaque then clear in both rows leaves only the left column
        // open.
        t->setPixels(std::vector<Color>{{1, 1, 1, 1}, {1, 1, 1, 0}, {1, 1, 1, 1}, {1, 1, 1, 0}});
        t->apply();
        shape.addComponent<SpriteMask>()->sprite = Sprite::create(t, {0, 0, 2, 2}, {0, 0}, 1);
        SpriteRenderer* paint =
            DrawFixture::drawer("paint", DrawFixture::plain(2, 2, color), 0, 0, n.transform());
        paint->maskInteraction = MaskInteraction::VisibleInsideMask;
    };
    nail("left", -2, {1, 0, 0, 1});
    nail("right", 0, {0, 1, 0, 1});
    f.frame();
    // Each colour keeps the left column of its own nail. Had the green paint taken the left nail's
    // mask, which is open only in column 0, no green would show in columns 2 and 3.
    EXPECT_EQ(DrawFixture::rows(), (std::vector<std::string>{"R.G.", "R.G."}));
}

// ---- frames and partial redraws ---------------------------------------------------------------

TEST(SpriteDrawing, MovingOneDrawerRecomposesOnlyItsArea) {
    DrawFixture f(64, 32);
    SpriteRenderer* back = f.drawer("back", DrawFixture::plain(64, 32, {0, 0, 1, 1}), -32, -16);
    std::vector<SpriteRenderer*> dots;
    // Dots two pixels wide and ten apart, so no dot's area touches another's and the redraw counts
    // can be added up exactly.
    for (int i = 0; i < 5; ++i) dots.push_back(f.drawer("dot", DrawFixture::plain(2, 2), -30.0f + i * 10, 0));
    f.frame();
    // The first frame has to draw everything; a second one with no change must redraw nothing.
    f.frame();
    EXPECT_EQ(f.drawing->compositor().lastStats().pixelsRedrawn, 0);

    dots[3]->transform().setPosition({5, 5, 0});
    f.frame();
    // At most the four pixels the dot left, where the background shows again, and the four it
    // moved to: 8 in all.
    EXPECT_LE(f.drawing->compositor().lastStats().pixelsRedrawn, 2 * 2 * 2);

    // The first dot goes: the others keep their keys, so only its area is redrawn.
    dots[0]->setEnabled(false);
    f.frame();
    EXPECT_LE(f.drawing->compositor().lastStats().pixelsRedrawn, 2 * 2);

    // Moved above the background by its order: the background is redrawn where it lies.
    back->sortingOrder = 1;
    f.frame();
    EXPECT_EQ(DrawFixture::pixel(6, 16), 0x0000ffu);
}

TEST(SpriteDrawing, ItemsAHairOffWholePixelsSettleOnThem) {
    DrawFixture f(720, 1280);
    // A height of 1280 pixels over 2 x 6.4 units gives 100 pixels a unit.
    f.camera->orthographicSize = 6.4f;  // 100 pixels a unit, not exactly in floats
    SpriteRenderer* near = f.drawer("near", DrawFixture::plain(200, 300), 1.37f, -2.91f);
    // Replaces the one-pixel-a-unit sprite with one of 100 pixels a unit on the same texture, so
    // that its pixels match screen pixels one to one.
    near->sprite = Sprite::create(near->sprite->texture(), {0, 0, 200, 300}, {0.5f, 0.5f}, 100);
    // 0.005 units is half a pixel, a real offset that must not be rounded away like a float error.
    f.drawer("between", DrawFixture::plain(2, 2), 0.005f, 0)->sprite = near->sprite;
    f.frame();
    const std::span<const DrawItem> items = f.drawing->drawList();
    ASSERT_EQ(items.size(), 2u);
    const Affine2D& m = items[0].transform;
    // Exact comparison is intended: after settling, the matrix holds whole numbers and not values
    // close to them.
    EXPECT_EQ(m.a, 1);
    EXPECT_EQ(m.b, 0);
    EXPECT_EQ(m.c, 0);
    EXPECT_EQ(m.d, 1);
    // The screen centre at 360, plus 1.37 units as 137 pixels, less half the width of 200 for the
    // centred pivot: 397. The next line does the same for the height and gives 199.
    EXPECT_EQ(m.tx, 360 + 137 - 100);
    EXPECT_EQ(m.ty, 640 - 291 - 150);
    EXPECT_NEAR(items[1].transform.tx, 360.5f - 100, 1e-3);  // half a pixel off stays off
}

TEST(Screen, CaptureReadsTheDrawnFrame) {
    DrawFixture f(6, 4);
    f.drawer("red", DrawFixture::plain(2, 1, {1, 0, 0, 1}), -3, -2);
    f.drawer("half", DrawFixture::plain(1, 2, {0, 1, 0, 0.5f}), 1, 0);
    EXPECT_EQ(Screen::width(), 6);
    EXPECT_EQ(Screen::height(), 4);
    // Reading before the first frame is allowed and gives black, 6 x 4 pixels of three bytes.
    EXPECT_EQ(Screen::readPixels(TextureFormat::RGB24),
              std::vector<std::uint8_t>(6 * 4 * 3, 0));  // not drawn yet
    f.frame();
    const FrameBuffer& frame = f.drawing->frame();
    EXPECT_EQ(Screen::readPixels(TextureFormat::RGBA32), frame.readPixels(TextureFormat::RGBA32));
    for (TextureFormat format : {TextureFormat::RGB24, TextureFormat::RGBA32}) {
        const Texture2D shot = Screen::capture(format);
        ASSERT_EQ(shot.width(), 6);
        ASSERT_EQ(shot.height(), 4);
        EXPECT_EQ(shot.format(), format);
        const std::vector<std::uint8_t> rgba = frame.readPixels(TextureFormat::RGBA32);
        // The texture's own buffer has four bytes a pixel in both formats, so it is compared with
        // the RGBA bytes of the frame even when the format is RGB24.
        EXPECT_TRUE(std::equal(rgba.begin(), rgba.end(), shot.rgba8()));
    }
    EXPECT_EQ(Screen::capture().getPixel(0, 0).r, 1.0f);  // bottom row first
}

// A photo's grab is read later on another thread: it must still be the frame it was taken
// from, in both of the capture's forms, once the game has drawn on.
TEST(Screen, AGrabReadsItsOwnFrameAfterTheNextIsDrawn) {
    DrawFixture f(6, 4);
    // A grab taken before anything is drawn reads as black, like readPixels.
    EXPECT_EQ(Screen::grab().readPixels(TextureFormat::RGB24), std::vector<std::uint8_t>(6 * 4 * 3, 0));
    SpriteRenderer* red = f.drawer("red", DrawFixture::plain(2, 1, {1, 0, 0, 1}), -3, -2);
    f.frame();
    const std::vector<std::uint8_t> drawn = Screen::readPixels(TextureFormat::RGB24);
    const Texture2D captured = Screen::capture(TextureFormat::RGB24);
    // Taken between the two frames; its pixels are not read until the second has been drawn.
    const ScreenGrab grab = Screen::grab();
    red->gameObject().setActive(false);
    f.frame();
    // Without this the test could pass on two equal frames and prove nothing about the grab.
    ASSERT_NE(Screen::readPixels(TextureFormat::RGB24), drawn);
    EXPECT_EQ(grab.width(), 6);
    EXPECT_EQ(grab.height(), 4);
    EXPECT_EQ(grab.readPixels(TextureFormat::RGB24), drawn);
    const Texture2D again = grab.toTexture(TextureFormat::RGB24);
    ASSERT_EQ(again.format(), TextureFormat::RGB24);
    // 6 x 4 pixels of four bytes each; the range is given by hand because rgba8 yields only a
    // pointer.
    EXPECT_TRUE(std::equal(captured.rgba8(), captured.rgba8() + 6 * 4 * 4, again.rgba8()));
}

TEST(Screen, BadSizesAreRefused) {
    DrawFixture f(6, 4);
    log::Capture quiet;
    // One size below the valid range and one just above it; each is refused whole, so the valid
    // 100 of the pair is not taken over either.
    engine::setScreenSize(0, 100);
    engine::setScreenSize(100, Texture2D::kMaxSize + 1);
    EXPECT_EQ(Screen::width(), 6);
    EXPECT_EQ(Screen::height(), 4);
    EXPECT_TRUE(quiet.contains("keeping 6 x 4"));
}

// ---- camera -------------------------------------------------------------------------------

TEST(CameraTest, WorldAndScreenPointsRoundTrip) {
    DrawFixture f(720, 1280);
    f.camera->orthographicSize = 6.4f;  // 100 pixels a unit
    EXPECT_EQ(Camera::main(), f.camera);
    EXPECT_FLOAT_EQ(f.camera->aspect(), 720.0f / 1280.0f);
    const Vec3 centre = f.camera->worldToScreenPoint({0, 0, 0});
    // The world origin falls on the middle of the 720 x 1280 screen, and the lower-left corner
    // lies 360 and 640 pixels away, at 100 a unit -3.6 and -6.4.
    EXPECT_FLOAT_EQ(centre.x, 360);
    EXPECT_FLOAT_EQ(centre.y, 640);
    // The third number is the depth in front of the camera. The camera is at z 0 here, so depth 10
    // is also world z 10.
    const Vec3 corner = f.camera->screenToWorldPoint({0, 0, 10});
    EXPECT_FLOAT_EQ(corner.x, -3.6f);
    EXPECT_FLOAT_EQ(corner.y, -6.4f);
    EXPECT_FLOAT_EQ(corner.z, 10);

    struct Case {
        Vec3 cameraAt;
        float size;
        Vec3 world;
    };
    const Case cases[] = {
        {{0, 0, -10}, 5, {1.5f, -2.25f, 0}},
        {{3, -7, -10}, 2.5f, {-4, 12, 1}},
        {{-0.5f, 0.25f, 0}, 11, {100, -100, 5}},
    };
    for (const Case& c : cases) {
        f.camera->transform().setPosition(c.cameraAt);
        f.camera->orthographicSize = c.size;
        const Vec3 screen = f.camera->worldToScreenPoint(c.world);
        // Screen z is the distance from the camera along z: world z 0 seen from -10 gives 10. The
        // way back needs it to restore the world z.
        EXPECT_NEAR(screen.z, c.world.z - c.cameraAt.z, 1e-4);
        const Vec3 back = f.camera->screenToWorldPoint(screen);
        EXPECT_NEAR(back.x, c.world.x, 1e-3);
        EXPECT_NEAR(back.y, c.world.y, 1e-3);
        EXPECT_NEAR(back.z, c.world.z, 1e-4);
    }
}

TEST(CameraTest, MainPrefersTheTaggedEnabledCamera) {
    DrawFixture f;
    Camera* other = GameObject::create("other").addComponent<Camera>();
    // Both cameras are usable here and the tagged one wins.
    EXPECT_EQ(Camera::main(), f.camera);
    // Once the tagged camera is disabled, an untagged one serves instead. A camera on an inactive
    // object does not count either, so in the end there is none and the result is null.
    f.camera->setEnabled(false);
    EXPECT_EQ(Camera::main(), other);
    other->gameObject().setActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
}

}  // namespace
}  // namespace lq::test
