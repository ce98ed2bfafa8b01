#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "SurfaceFixture.h"
#include "engine/draw/Drawing.h"
#include "game/painting/Lacquer_newColoring.h"
#include "game/painting/StampBrush.h"
#include "platform/log.h"
#include "platform/scenes.h"

namespace lq::test {
namespace {

using Surface = Lacquer_newColoring;

struct NewColoring : SurfaceFixture {
    // An opaque picture at the origin, a stamp whose four left columns are transparent, a
    // hidden sparkle object; the surface set to paint by dragging.
    void build(const std::shared_ptr<Texture2D>& pic, int stampSide,
               const std::function<void(Surface&)>& tweak = {}) {
        sparkle = GameObject::create("Sparkle");
        sparkle.setActive(false);
        nailObject = nail("Nail", {0, 0, 0}, pic);
        surface = nailObject.addComponent<Surface>();
        surface->brushTexture = picture(stampSide, stampSide, [](int x, int) {
            return Rgba{0, 0, 0, static_cast<std::uint8_t>(x < 4 ? 0 : 255)};
        });
        surface->sparcals = sparkle;
        surface->workOn = Surface::WORK_ON::DRAG;
        surface->action = Surface::ACTION::APPEAR;
        if (tweak) tweak(*surface);
        activate(nailObject);
    }
    void buildSmall(const std::function<void(Surface&)>& tweak = {}) { build(small, 16, tweak); }
    int cleared() const {
        int n = 0;
        const Texture2D& copy = *surface->maskedSpriteTexture;
        for (int y = 0; y < copy.height(); ++y)
            for (int x = 0; x < copy.width(); ++x) n += pixel(copy, x, y).a == 0;
        return n;
    }

