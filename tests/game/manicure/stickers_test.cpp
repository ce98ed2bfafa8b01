// Stickers on a nail through the frame loop: a camera canvas sharing the play camera's
// world (100 canvas units a world unit, its centre at world (0, 0)), a holder whose first
// child is not a sticker, and stickers copied from Manicure/Sticker.prefab: a clear hit
// image, a drawing, a drag sound, and the edit frame with the delete button, the rotation
// handle and the OK button wired to Lacquer_Deco's handlers.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "ManicureFixture.h"
#include "game/manicure/Lacquer_Deco.h"
#include "game/manicure/Lacquer_DiamondStickerDrag.h"
#include "game/manicure/Lacquer_NextFingerClick.h"
#include "game/painting/Lacquer_ColorAppear.h"
#include "platform/audio.h"
#include "platform/drawing.h"
#include "platform/resources.h"
#include "platform/ui.h"

namespace lq::test {
namespace {

// The edit frame's parts in Manicure/Sticker.prefab, from the sticker's centre.
constexpr Vec2 kDeleteAt{-0.7f, 0.7f}, kHandleAt{0.7f, -0.7f}, kOkAt{0.7f, 0.7f};

// One second of mono sound (44100 samples at 44100 per second), long enough that a clip found
// stopped a few frames later was stopped by the code and did not run out. The name is what
// commonClip reports.
std::shared_ptr<AudioClip> clip(const char* name) {
    return AudioClip::create(name, std::vector<float>(44100, 0.1f), 1, 44100);
}
Vec2 plus(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }

// Sets up a canvas with a sticker holder and one shared sound source, and lets tests make stickers
// and touch them at world points. The selected sticker and the list of edit frames are static, so
// both are cleared before and after each test to keep one from leaking into the next.
struct Stickers : ManicureFixture {
    void SetUp() override {
        ManicureFixture::SetUp();
        Lacquer_Deco::currentDeco = {};
        Lacquer_NextFingerClick::stickerUiObj.clear();
        GameObject canvas = GameObject::create("Canvas");
        canvas.addComponent<Canvas>()->renderMode = RenderMode::ScreenSpaceCamera;
        holder = rect(canvas, "Stickers", {}, {});
        rect(holder, "Gap", {}, {});  // not a sticker
        common = GameObject::create("CommonSound");
        // Silent at the start, so commonPlaying turning true means that a handler has played
        // something.
        common.addComponent<AudioSource>()->setPlayOnAwake(false);
    }
    ~Stickers() override {
        Lacquer_Deco::currentDeco = {};
        Lacquer_NextFingerClick::stickerUiObj.clear();
    }

    static GameObject rect(GameObject parent, const char* name, Vec2 anchored, Vec2 size) {
        GameObject o = GameObject::create(name);
        o.transform().setParent(parent.transform(), false);
        o.transform().setSizeDelta(size);
        o.transform().setAnchoredPosition(anchored);
        return o;
    }
    // A copy of the sticker prefab centred on world `at`, placed and given its sounds as
    // the palette does when it makes one.
    GameObject sticker(const char* name, Vec2 at) {
        GameObject s = GameObject::instantiate(Resources::loadPrefab("Manicure/Sticker"), holder.transform());
        s.setName(name);
        // World units to canvas units: (-0.5, -0.5) becomes (-50, -50), the resting place the drop
        // test checks.
        s.transform().setAnchoredPosition({at.x * 100, at.y * 100});
        s.getComponent<Lacquer_Deco>()->CommonSound = common;
        s.getComponent<AudioSource>()->setClip(clip("drag"));
        const Transform frame = s.transform().child(0);
        for (int i = 0; i < frame.childCount(); ++i) {
            const GameObject part = frame.child(i).gameObject();
            // Each part's clip carries the part's own name, so the clip left on the shared source
            // tells which part was pressed.
            part.getComponent<AudioSource>()->setClip(clip(std::string(part.name()).c_str()));
        }
        return s;
    }

