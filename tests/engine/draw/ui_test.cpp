/*
 * Each test builds a small scene with DrawFixture, hangs UI elements under a canvas, runs a frame
 * and reads the screen back as rows of letters, single pixels or a count of lit ones. The order
 * matters: the fixture sets the screen size in pixels, the components are set up next, and a
 * change shows in the pixels only after the next f.frame(). Rows are listed from the top down
 * while elements are placed from the lower-left corner, so an element at y 0 lands in the last
 * string. W, R, G and B are white, red, green and blue, and a dot is a pixel left black.
 */
#include <gtest/gtest.h>

#include "engine/draw/DrawFixture.h"
#include "engine/draw/Raster.h"
#include "platform/log.h"

namespace lq::test {
namespace {

// ---- images -------------------------------------------------------------------------------

TEST(UiDrawing, FillAmountShowsPartOfTheImage) {
    // One image setup and the 4 x 4 picture it must give.
    struct Case {
        const char* name;
        ImageType type;
        FillMethod method;
        float amount;
        std::vector<std::string> rows;
    };
    // The pictures follow from the amount: 0.5 of four columns is two, 0.25 of four rows is one.
    // The radial fill turns about the centre from twelve o'clock, so a quarter is the upper right
    // 2 x 2 block and three quarters leave only the upper left one dark.
    const Case cases[] = {
        {"simple ignores the fill",
         ImageType::Simple,
         FillMethod::Horizontal,
         0.25f,
         {"WWWW", "WWWW", "WWWW", "WWWW"}},
        {"horizontal from the left",
         ImageType::Filled,
         FillMethod::Horizontal,
         0.5f,
         {"WW..", "WW..", "WW..", "WW.."}},
        {"vertical from the bottom",
         ImageType::Filled,
         FillMethod::Vertical,
         0.25f,
         {"....", "....", "....", "WWWW"}},
        {"radial: a quarter from the top, clockwise",
         ImageType::Filled,
         FillMethod::Radial360,
         0.25f,
         {"..WW", "..WW", "....", "...."}},
        {"radial: three quarters",
         ImageType::Filled,
         FillMethod::Radial360,
         0.75f,
         {"..WW", "..WW", "WWWW", "WWWW"}},
        {"empty", ImageType::Filled, FillMethod::Horizontal, 0, {"....", "....", "....", "...."}},
        {"above 1 counts as full",
         ImageType::Filled,
         FillMethod::Vertical,
         3,
         {"WWWW", "WWWW", "WWWW", "WWWW"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DrawFixture f(4, 4);
        Canvas* canvas = f.canvas();
        // The element covers the whole screen, so the lit share of the rows is the filled share of
        // the image.
        auto* image = DrawFixture::element("bar", canvas->transform(), 0, 0, 4, 4).addComponent<Image>();
        image->type = c.type;
        image->fillMethod = c.method;
        image->fillAmount = c.amount;
        f.frame();
        EXPECT_EQ(DrawFixture::rows(), c.rows);
    }
}

TEST(UiDrawing, ChildrenDrawOverParentsAndAfterEverySprite) {
    DrawFixture f(4, 2);
    // The world origin is at the screen's centre and a unit is a pixel here, so a 4 x 2 sprite
    // placed at (-2, -1) fills the screen exactly.
    SpriteRenderer* sprite = f.drawer("sprite", DrawFixture::plain(4, 2, {0, 0, 1, 1}), -2, -1);
    // A high order that still loses: a canvas without its own sorting draws after the sprites
    // whatever their order.
    sprite->sortingOrder = 100;
    Canvas* canvas = f.canvas();
    GameObject panel = DrawFixture::element("panel", canvas->transform(), 0, 0, 3, 1);
    panel.addComponent<Image>()->color = {1, 0, 0, 1};
    // The position counts from the parent's corner. The panel fills columns 0 to 2 of the bottom
    // row and the dot takes column 1, which gives R, G, R and then the sprite's blue in column 3.
    DrawFixture::element("dot", panel.transform(), 1, 0, 1, 1).addComponent<Image>()->color = {0, 1, 0, 1};
    f.frame();
    EXPECT_EQ(DrawFixture::rows(), (std::vector<std::string>{"BBBB", "RGRB"}));

    canvas->setEnabled(false);  // a disabled canvas hides its UI
    f.frame();
    EXPECT_EQ(DrawFixture::rows(), (std::vector<std::string>{"BBBB", "BBBB"}));
}

// A canvas that sorts with the sprites: a backdrop under them, or a panel between two orders.
TEST(UiDrawing, ACanvasWithItsOwnSortingDrawsAmongTheSprites) {
    // The layer is compared before the order: on "Effects" the canvas covers both sprites with
    // order 0, though theirs are 2 and 8.
    struct Case {
        const char* what;
        const char* layer;
        int order;
        std::vector<std::string> rows;
    };
    // Top row: a blue sprite (order 2) on the left three pixels under a green one (order 8) on
    // the right three; the canvas's red image covers both rows.
    for (const Case& c : {Case{"under every sprite", "Background", 0, {"BGGG", "RRRR"}},
                          Case{"between the orders", "Default", 5, {"RGGG", "RRRR"}},
                          Case{"over every sprite", "Effects", 0, {"RRRR", "RRRR"}}}) {
        SCOPED_TRACE(c.what);
        DrawFixture f(4, 2);
        // Blue spans columns 0 to 2 and green columns 1 to 3, so the sprites alone would give BGGG
        // on top. A red canvas at order 5 replaces the blue but not the green, hence RGGG. No
        // sprite reaches the bottom row, so it is red in each case.
        f.drawer("blue", DrawFixture::plain(3, 1, {0, 0, 1, 1}), -2, 0)->sortingOrder = 2;
        f.drawer("green", DrawFixture::plain(3, 1, {0, 1, 0, 1}), -1, 0)->sortingOrder = 8;
        Canvas* root = f.canvas();
        GameObject backdrop = DrawFixture::element("backdrop", root->transform(), 0, 0, 4, 2);
        auto* sorting = backdrop.addComponent<Canvas>();
        // The sorting is set on the nested canvas, while the root canvas keeps its defaults.
        sorting->overrideSorting = true;
        sorting->sortingLayerName = c.layer;
        sorting->sortingOrder = c.order;
        // The image sits on the same object as the nested canvas and is drawn at that canvas's
        // place in the order.
        backdrop.addComponent<Image>()->color = {1, 0, 0, 1};
        f.frame();
        EXPECT_EQ(DrawFixture::rows(), c.rows);
    }
}

TEST(UiDrawing, CanvasGroupsMultiplyAlphaDownTheTree) {
    DrawFixture f(2, 1);
    Canvas* canvas = f.canvas();
    GameObject outer = DrawFixture::element("outer", canvas->transform(), 0, 0, 2, 1);
    outer.addComponent<CanvasGroup>()->setAlpha(0.5f);
    // Inner covers only the right pixel, so the left one shows the outer image alone.
    GameObject inner = DrawFixture::element("inner", outer.transform(), 1, 0, 1, 1);
    inner.addComponent<CanvasGroup>()->setAlpha(0.5f);
    outer.addComponent<Image>();
    // The image's own alpha multiplies with both groups: 0.5 * 0.5 * 0.5 = 0.125.
    inner.addComponent<Image>()->color = {1, 1, 1, 0.5f};
    f.frame();
    // White at alpha 0.5 over black is 127.5 per channel, which rounds to 128, or 0x80.
    EXPECT_EQ(DrawFixture::pixel(0, 0), 0x808080u);
    // 0.5 outer over black, then 0.125 white over that.
    EXPECT_NEAR(static_cast<int>(DrawFixture::pixel(1, 0) & 0xff), 128 + 0.125 * 127, 1.5);
}

TEST(UiDrawing, ImagesShowTheirSpriteAndRawImagesTheirTexture) {
    DrawFixture f(4, 2);
    Canvas* canvas = f.canvas();
    auto* image = DrawFixture::element("image", canvas->transform(), 0, 0, 1, 1).addComponent<Image>();
    // The sprite is 2 x 2 but its element is 1 x 1, so it is first drawn squeezed into one pixel.
    image->sprite = DrawFixture::plain(2, 2, {1, 0, 0, 1});
    auto* raw = DrawFixture::element("raw", canvas->transform(), 2, 0, 2, 2).addComponent<RawImage>();
    raw->texture = DrawFixture::plain(1, 1, {0, 0, 1, 1})->texture();
    raw->color = {0, 1, 1, 1};  // blue times cyan stays blue
    f.frame();
    EXPECT_EQ(DrawFixture::rows(), (std::vector<std::string>{"..BB", "R.BB"}));

    // The rectangle takes the sprite's 2 x 2 size and grows from its lower-left corner, so red
    // fills the left half.
    image->setNativeSize();
    f.frame();
    EXPECT_EQ(image->transform().sizeDelta().x, 2);
    EXPECT_EQ(DrawFixture::rows(), (std::vector<std::string>{"RRBB", "RRBB"}));
}

// ---- canvas scaling -----------------------------------------------------------------------

TEST(UiDrawing, CanvasScalesWithTheScreen) {
    struct Case {
        int width, height;
        float match;
        RenderMode mode;
        float factor;
    };
    // The factors come from the scaler's default reference size of 720 x 1280: match 0 compares
    // widths, 1080 / 720 = 1.5, and match 1 compares heights, 2340 / 1280 = 1.828. The two agree
    // at 1080 x 1920, so only the 2340 high screen tells them apart.
    const Case cases[] = {
        {720, 1280, 0, RenderMode::ScreenSpaceOverlay, 1},
        {1080, 1920, 0, RenderMode::ScreenSpaceOverlay, 1.5f},
        {1080, 1920, 1, RenderMode::ScreenSpaceCamera, 1.5f},
        {1080, 2340, 0, RenderMode::ScreenSpaceCamera, 1.5f},
        {1080, 2340, 1, RenderMode::ScreenSpaceOverlay, 2340 / 1280.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + " match " +
                     std::to_string(c.match));
        DrawFixture f(c.width, c.height);
        f.camera->orthographicSize = 5;
        f.camera->transform().setPosition({2, -3, -10});  // the canvas follows its camera
        Canvas* canvas = f.canvas(c.mode);
        canvas->gameObject().addComponent<CanvasScaler>()->matchWidthOrHeight = c.match;
        // A 100 x 100 square at the canvas's lower-left corner, and one at its centre.
        DrawFixture::element("corner", canvas->transform(), 0, 0, 100, 100).addComponent<Image>();
        GameObject middle = DrawFixture::element("middle", canvas->transform(), 0, 0, 10, 10);
        // Moving both anchors to the middle keeps offset and size, so the square's lower-left
        // corner lies on the screen's centre. The pixel just above and right of it is red, the one
        // just below and left is black.
        middle.transform().setAnchorMin({0.5f, 0.5f});
        middle.transform().setAnchorMax({0.5f, 0.5f});
        middle.addComponent<Image>()->color = {1, 0, 0, 1};
        f.frame();
        EXPECT_FLOAT_EQ(canvas->scaleFactor(), c.factor);
        // The canvas's own rectangle is measured in canvas units: 1080 pixels at factor 1.5 are
        // 720 units.
        EXPECT_NEAR(canvas->transform().rect().width, c.width / c.factor, 1e-2);
        // The cast cuts 182.8 to 182 at factor 1.828, and that pixel is only partly covered. The
        // checks therefore look one pixel to either side of it.
        const int edge = static_cast<int>(100 * c.factor);
        EXPECT_EQ(DrawFixture::pixel(edge - 1, edge - 1), 0xffffffu);
        EXPECT_EQ(DrawFixture::pixel(edge + 1, 0), 0x000000u);
        EXPECT_EQ(DrawFixture::pixel(0, edge + 1), 0x000000u);
        EXPECT_EQ(DrawFixture::pixel(c.width / 2 + 1, c.height / 2 + 1), 0xff0000u);
        EXPECT_EQ(DrawFixture::pixel(c.width / 2 - 2, c.height / 2 - 2), 0x000000u);
    }
}

// ---- text ---------------------------------------------------------------------------------

int litPixels(RectI area) {
    int lit = 0;
    const std::vector<std::uint8_t> p = Screen::readPixels(area, TextureFormat::RGB24);
    // RGB24 has three bytes per pixel. A pixel counts as lit if any channel is nonzero, so the
    // faint edges of glyphs count too.
    for (std::size_t i = 0; i < p.size(); i += 3) lit += (p[i] | p[i + 1] | p[i + 2]) != 0;
    return lit;
}

TEST(UiDrawing, TextDrawsInsideItsRectangleAndRedrawsOnChange) {
    DrawFixture f(200, 100);
    Canvas* canvas = f.canvas();
    auto* label = DrawFixture::element("label", canvas->transform(), 20, 30, 160, 40).addComponent<Text>();
    label->text = "Level 12";
    label->fontSize = 24;
    label->color = {1, 1, 1, 1};
    label->alignment = TextAnchor::MiddleCenter;
    f.frame();
    const int inside = litPixels({20, 30, 160, 40});
    // A loose lower bound, as the exact count depends on how the font is rendered.
    EXPECT_GT(inside, 100);
    EXPECT_EQ(litPixels({0, 0, 200, 100}), inside);  // nothing outside the rectangle

    // The texture id stands for the rendered text: while it stays the same, the old raster is
    // being reused.
    const std::uint64_t id = label->raster->texture.id();
    f.frame();
    EXPECT_EQ(label->raster->texture.id(), id);  // unchanged text is not rendered again
    label->color.a = 0.5f;                       // nor is a fade
    f.frame();
    EXPECT_EQ(label->raster->texture.id(), id);

    label->text = "Level 123456";
    f.frame();
    EXPECT_NE(label->raster->texture.id(), id);
    EXPECT_GT(litPixels({20, 30, 160, 40}), 0);

    // The halves split the label's rectangle at x 100. "Hi" is narrow enough to fit in one of
    // them, so the lit half tells the horizontal alignment.
    const RectI leftHalf{20, 30, 80, 40}, rightHalf{100, 30, 80, 40};
    label->text = "Hi";
    label->alignment = TextAnchor::LowerLeft;
    f.frame();
    EXPECT_GT(litPixels(leftHalf), 0);
    EXPECT_EQ(litPixels(rightHalf), 0);
    label->alignment = TextAnchor::UpperRight;
    f.frame();
    EXPECT_EQ(litPixels(leftHalf), 0);
    EXPECT_GT(litPixels(rightHalf), 0);
    // Empty text must also remove what the last frame showed.
    label->text.clear();
    f.frame();
    EXPECT_EQ(litPixels({0, 0, 200, 100}), 0);
}

}  // namespace
}  // namespace lq::test
