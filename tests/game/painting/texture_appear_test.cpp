/*
 * Drives a paintable nail through finger input and reads the result from its masked texture.
 * build() makes a brush and a patterned nail, lets the test adjust the component, and only then
 * activates it; down, move and up then play the drag. revealed() checks that the copy holds
 * nothing but pattern pixels, shown or hidden, and counts the shown ones. Tests that build
 * repeatedly must release the finger, destroy both objects and step the engine before the next
 * round.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "SurfaceFixture.h"
#include "game/painting/Lacquer_TextureAppear.h"
#include "platform/log.h"

namespace lq::test {
namespace {

using painting::test::patternPixel;

// The fields are refilled by each build(), and surface points into nailObject, so it must not be
// used after that object is destroyed.
struct TextureAppear : SurfaceFixture {
    // A 64 x 64 pattern with gaps at the origin, a 24 x 24 footprint, the brush over it.
    void build(const std::function<void(Lacquer_TextureAppear&)>& tweak = {}) {
        brushObject = brush({0, 0, 0});
        nailObject = nail("Nail", {0, 0, 0}, pattern);
        surface = nailObject.addComponent<Lacquer_TextureAppear>();
        surface->burshDrag = brushObject;
        surface->dummyTexture = solid(24, 24, {0, 0, 0, 255});
        // The tweak runs before activation, so the component already sees the changed or removed
        // pieces when it starts.
        if (tweak) tweak(*surface);
        activate(nailObject);
    }
    // Every copy pixel is the pattern's, revealed or with alpha 0; returns how many show.
    int revealed() const {
        // Needs a masked texture, and works only while the pattern is the one source painted;
        // glitter pixels would fail the check inside the loop.
        int shown = 0;
        const Texture2D& copy = *surface->maskedSpriteTexture;
        for (int y = 0; y < copy.height(); ++y)
            for (int x = 0; x < copy.width(); ++x) {
                const Rgba p = pixel(copy, x, y), source = patternPixel(x, y);
                EXPECT_TRUE(p == source || p == hidden(source)) << x << ", " << y;
                shown += p.a != 0;
            }
        return shown;
    }

    // Held as a shared pointer so that a test can compare identity, not just pixels, with the
    // component's source texture.
    std::shared_ptr<Texture2D> pattern = picture(64, 64, patternPixel);
    GameObject brushObject, nailObject;
    Lacquer_TextureAppear* surface = nullptr;
};

TEST_F(TextureAppear, StartsHiddenAndADragRevealsThePatternButNeverItsGaps) {
    build();
    EXPECT_EQ(nailObject.getComponent<SpriteRenderer>()->sprite->texture(), surface->maskedSpriteTexture);
    EXPECT_EQ(revealed(), 0);

    down({0, 0});  // on the brush: held
    EXPECT_TRUE(surface->detected);
    const int first = revealed();
    EXPECT_GT(first, 0);
    // (32, 32) is a visible pattern pixel, since 96 % 5 == 1, so alpha 0 here would mean that
    // pressing revealed nothing at the nail's centre.
    EXPECT_NE(pixel(*surface->maskedSpriteTexture, 32, 32).a, 0);
    EXPECT_EQ(pixel(*surface->maskedSpriteTexture, 5, 60).a, 0);

    // Over the whole nail: everything visible shows but column 0 and row 0, and the surface
    // goes on as before (it counts nothing and has nothing to finish).
    for (float y = -0.3f; y <= 0.31f; y += 0.1f)
        for (float x = -0.3f; x <= 0.31f; x += 0.1f) move({x, y});
    // Counting starts at 1 in both directions because the outermost column and row stay hidden;
    // gaps are left out since revealing them shows nothing.
    int visibleInside = 0;
    for (int y = 1; y < 64; ++y)
        for (int x = 1; x < 64; ++x) visibleInside += patternPixel(x, y).a != 0;
    EXPECT_EQ(revealed(), visibleInside);
    // Neither pixel is a gap: (0, 7) has alpha 60 and (7, 0) has 67 in the pattern. Alpha 0
    // therefore proves that the edge was never painted.
    EXPECT_EQ(pixel(*surface->maskedSpriteTexture, 0, 7).a, 0);
    EXPECT_EQ(pixel(*surface->maskedSpriteTexture, 7, 0).a, 0);
    EXPECT_TRUE(surface->isActiveAndEnabled());
    EXPECT_TRUE(brushObject.activeSelf());
    EXPECT_TRUE(surface->detected);
}

TEST_F(TextureAppear, RevealsOnlyWithTheFingerOnTheNailAndTheBrushOverIt) {
    const struct {
        const char* name;
        Vec3 brushAt;
        std::vector<Vec2> finger;  // down, then moves
        bool dialog;
    } cases[] = {
        {"finger off the nail, brush box over it", {0.4f, 0, 0}, {{0.4f, 0}, {0.41f, 0}}, false},
        {"finger on the nail, brush elsewhere", {2, 0, 0}, {{0, 0}, {0.05f, 0}}, false},
        {"a dialog is open", {0, 0, 0}, {{0, 0}, {0.05f, 0}}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        build();
        brushObject.transform().setPosition(c.brushAt);
        // The brush was moved through its transform, so physics has to take over the new place
        // before the press tests what overlaps.
        Physics2D::syncTransforms();
        Lacquer_AppController::IsDialog = c.dialog;
        down(c.finger[0]);
        for (size_t i = 1; i < c.finger.size(); ++i) move(c.finger[i]);
        EXPECT_EQ(revealed(), 0);
        // Releasing ends the drag, so the next case doesn't begin with a finger already down.
        up(c.finger.back());
        engine.step();
        // IsDialog is static and outlives the objects; left true, it would block painting in
        // whatever runs next.
        Lacquer_AppController::IsDialog = false;
        GameObject::destroy(brushObject);
        GameObject::destroy(nailObject);
        engine.step();
    }
}

TEST_F(TextureAppear, TheHeldBrushFollowsTheFingerAndSnapsBackOnRelease) {
    build();
    down({0, 0});
    move({0.1f, 0.15f});
    expectAt(brushObject, {0.1f, 0.15f, 0});
    up({0.1f, 0.15f});
    EXPECT_FALSE(surface->detected);
    // The brush returns to this resting place, not to (0, 0, 0) where build() put it.
    expectAt(brushObject, {-2.6f, -0.3f, 0});
}

TEST_F(TextureAppear, HandlersByNameChangeTheSourceClearAndFillTheGaps) {
    // Glitter with gaps in every even column: painted over the revealed pattern, the gaps
    // keep the pattern.
    const Rgba gold{200, 150, 20, 255};
    build([&](Lacquer_TextureAppear& s) {
        s.glitter = picture(64, 64, [&](int x, int) { return x % 2 ? gold : Rgba{}; });
    });
    // The press reveals the pattern around the centre first, so the glitter's gaps have something
    // underneath to keep.
    down({0, 0});
    EXPECT_EQ(nailObject.sendMessage("changeTexture"), 1);
    move({0.01f, 0});
    // One reference serves all the checks below, which relies on the handlers writing into this
    // texture rather than replacing it.
    const Texture2D& copy = *surface->maskedSpriteTexture;
    // Column 32 is even, a glitter gap, so the pattern stays; column 33 is odd and turns gold.
    EXPECT_EQ(pixel(copy, 32, 32), patternPixel(32, 32));
    EXPECT_EQ(pixel(copy, 33, 32), gold);

    nailObject.sendMessage("NullWork");
    // Clearing writes the current source, now the glitter, with alpha 0. Column 32 becomes all
    // zero instead of a hidden pattern pixel.
    EXPECT_EQ(pixel(copy, 32, 32), Rgba{});
    EXPECT_EQ(pixel(copy, 33, 32), hidden(gold));

    nailObject.sendMessage("doneWork");
    // This pixel lies away from the finger, so the fill covers the whole copy: a gap of 0, 0, 0, 0
    // becomes opaque black, while gold is already opaque and stays.
    EXPECT_EQ(pixel(copy, 2, 40), (Rgba{0, 0, 0, 255}));
    EXPECT_EQ(pixel(copy, 3, 40), gold);

    nailObject.sendMessage("BrushFalse");
    EXPECT_FALSE(brushObject.activeSelf());
}

TEST_F(TextureAppear, EachMissingPieceLogsItsLineOnceAndStopsThatStep) {
    const struct {
        const char* name;
        std::function<void(Lacquer_TextureAppear&)> tweak;
        const char* line;
    } cases[] = {
        {"no picture",
         [](Lacquer_TextureAppear& s) { s.gameObject().getComponent<SpriteRenderer>()->sprite = nullptr; },
         "Lacquer_TextureAppear: no picture on \"Nail\""},
        {"no footprint", [](Lacquer_TextureAppear& s) { s.dummyTexture = nullptr; },
         "Lacquer_TextureAppear: no brush footprint on \"Nail\""},
        {"no brush collider",
         [](Lacquer_TextureAppear& s) { GameObject::destroy(s.burshDrag.getComponent<BoxCollider2D>()); },
         "Lacquer_TextureAppear: no brush collider on \"Nail\""},
        {"no collider on the surface",
         [](Lacquer_TextureAppear& s) { GameObject::destroy(s.gameObject().getComponent<BoxCollider2D>()); },
         "Lacquer_TextureAppear: no collider on \"Nail\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Capturing starts before build() because a missing piece may be reported as early as
        // activation.
        log::Capture log;
        build(c.tweak);
        down({0, 0});
        // Several moves follow the press so that a line logged on every input event would be
        // counted more than once.
        move({0.05f, 0});
        move({0.1f, 0});
        up({0.1f, 0});
        int lines = 0;
        for (const log::Line& l : log.lines()) lines += l.text == c.line;
        EXPECT_EQ(lines, 1);
        // Without a picture there may be no masked texture to read, and revealed() would
        // dereference null.
        if (surface->maskedSpriteTexture) {
            EXPECT_EQ(revealed(), 0);
        }
        GameObject::destroy(brushObject);
        GameObject::destroy(nailObject);
        engine.step();
    }
}

TEST_F(TextureAppear, ChangeTextureWithoutGlitterKeepsThePicture) {
    build();
    log::Capture log;
    nailObject.sendMessage("changeTexture");
    EXPECT_TRUE(log.contains("Lacquer_TextureAppear: no glitter texture on \"Nail\""));
    EXPECT_EQ(surface->originalSpriteTexture, pattern);
}

}  // namespace
}  // namespace lq::test