    static GameObject frameOf(GameObject s) { return s.transform().child(0).gameObject(); }
    static Lacquer_Deco* decoOf(GameObject s) { return s.getComponent<Lacquer_Deco>(); }
    static bool drawn(GameObject s) { return s.getComponent<SpriteRenderer>()->enabled(); }
    std::string commonClip() const {
        const auto& c = common.getComponent<AudioSource>()->clip();
        return c ? c->name() : "";
    }
    bool commonPlaying() const { return common.getComponent<AudioSource>()->isPlaying(); }
    void tap(Vec2 world) {
        down(world);
        up(world);
    }
    // fmod keeps the sign, so a rotation of -90 comes back as -90 and is then lifted to 270.
    static float turned(GameObject s) {
        const float r = std::fmod(s.transform().rotation(), 360.0f);
        return r < 0 ? r + 360 : r;
    }

    GameObject holder, common;
};

TEST_F(Stickers, DropsInOnceAndComesSelected) {
    GameObject s = sticker("Bead", {-0.5f, -0.5f});
    EXPECT_FALSE(drawn(s));
    EXPECT_FALSE(frameOf(s).activeSelf());
    while (!drawn(s)) step();
    EXPECT_GT(s.transform().localScale().x, 1000);  // on its way down from 1500
    EXPECT_GT(s.transform().anchoredPosition().y, 300);
    // Time for the drop to finish: the scale goes from above 1000 to 100 and the height from above
    // 300 to -50.
    run(0.4f);
    EXPECT_FLOAT_EQ(s.transform().localScale().x, 100);
    EXPECT_NEAR(s.transform().anchoredPosition().x, -50, 1e-3f);
    EXPECT_NEAR(s.transform().anchoredPosition().y, -50, 1e-3f);
    EXPECT_FLOAT_EQ(s.getComponent<Image>()->color.a, 0);
    EXPECT_TRUE(frameOf(s).activeSelf());
    EXPECT_EQ(Lacquer_Deco::currentDeco.get(), decoOf(s));

    s.setActive(false);
    s.setActive(true);  // shown at once, not dropped again
    EXPECT_TRUE(drawn(s));
    EXPECT_FALSE(frameOf(s).activeSelf());
    // Time in which a second drop would show as a changed scale or height.
    step();
    run(0.1f);
    EXPECT_FLOAT_EQ(s.transform().localScale().x, 100);
    EXPECT_NEAR(s.transform().anchoredPosition().y, -50, 1e-3f);
}

TEST_F(Stickers, OneEditFrameAtATime) {
    const Vec2 a{-0.5f, -0.5f}, b{-0.8f, -2.2f};
    const GameObject first = sticker("First", a);
    run(0.5f);
    const GameObject second = sticker("Second", b);
    run(0.5f);
    EXPECT_FALSE(frameOf(first).activeSelf());  // the newcomer took the selection
    EXPECT_TRUE(frameOf(second).activeSelf());

    down(a);
    EXPECT_TRUE(first.getComponent<AudioSource>()->isPlaying());
    up(a);
    EXPECT_FALSE(first.getComponent<AudioSource>()->isPlaying());
    EXPECT_TRUE(frameOf(first).activeSelf());
    EXPECT_FALSE(frameOf(second).activeSelf());
    tap(b);
    tap(a);
    EXPECT_TRUE(frameOf(first).activeSelf());
    EXPECT_FALSE(frameOf(second).activeSelf());
    // First was touched twice and Second once, yet each frame is listed once, in the order of
    // first touch.
    EXPECT_EQ(Lacquer_NextFingerClick::stickerUiObj,
              (std::vector<GameObject>{frameOf(first), frameOf(second)}));

    // A sticker arriving after a touch still leaves a single frame.
    const GameObject third = sticker("Third", {0, -1.5f});
    run(0.5f);
    EXPECT_FALSE(frameOf(first).activeSelf());
    EXPECT_FALSE(frameOf(second).activeSelf());
    EXPECT_TRUE(frameOf(third).activeSelf());
}

TEST_F(Stickers, DragStaysWithinTheNail) {
    const Vec2 at{-0.5f, -0.5f};
    GameObject s = sticker("Bead", at);
    run(0.5f);
    const float z = s.transform().position().z;
    struct Case {
        Vec2 pointer, expected;
    };
    // The nail's limits here are x from -1.3 to 0.3 and y from -2.5 to 0.2. Each axis is held on
    // its own: (-5, -1) gives (-1.3, -1). The last point is inside again, so the sticker must
    // follow the finger once more after being held at the corner.
    const Case cases[] = {
        {{0, -1}, {0, -1}},     {{-5, -1}, {-1.3f, -1}}, {{-0.5f, -6}, {-0.5f, -2.5f}},
        {{3, 3}, {0.3f, 0.2f}}, {{-1, 0}, {-1, 0}},
    };
    // One press at the sticker's centre serves all the cases, so the expected position equals the
    // pointer wherever no limit applies.
    down(at);
    for (const Case& c : cases) {
        move(c.pointer);
        expectAt(s, c.expected);
        EXPECT_FLOAT_EQ(s.transform().position().z, z);
    }
    up({-1, 0});
}

TEST_F(Stickers, HandleTurnsTheCornerTowardsThePointer) {
    const Vec2 at{-0.5f, -0.5f};
    GameObject s = sticker("Bead", at);
    run(0.5f);
    down(plus(at, kHandleAt));
    EXPECT_EQ(commonClip(), "Handle");
    EXPECT_TRUE(commonPlaying());
    struct Case {
        Vec2 offset;
        float degrees;
    };
    // The handle sits at -45 degrees from the centre, so the turn is the pointer's angle plus 45:
    // (1, 1) is at 45 and gives 90, (-1, 0) at 180 gives 225, (1, -1) at -45 gives 0. Distance
    // plays no part: (2, 0) turns to 45 and leaves the scale at 100.
    const Case cases[] = {{{1, 1}, 90}, {{0, 1}, 135}, {{-1, 0}, 225}, {{1, -1}, 0}, {{2, 0}, 45}};
    for (const Case& c : cases) {
        move(plus(at, c.offset));
        EXPECT_NEAR(turned(s), c.degrees, 1e-3f) << c.offset.x << ", " << c.offset.y;
        EXPECT_FLOAT_EQ(s.transform().localScale().x, 100);
        expectAt(s, at);
    }
    up(plus(at, {2, 0}));
}

TEST_F(Stickers, OkPlaysItsSoundAndDeleteRemovesTheSticker) {
    const Vec2 at{-0.5f, -0.5f};
    GameObject s = sticker("Bead", at);
    run(0.5f);
    tap(at);  // listed in the finger's frames
    tap(plus(at, kOkAt));
    EXPECT_EQ(commonClip(), "OK");
    EXPECT_TRUE(s);

    tap(plus(at, kDeleteAt));
    EXPECT_EQ(commonClip(), "Delete");
    // The shared source is a separate object, so the sound goes on although the sticker that
    // started it is gone.
    EXPECT_TRUE(commonPlaying());
    EXPECT_FALSE(Lacquer_Deco::currentDeco);
    EXPECT_FALSE(s);
    EXPECT_TRUE(Lacquer_NextFingerClick::stickerUiObj.empty());
}

TEST_F(Stickers, NoTouchesWhileABrushIsCarried) {
    const Vec2 at{-0.5f, -0.5f};
    GameObject s = sticker("Bead", at);
    run(0.5f);
    // Arriving leaves the sticker selected with its frame up. It is deselected first, or the frame
    // would be visible whatever the tap did.
    decoOf(s)->DeselectDeco();
    Lacquer_ColorAppear::toolPicked.raise();
    tap(at);
    EXPECT_FALSE(frameOf(s).activeSelf());
    Lacquer_ColorAppear::toolDropped.raise();
    tap(at);
    EXPECT_TRUE(frameOf(s).activeSelf());

    // Taken while the sticker is active, as a base for comparison that holds whatever else is
    // listening. Deactivating the sticker must remove its own listener, leaving exactly one fewer.
    const int listening = Lacquer_ColorAppear::toolPicked.count();
    s.setActive(false);
    EXPECT_EQ(Lacquer_ColorAppear::toolPicked.count(), listening - 1);
}

}  // namespace
}  // namespace lq::test
