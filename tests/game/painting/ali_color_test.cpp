/*
 * Drives one Lacquer_AliColor surface with scripted touches and compares its masked texture, whole
 * or at chosen pixels, with the picture it started from. Each test calls build, places the brush
 * by hand where it needs it, syncs physics so the collider follows, and only then presses. A press
 * that finds the brush sets detected, moves then paint at the brush, and lifting sends it back to
 * rest. The other tests cover presses that must paint nothing and parts that are missing.
 */
#include <gtest/gtest.h>

#include <functional>

#include "SurfaceFixture.h"
#include "game/painting/Lacquer_AliColor.h"
#include "platform/log.h"

namespace lq::test {
namespace {

struct AliColor : SurfaceFixture {
    // A 200 x 200 picture at the origin, an 8 x 8 footprint, the brush at rest after enable.
    void build(const std::function<void(Lacquer_AliColor&)>& tweak = {}) {
        brushObject = brush({0.5f, 0, 0});
        nailObject = nail("Nail", {0, 0, 0}, base);
        surface = nailObject.addComponent<Lacquer_AliColor>();
        surface->burshDrag = brushObject;
        surface->dummyTexture = solid(8, 8, {0, 0, 0, 255});
        // Runs before activation, so a part the tweak removes is already gone when the surface is
        // enabled.
        if (tweak) tweak(*surface);
        activate(nailObject);
    }
    Rgba at(int x, int y) const { return pixel(*surface->maskedSpriteTexture, x, y); }

    const Rgba blue{10, 20, 230, 255}, red{255, 0, 0, 255};
    std::shared_ptr<Texture2D> base = solid(200, 200, blue);
    GameObject brushObject, nailObject;
    Lacquer_AliColor* surface = nullptr;
};

TEST_F(AliColor, ThePictureStaysAndTheHeldBrushPaintsRedWhereItIs) {
    build();
    EXPECT_EQ(Lacquer_AliColor::ca.get(), surface);
    // Enabling has moved the brush here from the (0.5, 0) that build gave it.
    expectAt(brushObject, {-2.6f, -1.3f, 0});
    EXPECT_EQ(painting::test::bytes(*surface->maskedSpriteTexture), painting::test::bytes(*base));

    brushObject.transform().setPosition({0.5f, 0, 0});
    Physics2D::syncTransforms();
    down({0.5f, 0.05f});  // on the brush: it snaps under the finger and paints there
    EXPECT_TRUE(surface->detected);
    expectAt(brushObject, {0.5f, 0.05f, 0});
    // At 100 pixels a unit around centre (100, 100), world (0.5, 0.05) is pixel (150, 105). Row 95
    // is ten lower, beyond the reach of an 8 x 8 footprint.
    EXPECT_EQ(at(150, 105), red);
    EXPECT_EQ(at(150, 95), blue);

    move({0.6f, -0.2f});  // held 0.7 left of and above the finger; paints at the brush
    expectAt(brushObject, {-0.1f, 0.5f, 0});
    EXPECT_EQ(at(90, 150), red);
    EXPECT_EQ(at(160, 80), blue);  // under the finger itself
    EXPECT_EQ(at(20, 20), blue);

    up({0.6f, -0.2f});
    EXPECT_FALSE(surface->detected);
    expectAt(brushObject, {-2.6f, -1.3f, 0});

    brushObject.setActive(false);
    nailObject.sendMessage("BurshDelay");
    EXPECT_TRUE(brushObject.activeSelf());
}

TEST_F(AliColor, APressOffTheBrushOrUnderADialogPaintsNothing) {
    // Without the dialog the brush stays at rest, away from the press at (0, 0). With it the brush
    // lies under the press, so the dialog alone must block the grab.
    for (const bool dialog : {false, true}) {
        SCOPED_TRACE(dialog ? "dialog" : "off the brush");
        build();
        Lacquer_AppController::IsDialog = dialog;
        if (dialog) brushObject.transform().setPosition({0, 0, 0});
        Physics2D::syncTransforms();
        down({0, 0});
        move({0.05f, 0});
        EXPECT_FALSE(surface->detected);
        EXPECT_EQ(painting::test::bytes(*surface->maskedSpriteTexture), painting::test::bytes(*base));
        up({0.05f, 0});
        // The flag is static and would leak into later tests.
        Lacquer_AppController::IsDialog = false;
        GameObject::destroy(brushObject);
        GameObject::destroy(nailObject);
        engine.step();
    }
}

TEST_F(AliColor, EachMissingPieceLogsItsLineOnce) {
    const struct {
        const char* name;
        std::function<void(Lacquer_AliColor&)> tweak;
        const char* line;
    } cases[] = {
        {"no picture",
         [](Lacquer_AliColor& s) { s.gameObject().getComponent<SpriteRenderer>()->sprite = nullptr; },
         "Lacquer_AliColor: no picture on \"Nail\""},
        {"no footprint", [](Lacquer_AliColor& s) { s.dummyTexture = nullptr; },
         "Lacquer_AliColor: no brush footprint on \"Nail\""},
        {"no brush collider",
         [](Lacquer_AliColor& s) { GameObject::destroy(s.burshDrag.getComponent<BoxCollider2D>()); },
         "Lacquer_AliColor: no brush collider on \"Nail\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        log::Capture log;
        build(c.tweak);
        brushObject.transform().setPosition({0, 0, 0});
        Physics2D::syncTransforms();
        down({0, 0});
        move({0.05f, 0});
        move({0.1f, 0});
        up({0.1f, 0});
        int lines = 0;
        // Adds 1 for each exact match, so a line logged again on the second move would make the
        // total 2.
        for (const log::Line& l : log.lines()) lines += l.text == c.line;
        EXPECT_EQ(lines, 1);
        GameObject::destroy(brushObject);
        GameObject::destroy(nailObject);
        engine.step();
    }
}

}  // namespace
}  // namespace lq::test
