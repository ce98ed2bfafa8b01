// The clipper through the frame loop: a nail of four loose pieces (three with rigid bodies
// that stand still until hit, one without), an untagged object, the nail's colour surface
// at child 0, and the step indicator's animator.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ManicureFixture.h"
#include "game/manicure/Lacquer_UiObjectDrag.h"
#include "game/painting/Lacquer_ColorAppear.h"
#include "platform/animation.h"
#include "platform/audio.h"
#include "platform/drawing.h"
#include "platform/log.h"
#include "platform/physics2d.h"
#include "platform/texture.h"
#include "platform/ui.h"

namespace lq::test {
namespace {

// The tool is created at y 0 with this x; the height of 2.3 is where its own drop-in ends.
constexpr Vec2 kRest{3, 2.3f};
// The held tool sits to the right of and above the pointer, so a pointer at (0, -1) puts it at
// (0.5, 1).
constexpr Vec2 kHeldOffset{0.5f, 2};
constexpr Vec2 kAway{3, 0.5f};  // a tool position touching nothing

// The pointer that puts the tool at `toolAt`.
Vec2 pointerFor(Vec2 toolAt) { return {toolAt.x - kHeldOffset.x, toolAt.y - kHeldOffset.y}; }

struct Clipper : ManicureFixture {
    void SetUp() override {
        ManicureFixture::SetUp();
        GameObject::create("Events").addComponent<Lacquer_GameEvents>();
        Lacquer_ColorAppear::ca = {};
        buildNail();
        buildTool();
        // The tool reports an event when it appears, so the events component must have started
        // before the tool is activated.
        step();  // the events component starts
        tool.setActive(true);
        // Time is counted from the tool's activation, which the idle cases rely on.
        now = 0;
    }
    ~Clipper() override { Lacquer_ColorAppear::ca = {}; }

    void buildNail() {
        const GameObject nail = GameObject::create("Nail");
        surface = GameObject::create("Surface");
        // The surface is inactive while its components are added and disabled, so neither gets
        // enabled before the cut is complete. Its z of 5 lets the test see the later move to 0.
        surface.setActive(false);
        surface.transform().setParent(nail.transform(), false);
        surface.transform().setLocalPosition({0, 0, 5});
        surface.addComponent<SpriteRenderer>()->setEnabled(false);
        surface.addComponent<Lacquer_ColorAppear>()->setEnabled(false);
        surface.setActive(true);

        const GameObject group = child(nail, "Pieces");
        for (int i = 0; i < 4; ++i) {
            // The pieces stand at x -1.5, -0.5, 0.5 and 1.5. With colliders 0.4 wide the gaps are
            // 0.6, so the 0.2 wide tool touches one piece at a time.
            GameObject p = child(group, ("Piece" + std::to_string(i)).c_str(), {-1.5f + i, 0, 0});
            p.setTag("Player");
            p.addComponent<BoxCollider2D>()->setSize({0.4f, 0.4f});
            if (i != kBodiless) p.addComponent<Rigidbody2D>()->setBodyType(BodyType2D::Static);
            pieces.push_back(p);
        }
        other = box("Other", {0, -2, 0});

        circle = GameObject::create("Circle");
        // As with the surface, the animator is set up and disabled before its object becomes
        // active, so that it does not start playing early.
        circle.setActive(false);
        auto* animator = circle.addComponent<Animator>();
        animator->controller = "Manicure/Circle";
        animator->setEnabled(false);
        circle.setActive(true);
    }

    void buildTool() {
        tool = GameObject::create("Clipper");
        tool.setActive(false);
        tool.transform().setPosition({kRest.x, 0, 0});
        hint = child(tool, "Hint");
        hint.setActive(false);
        auto* sound = tool.addComponent<AudioSource>();
        sound->setPlayOnAwake(false);
        // One second of mono sound at 44100 Hz, long enough to be still playing when the next
        // frame is checked.
        sound->setClip(AudioClip::create("cut", std::vector<float>(44100, 0.1f), 1, 44100));
        auto* area = tool.addComponent<BoxCollider2D>();
        area->setSize({0.2f, 0.2f});
        area->setIsTrigger(true);
        auto* c = tool.addComponent<Lacquer_UiObjectDrag>();
        // Three pieces are counted and the touch after them completes the cut, hence four pieces
        // in the nail.
        c->NailPats = 3;
        c->CircleAnimate = circle;
    }