    const Rgba colour{90, 40, 160, 255};
    std::shared_ptr<Texture2D> small = solid(128, 128, colour);
    GameObject sparkle, nailObject;
    Surface* surface = nullptr;
};

TEST_F(NewColoring, StartsAsTheWholePictureAndANewComponentDoesNotPaint) {
    GameObject o = nail("Nail", {0, 0, 0}, small);
    auto* fresh = o.addComponent<Surface>();
    EXPECT_EQ(fresh->action, Surface::ACTION::DISAPPEAR);
    activate(o);
    EXPECT_EQ(o.getComponent<SpriteRenderer>()->sprite->texture(), fresh->maskedSpriteTexture);
    EXPECT_EQ(painting::test::bytes(*fresh->maskedSpriteTexture), painting::test::bytes(*small));
}

TEST_F(NewColoring, StampsClearAndCountOnlyWhileDraggingOverTheSurface) {
    // Centre stamps clear 12 of 16 columns (192 pixels); at x = -0.6 the block is cut at the
    // picture's left edge to 12 columns, of which the stamp's own columns 4..11 clear (128).
    const struct {
        const char* name;
        std::function<void(Surface&)> tweak;
        std::vector<Vec2> finger;  // down, then one frame each (a repeated point rests)
        int count;
    } cases[] = {
        {"a drag over two spots", {}, {{-0.4f, -0.4f}, {0, 0}, {0.3f, 0}}, 384},
        {"the same spot again adds nothing", {}, {{-0.4f, -0.4f}, {0, 0}, {0.3f, 0}, {0, 0}}, 384},
        {"a touch that rests", {}, {{0, 0}, {0, 0}, {0, 0}}, 0},
        {"left of the picture: the stamp's left columns", {}, {{0, 0.3f}, {-0.6f, 0}}, 128},
        {"off the surface", {}, {{0, 0}, {1, 0}, {1.2f, 0}}, 0},
        {"DISAPPEAR", [](Surface& s) { s.action = Surface::ACTION::DISAPPEAR; }, {{0, 0}, {0.3f, 0}}, 0},
        {"CLICK", [](Surface& s) { s.workOn = Surface::WORK_ON::CLICK; }, {{0, 0}, {0.3f, 0}}, 0},
        {"isColor", [](Surface& s) { s.isColor = true; }, {{0, 0}, {0.3f, 0}}, 0},
        {"a dialog is open",
         [](Surface&) { Lacquer_AppController::IsDialog = true; },
         {{0, 0}, {0.3f, 0}},
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        buildSmall(c.tweak);
        down(c.finger[0]);
        for (size_t i = 1; i < c.finger.size(); ++i) move(c.finger[i]);
        EXPECT_EQ(surface->pixelCount, c.count);
        EXPECT_EQ(cleared(), c.count);
        up(c.finger.back());
        engine.step();
        Lacquer_AppController::IsDialog = false;
        GameObject::destroy(nailObject);
        engine.step();
    }
}

TEST_F(NewColoring, TheStampUndoesTheZoomAndMapsUpWithTheHeightConversion) {
    // The 128 x 128 picture at the origin; the 16-pixel stamp clears columns 4..15 of its block.
    const struct {
        const char* name;
        int screenHeight;
        float scale;
        Vec2 finger;  // screen pixels
        int clearedX, clearedY, keptX, keptY;
    } cases[] = {
        // The zoom is undone around the object's screen position: 20 pixels right at scale
        // 2 are 10 picture pixels, a block from column 66.
        {"zoomed twice", 1280, 2, {380, 640}, 70, 64, 84, 64},
        // 1440 pixels high: 56.25 screen pixels up are 50 reference pixels up; mapped with
        // the width conversion they would be 56.25 and the block would start at row 120.
        {"a taller screen", 1440, 1, {360, 776.25f}, 64, 110, 64, 125},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::setScreenSize(720, c.screenHeight);
        buildSmall([&](Surface& s) { s.transform().setLocalScale({c.scale, c.scale, 1}); });
        frame([&] { input().fingerDown(1, {300, 700}); });
        frame([&] { input().fingerMove(1, c.finger); });
        EXPECT_EQ(pixel(*surface->maskedSpriteTexture, c.clearedX, c.clearedY).a, 0);
        EXPECT_EQ(pixel(*surface->maskedSpriteTexture, c.keptX, c.keptY), colour);
        frame([&] { input().fingerUp(1, c.finger); });
        GameObject::destroy(nailObject);
        engine.step();
    }
}

TEST_F(NewColoring, FinishesPastTheThresholdAndLoadsTheSelectionScreenFourSecondsLater) {
    // The whole 720 x 1280 screen is the picture; 96 x 96 stamps side by side clear 92 x 96
    // pixels each (their four transparent columns restore), 42 of them past the threshold.
    build(solid(720, 1280, colour), 96);
    down({-3.5f, -6});
    std::vector<Vec2> spots;
    for (int row = 0; row < 7; ++row)
        for (int col = 0; col < 7; ++col)
            spots.push_back({-3.6f + 0.48f + 0.96f * col, -6.4f + 0.48f + 0.96f * row});
    size_t i = 0;
    while (!painting::stampFinished(surface->pixelCount)) {
        ASSERT_LT(i, spots.size());
        EXPECT_FALSE(sparkle.activeSelf());
        move(spots[i++]);
    }
    EXPECT_GT(surface->pixelCount, painting::StampBrush::kClearedToFinish);
    EXPECT_FALSE(sparkle.activeSelf());  // the finish runs on the next moving frame
    move(spots[i]);
    up(spots[i]);
    EXPECT_TRUE(sparkle.activeSelf());
    EXPECT_EQ(cleared(), 720 * 1280);

    engine.run(3.8);
    EXPECT_EQ(SceneManager::activeSceneName(), "Lacquer_05 MatchingPlay");
    engine.run(0.4);
    EXPECT_EQ(SceneManager::activeSceneName(), "Lacquer_03 ScreenSelection");
}

TEST_F(NewColoring, TheFinishNeedsAMovingTouchAndUpdateDesignKeepsThePicture) {
    for (const bool keep : {false, true}) {
        SCOPED_TRACE(keep ? "updateDesign" : "clearing");
        buildSmall([keep](Surface& s) {
            s.updateDesign = keep;
            s.action = Surface::ACTION::DISAPPEAR;  // nothing stamps; only the finish changes the copy
            s.pixelCount = painting::StampBrush::kClearedToFinish + 1;
        });
        down({0, 0});
        engine.step();
        up({0, 0});
        EXPECT_FALSE(sparkle.activeSelf());
        down({0, 0});
        move({0.1f, 0});
        EXPECT_TRUE(sparkle.activeSelf());
        EXPECT_EQ(cleared(), keep ? 0 : 128 * 128);
        up({0.1f, 0});
        GameObject::destroy(nailObject);
        GameObject::destroy(sparkle);
        engine.step();
    }
}

TEST_F(NewColoring, ASecondEnableKeepsTheCountAndStartsFromTheWorkingCopy) {
    buildSmall();
    down({-0.4f, -0.4f});
    move({0, 0});
    up({0, 0});
    nailObject.setActive(false);
    nailObject.setActive(true);
    EXPECT_EQ(surface->pixelCount, 192);
    EXPECT_EQ(cleared(), 192);
    down({-0.4f, -0.4f});
    move({0, 0});  // the cleared pixels are the new picture's: nothing to clear or restore
    EXPECT_EQ(surface->pixelCount, 192);
    EXPECT_EQ(cleared(), 192);
    up({0, 0});
}

TEST_F(NewColoring, EachMissingPieceLogsItsLineOnceAndStopsThatStep) {
    const struct {
        const char* name;
        std::function<void(Surface&)> tweak;
        const char* line;
    } cases[] = {
        {"no picture", [](Surface& s) { s.gameObject().getComponent<SpriteRenderer>()->sprite = nullptr; },
         "Lacquer_newColoring: no picture on \"Nail\""},
        {"no stamp", [](Surface& s) { s.brushTexture = nullptr; },
         "Lacquer_newColoring: no stamp on \"Nail\""},
        {"no collider", [](Surface& s) { GameObject::destroy(s.gameObject().getComponent<BoxCollider2D>()); },
         "Lacquer_newColoring: no collider on \"Nail\""},
        {"no sparkle object",
         [](Surface& s) {
             s.sparcals = {};
             s.pixelCount = painting::StampBrush::kClearedToFinish + 1;
         },
         "Lacquer_newColoring: no sparkle object on \"Nail\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        log::Capture log;
        buildSmall(c.tweak);
        const int before = surface->pixelCount;
        down({-0.4f, -0.4f});
        move({0, 0});
        move({0.3f, 0});
        up({0.3f, 0});
        int lines = 0;
        for (const log::Line& l : log.lines()) lines += l.text == c.line;
        EXPECT_EQ(lines, 1);
        if (std::string(c.name) != "no sparkle object") {
            EXPECT_EQ(surface->pixelCount, before);
        }
        GameObject::destroy(nailObject);
        engine.step();
    }
}

}  // namespace
}  // namespace lq::test