    Lacquer_UiObjectDrag& clipper() const { return *tool.getComponent<Lacquer_UiObjectDrag>(); }
    Vec2 pieceAt(int i) const {
        const Vec3 p = pieces[static_cast<size_t>(i)].transform().position();
        return {p.x, p.y};
    }
    // Moves the held tool onto `toolAt` (the press when the finger is not down yet).
    void touchWithTool(Vec2 toolAt) {
        // The conditional binds tighter than the comma, so held_ becomes true after either branch.
        // It is not cleared by up(), so this helper is for tests that keep the finger down.
        held_ ? move(pointerFor(toolAt)) : down(pointerFor(toolAt)), held_ = true;
    }
    bool playing() const { return tool.getComponent<AudioSource>()->isPlaying(); }

    static constexpr int kBodiless = 2;
    GameObject tool, hint, surface, circle, other;
    std::vector<GameObject> pieces;

private:
    bool held_ = false;
};

TEST_F(Clipper, DropsInFromAboveToItsRest) {
    // No frame has run since the activation, so this is the starting point of the drop, one unit
    // above the rest.
    expectAt(tool, {kRest.x, 3.3f});
    run(0.6f);
    expectAt(tool, kRest);
    EXPECT_EQ(Lacquer_GameEvents::designEvents(), std::vector<std::string>{"match_L__NailCutstart"});
}

TEST_F(Clipper, HeldToolFollowsTiltedAndReturnsOnRelease) {
    run(0.6f);
    down({0, -1});
    expectAt(tool, {0.5f, 1});
    EXPECT_FLOAT_EQ(tool.transform().rotation(), 9);
    EXPECT_TRUE(playing());
    move({1, -1.5f});
    expectAt(tool, {1.5f, 0.5f});
    up({1, -1.5f});
    EXPECT_FLOAT_EQ(tool.transform().rotation(), 0);
    EXPECT_FALSE(playing());
    run(0.4f);
    expectAt(tool, kRest);
}

TEST_F(Clipper, PressDuringTheDropInKeepsTheRestItWasGoingTo) {
    // The press comes while the tool is still above its rest. If the return used the position at
    // the moment of the press, the tool would end too high.
    run(0.1f);
    down(pointerFor(kAway));
    up(pointerFor(kAway));
    run(0.4f);
    expectAt(tool, kRest);
}

TEST_F(Clipper, PointerOverUiNeitherMovesNorReturnsTheTool) {
    GameObject canvas = GameObject::create("Canvas");
    canvas.addComponent<Canvas>();
    GameObject panel = child(canvas, "Panel");
    panel.addComponent<Image>();
    panel.transform().setSizeDelta({200, 200});
    panel.transform().setAnchoredPosition({0, -400});  // world x -1..1, y -5..-3
    run(0.6f);

    down({0, -4});
    expectAt(tool, kRest);
    EXPECT_FLOAT_EQ(tool.transform().rotation(), 0);
    up({0, -4});

    down(pointerFor(kAway));
    move({0.5f, -4});
    expectAt(tool, kAway);
    up({0.5f, -4});
    run(0.4f);
    expectAt(tool, kAway);

    // Pressed on an overlay that then goes away (the ad-loading overlay): the hold stays the
    // overlay's, and its release does not send the tool to a rest it never had.
    down({0, -4});
    panel.setActive(false);
    move(pointerFor(kRest));
    expectAt(tool, kAway);
    up(pointerFor(kRest));
    run(0.4f);
    expectAt(tool, kAway);
}

TEST_F(Clipper, PiecesFlyOffAndTheNextTouchCompletesTheCut) {
    run(0.6f);
    touchWithTool(pieceAt(0));
    EXPECT_EQ(clipper().nailPartsCount, 1);
    EXPECT_EQ(pieces[0].getComponent<Collider2D>(), nullptr);
    auto* body = pieces[0].getComponent<Rigidbody2D>();
    EXPECT_EQ(body->bodyType(), BodyType2D::Dynamic);
    EXPECT_FLOAT_EQ(body->gravityScale(), 1.2f);
    // The bounds below follow for a direction d of length 1: |d + (0, 0.5)| lies between 0.5 and
    // 1.5, so the speed lies between 2 * 0.5 = 1 and 10 * 1.5 = 15.
    const Vec2 kick = body->velocity();
    const float speed = std::hypot(kick.x, kick.y);
    EXPECT_GE(speed, 1.0f);  // s * |d + (0, 0.5)| with s in [2, 10]
    EXPECT_LE(speed, 15.0f);

    touchWithTool({0, -2});  // not tagged "Player"
    EXPECT_EQ(clipper().nailPartsCount, 1);
    EXPECT_NE(other.getComponent<Collider2D>(), nullptr);

    const Vec2 bodiless = pieceAt(kBodiless);
    touchWithTool(bodiless);
    // The tool has to leave the spot and come back, since staying there would not make a new
    // contact.
    touchWithTool(kAway);
    touchWithTool(bodiless);  // its collider is gone: counted once
    EXPECT_EQ(clipper().nailPartsCount, 2);
    touchWithTool(pieceAt(1));
    EXPECT_EQ(clipper().nailPartsCount, 3);
    // The list keeps the order of the touches, not the order in the scene.
    EXPECT_EQ(clipper().nailPartsList, (std::vector<GameObject>{pieces[0], pieces[2], pieces[1]}));
    EXPECT_TRUE(tool.activeSelf());

    const float before = body->velocity().y;
    run(0.5f);
    // Half a second of gravity at scale 1.2 adds about -5.89 to the vertical speed; the tolerance
    // allows for the frame steps.
    EXPECT_NEAR(body->velocity().y - before, -9.81f * 1.2f * 0.5f, 0.3f);
    // Without a rigid body there is nothing to throw, so this piece is counted but stays in place.
    expectAt(pieces[kBodiless], bodiless);

    {
        log::Capture quiet;  // the bare surface has no picture to paint
        // The count already equals NailPats, so this touch finishes the cut instead of adding a
        // fourth piece. The finishing piece is kept in g and hidden at once.
        touchWithTool(pieceAt(3));
        step();
    }
    EXPECT_FALSE(tool.activeSelf());
    EXPECT_FALSE(pieces[3].activeSelf());
    EXPECT_EQ(clipper().g, pieces[3]);
    EXPECT_EQ(clipper().nailPartsCount, 0);
    EXPECT_TRUE(hint.activeSelf());
    expectAt(tool, kRest);
    EXPECT_TRUE(surface.getComponent<SpriteRenderer>()->enabled());
    EXPECT_TRUE(surface.getComponent<Lacquer_ColorAppear>()->enabled());
    EXPECT_FLOAT_EQ(surface.transform().localPosition().z, 0);
    auto* animator = circle.getComponent<Animator>();
    EXPECT_TRUE(animator->enabled());
    EXPECT_EQ(animator->currentState(), "CircleAniamtion");
    EXPECT_EQ(Lacquer_GameEvents::designEvents().back(), "match_L__NailCutend");

    // The counted pieces remain visible for about three seconds after the cut so that their fall
    // can be seen, then they are hidden and the list is emptied.
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(pieces[static_cast<size_t>(i)].activeSelf()) << i;
    run(3.1f);
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(pieces[static_cast<size_t>(i)].activeSelf()) << i;
    EXPECT_TRUE(clipper().nailPartsList.empty());
}

// The player must never see the design before painting it: the frame in which the cut ends
// and the surface comes on already draws its hidden working copy.
TEST_F(Clipper, TheFrameThatEndsTheCutDrawsNoDesign) {
    const int side = 40;
    auto red = std::make_shared<Texture2D>(side, side, TextureFormat::RGBA32);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) red->setPixel(x, y, {1, 0, 0, 1});
    red->apply();
    surface.getComponent<SpriteRenderer>()->sprite = Sprite::create(red, {0, 0, side, side});
    const auto centre = [] {
        const std::vector<std::uint8_t> p = Screen::readPixels({360, 640, 1, 1}, TextureFormat::RGB24);
        return std::uint32_t{p[0]} << 16 | std::uint32_t{p[1]} << 8 | p[2];
    };
    run(0.6f);
    for (int i = 0; i < 3; ++i) touchWithTool(pieceAt(i));
    const std::uint32_t bare = centre();
    log::Capture quiet;  // the surface has no brush to bring
    touchWithTool(pieceAt(3));
    ASSERT_TRUE(surface.getComponent<Lacquer_ColorAppear>()->enabled()) << "the cut is complete";
    EXPECT_EQ(centre(), bare);
    step();
    EXPECT_EQ(centre(), bare);
}

// The idle hint: TimeIncrease every second from the start of the counter, the hint at a
// count of 4; a press hides it, the hold keeps the count at 0, and a release restarts a
// stopped counter.
struct IdleCase {
    const char* name;
    float pressAt, releaseAt;  // < 0: no touch
    float countAt, count;      // timeToDisplay at that time
    float hiddenAt, shownAt;
};

class ClipperIdle : public Clipper, public ::testing::WithParamInterface<IdleCase> {};

TEST_P(ClipperIdle, HintShowsAfterFourSecondsWithoutATouch) {
    const IdleCase& c = GetParam();
    if (c.pressAt >= 0) {
        // The times are absolute on the `now` clock, so within a case they have to increase from
        // field to field.
        until(c.pressAt);
        down(pointerFor(kAway));
        EXPECT_FALSE(hint.activeSelf());
        until(c.releaseAt);
        up(pointerFor(kAway));
    }
    until(c.countAt);
    EXPECT_FLOAT_EQ(clipper().timeToDisplay, c.count);
    until(c.hiddenAt);
    EXPECT_FALSE(hint.activeSelf());
    until(c.shownAt);
    EXPECT_TRUE(hint.activeSelf());
    // Showing the hint also stops the counter, which is why a later release has to start it again.
    EXPECT_FLOAT_EQ(clipper().timeToDisplay, 0);
    EXPECT_FALSE(clipper().isInvoking("TimeIncrease"));
}

// Untouched, the ticks at 1, 2, 3 and 4 s bring the hint at 4. Held from 2 to 6.5, the running
// counter keeps its rhythm: the tick at 7 gives 1 and the one at 10 gives 4. Pressed after
// showing, the stopped counter restarts at 5.5, so its ticks fall at 6.5, 7.5, 8.5 and 9.5.
INSTANTIATE_TEST_SUITE_P(Cases, ClipperIdle,
                         ::testing::Values(IdleCase{"untouched", -1, -1, 2.5f, 2, 3.9f, 4.1f},
                                           IdleCase{"heldAcrossTicks", 2, 6.5f, 7.5f, 1, 9.9f, 10.1f},
                                           IdleCase{"pressedAfterShowing", 5, 5.5f, 7, 1, 9.4f, 9.6f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Clipper, NailDropAndFreeHandHandlers) {
    GameObject nail = GameObject::create("FreeNail");
    // Three different coordinates show that z alone is set to 0 while the height is kept.
    GameObject surfaceOf = child(nail, "Surface", {1, 2, 3});
    child(nail, "Pieces");
    GameObject extra = child(nail, "Extra");
    extra.setActive(false);
    clipper().FreeHand(nail);
    EXPECT_TRUE(extra.activeSelf());
    EXPECT_FLOAT_EQ(surfaceOf.transform().localPosition().z, 0);
    EXPECT_FLOAT_EQ(surfaceOf.transform().localPosition().y, 2);

    // NailDrop hides whatever g holds, so g is set by hand here instead of playing a whole cut.
    clipper().g = other;
    clipper().NailDrop();
    EXPECT_FALSE(other.activeSelf());
}

}  // namespace
}  // namespace lq::test
