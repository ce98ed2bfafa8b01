/*
 * Checks the small helpers around the game state: touch queries, cached waits and delayed actions,
 * component lookup, a rotation lock and the layout for different screen shapes. Touch tests feed
 * events frame by frame and join one answer per frame into a string, so the expected text reads as
 * a timeline. The other engine tests build objects, step frames and look at the outcome. Several
 * helpers keep static values between calls, which some tests check on purpose.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "GameFixture.h"
#include "game/state/Lacquer_CameraAspectRatio.h"
#include "game/state/Lacquer_RotationLock.h"
#include "game/state/Lacquer_Utility.h"
#include "game/state/WaitFor.h"
#include "game/state/hasComponent.h"
#include "platform/audio.h"
#include "platform/ui.h"

namespace lq::test {
namespace {

struct Touches : GameFixture {
    struct Event {
        enum Kind { Down, Move, Up } kind;
        int finger;
        Vec2 world;
    };

    void SetUp() override { open("Lacquer_05 MatchingPlay"); }

    // Runs one frame per inner list and reads `query` after each: "1 0 ...".
    template <class Query>
    std::string run(const std::vector<std::vector<Event>>& frames, Query query) {
        // An empty inner list is a frame without new events, in which fingers already down stay
        // down. The query runs once after each step, when that frame's events have become touches.
        std::string out;
        for (const auto& events : frames) {
            for (const Event& e : events) {
                const Vec2 at = screenOf(e.world);
                if (e.kind == Event::Down) input().fingerDown(e.finger, at);
                if (e.kind == Event::Move) input().fingerMove(e.finger, at);
                if (e.kind == Event::Up) input().fingerUp(e.finger, at);
            }
            engine.step();
            out += (out.empty() ? "" : " ") + query();
        }
        input().fingerUp(1, {});
        input().fingerUp(2, {});
        // A lifted finger is still reported as ended for one frame, so it takes a second one for
        // the touches to be gone. The query does not run here, so the static values it left can be
        // checked afterwards.
        for (int i = 0; i < 2; ++i) engine.step();
        return out;
    }
};

using E = Touches::Event;

// A covers x from -0.5 to 0.5 and B from 0 to 1. A touch at -0.3 meets only A, while at 0.2 both
// lie under it and B, at z -1, is reported; A then counts as not clicked. The answer is 1 only in
// the frame the touch begins, so holding or sliding onto the object gives 0, and so does a second
// finger.
TEST_F(Touches, AClickIsTheFirstFrameOfALoneTouchOverTheReportedCollider) {
    GameObject a = box("A", {0, 0, 0});
    GameObject b = box("B", {0.5f, 0, -1});  // nearer: the point query reports it where both are
    // Builds a query for one object and also checks that the static status mirrors the returned
    // value in each frame.
    auto clicked = [](GameObject g) {
        return [g] {
            const bool result = Lacquer_Utility::isClicked_2D(g);
            EXPECT_EQ(Lacquer_Utility::status, result);
            return std::string(result ? "1" : "0");
        };
    };
    const struct {
        const char* name;
        GameObject target;
        std::vector<std::vector<Event>> frames;
        const char* results;
    } cases[] = {
        {"tap", a, {{{E::Down, 1, {-0.3f, 0}}}, {{E::Up, 1, {-0.3f, 0}}}}, "1 0"},
        {"held", a, {{{E::Down, 1, {-0.3f, 0}}}, {}, {{E::Move, 1, {-0.2f, 0}}}}, "1 0 0"},
        {"began outside, then moved over",
         a,
         {{{E::Down, 1, {3, 3}}}, {{E::Move, 1, {-0.3f, 0}}}, {}},
         "0 0 0"},
        {"two fingers at once", a, {{{E::Down, 1, {-0.3f, 0}}, {E::Down, 2, {-0.2f, 0}}}}, "0"},
        {"second finger on it", a, {{{E::Down, 1, {3, 3}}}, {{E::Down, 2, {-0.3f, 0}}}}, "0 0"},
        {"overlap: the nearer collider counts", a, {{{E::Down, 1, {0.2f, 0}}}}, "0"},
        {"overlap: on the nearer one", b, {{{E::Down, 1, {0.2f, 0}}}}, "1"},
        {"no collider", GameObject::create("Bare"), {{{E::Down, 1, {5, 5}}}}, "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(run(c.frames, clicked(c.target)), c.results);
    }
}

// Cover lies in front of A but on layer 0. With the mask 1 << 3 only A is searched and the click
// counts; with all layers Cover is reported instead and the answer is 0. A null collider gives 0
// rather than failing.
TEST_F(Touches, TheLayerVariantAsksOnlyItsLayers) {
    auto* a = box("A", {0, 0, 0}, 3).getComponent<Collider2D>();
    box("Cover", {0, 0, -1}, 0);
    auto clickedOn = [a](int mask) {
        return [a, mask] { return std::string(Lacquer_Utility::isClicked_2Dlayer(a, mask) ? "1" : "0"); };
    };
    EXPECT_EQ(run({{{E::Down, 1, {0, 0}}}}, clickedOn(1 << 3)), "1");
    EXPECT_EQ(run({{{E::Down, 1, {0, 0}}}}, clickedOn(Physics2D::kAllLayers)), "0");
    EXPECT_EQ(run({{{E::Down, 1, {0, 0}}}},
                  [] { return std::string(Lacquer_Utility::isClicked_2Dlayer(nullptr, -1) ? "1" : "0"); }),
              "0");
}

// The position changes only while exactly one touch is present. Finger 1 moves to (2, 2) in the
// second frame, but finger 2 is down, so it stays at 10,20. It stays there in the third frame too,
// since the lifted finger still counts as ending. The fourth frame updates it to 15,5, and that
// value remains after the last finger has gone.
TEST_F(Touches, ThePositionIsTheLastLoneTouchs) {
    auto position = [] {
        // Tenths of a unit rounded to whole numbers hide the small error of converting to screen
        // coordinates and back.
        const Vec2 p = Lacquer_Utility::getPositionVector2();
        return std::to_string(std::lround(p.x * 10)) + "," + std::to_string(std::lround(p.y * 10));
    };
    EXPECT_EQ(position(), "0,0");  // before any touch
    EXPECT_EQ(run({{{E::Down, 1, {1, 2}}},
                   {{E::Down, 2, {-3, -3}}, {E::Move, 1, {2, 2}}},
                   {{E::Up, 2, {-3, -3}}},
                   {{E::Move, 1, {1.5f, 0.5f}}},
                   {{E::Up, 1, {1.5f, 0.5f}}},
                   {}},
                  position),
              "10,20 10,20 10,20 15,5 15,5 15,5");
}

TEST_F(Touches, PhaseQueriesReportAndKeepThePhase) {
    auto phase = [] {
        // The phase is asked for only when a touch exists; a frame without one prints "-".
        if (!Lacquer_Utility::isTouched()) return std::string("-");
        return std::to_string(static_cast<int>(Lacquer_Utility::getTouched_Phase2D(0)));
    };
    // The digits are the phases in order: began, moved, stationary, ended. The empty third frame
    // gives 2 because the finger rests.
    EXPECT_EQ(run({{{E::Down, 1, {0, 0}}}, {{E::Move, 1, {1, 0}}}, {}, {{E::Up, 1, {1, 0}}}, {}}, phase),
              "0 1 2 3 -");
    // The last frame had no touch and asked for no phase, so the value of the frame before is
    // still stored.
    EXPECT_EQ(Lacquer_Utility::touchPhase, TouchPhase::Ended);
}

// The box is as large as the collider but centred on the object, so an offset does not shift it:
// S's collider sits at (3, 5), yet the search at (0, 5) finds Under. The object's own collider is
// not left out, as P finds itself on layer 2. A null collider, or a mask with nothing on its
// layers, gives null.
TEST_F(Touches, OverlapAreaSearchesTheBoxAroundTheObjectPosition) {
    auto* p = box("P", {5, 0, 0}, 2).getComponent<BoxCollider2D>();
    // P ends at x 5.5 and Q starts at 5.4.
    box("Q", {5.9f, 0, 0}, 4);  // overlaps P's box by 0.1
    const GameObject shifted = box("S", {0, 5, 0}, 2);
    auto* s = shifted.getComponent<BoxCollider2D>();
    s->setOffset({3, 0});  // bounds at (3, 5); the query box stays at (0, 5)
    box("Under", {0, 5, 0}, 6);
    // No frame runs before the queries, so the new positions and the offset have to reach the
    // physics here.
    Physics2D::syncTransforms();
    auto name = [](Collider2D* c) { return c ? std::string(c->gameObject().name()) : std::string("-"); };
    EXPECT_EQ(name(Lacquer_Utility::getCollider2DFromOverlapArea(p, 1 << 4)), "Q");
    EXPECT_EQ(name(Lacquer_Utility::getCollider2DFromOverlapArea(p, 1 << 2)), "P");
    EXPECT_EQ(name(Lacquer_Utility::getCollider2DFromOverlapArea(p, 1 << 7)), "-");
    EXPECT_EQ(name(Lacquer_Utility::getCollider2DFromOverlapArea(s, 1 << 6)), "Under");
    EXPECT_EQ(name(Lacquer_Utility::getCollider2DFromOverlapArea(nullptr, -1)), "-");
}

// ---- waits and delayed actions --------------------------------------------------------

TEST(WaitForSeconds, OneObjectPerExactFloatKey) {
    // Addresses are compared, not values: the same key must return the very same object.
    EXPECT_EQ(&WaitFor::Seconds(1), &WaitFor::Seconds(1));
    // 0.0f and -0.0f compare equal and share an entry, while 1.5f and the next float above it get
    // one each.
    EXPECT_EQ(&WaitFor::Seconds(0.0f), &WaitFor::Seconds(-0.0f));
    EXPECT_NE(&WaitFor::Seconds(1.5f), &WaitFor::Seconds(std::nextafter(1.5f, 2.0f)));
    // The dictionary is shared by the whole process, so only its growth can be checked. The key
    // 0.375 must not have been used earlier, or the count would not rise by one.
    const size_t before = WaitFor::waitForSecondsDictionary().size();
    EXPECT_EQ(WaitFor::Seconds(0.375f).seconds, 0.375f);
    WaitFor::Seconds(0.375f);
    EXPECT_EQ(WaitFor::waitForSecondsDictionary().size(), before + 1);
}

struct Delays : GameFixture {
    Delays() {
        owner = GameObject::create("owner");
        // Delayed actions need a component to run on; this one merely serves as the host.
        component = owner.addComponent<Lacquer_RotationLock>();
    }
    // Frames of 1/60 s until `count` first reads 1; -1 if not within `frames`.
    int framesUntilRun(const int& count, int frames) {
        // Frames are counted from 1, so the result is the number of steps taken, including the one
        // in which the action ran.
        for (int i = 1; i <= frames; ++i) {
            engine.step();
            if (count == 1) return i;
        }
        return -1;
    }
    GameObject owner;
    Component* component;
};

// Each case waits 30 frames, interferes if it has something to do, then watches up to 120 more. An
// undisturbed action of 1.5 s falls due near frame 90, about 60 frames into that second stretch.
// Stopping the routine or deactivating its object in between must keep it from running at all.
TEST_F(Delays, InvokeRunsOnceAfterItsWaitUnlessStoppedOrItsObjectGoes) {
    const struct {
        const char* name;
        bool cached;
        void (*meanwhile)(Component&, RoutineHandle);
        bool runs;
    } cases[] = {
        {"cached wait", true, nullptr, true},
        {"fresh wait", false, nullptr, true},
        {"stopped", true, [](Component& c, RoutineHandle h) { c.stopRoutine(h); }, false},
        {"object deactivated", true, [](Component& c, RoutineHandle) { c.gameObject().setActive(false); },
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Undoes a deactivation by an earlier case; a routine needs an active object.
        owner.setActive(true);
        int count = 0;
        // The action writes to a variable local to this pass of the loop. The 270 frames stepped
        // below far exceed the 90 it needs, so it cannot still be waiting when the variable goes.
        const RoutineHandle h = Lacquer_HelperFunctions::Invoke(
            *component, [&count] { ++count; }, 1.5f, c.cached);
        for (int i = 0; i < 30; ++i) engine.step();
        EXPECT_EQ(count, 0);
        if (c.meanwhile) c.meanwhile(*component, h);
        const int frame = framesUntilRun(count, 120);
        if (c.runs) {
            EXPECT_NEAR(frame + 30, 90, 1);  // 1.5 s
        } else {
            EXPECT_EQ(frame, -1);
        }
        // Another two seconds show that the action does not repeat and that a stopped one does not
        // run late.
        for (int i = 0; i < 120; ++i) engine.step();
        EXPECT_EQ(count, c.runs ? 1 : 0);
    }
}

TEST_F(Delays, InvokeOnADestroyedObjectNeverRuns) {
    int count = 0;
    Lacquer_HelperFunctions::Invoke(
        *component, [&count] { ++count; }, 1, true);
    // Destroyed before any frame has passed; the 120 frames that follow are twice the wait of one
    // second.
    GameObject::destroy(owner);
    for (int i = 0; i < 120; ++i) engine.step();
    EXPECT_EQ(count, 0);
}

// ---- small components -----------------------------------------------------------------

TEST_F(GameFixture, HasComponentFindsDerivedTypesAndNothingOnEmptyObjects) {
    // The lookup accepts base types, so the box collider is found as Collider2D too. An empty
    // handle answers false instead of failing.
    GameObject piece = box("Piece", {0, 0, 0});
    EXPECT_TRUE(hasComponent::HasComponent<Collider2D>(piece));
    EXPECT_TRUE(hasComponent::HasComponent<BoxCollider2D>(piece));
    EXPECT_FALSE(hasComponent::HasComponent<AudioSource>(piece));
    EXPECT_FALSE(hasComponent::HasComponent<Collider2D>(GameObject()));
}

// rotation() is the angle in the world, so it must read 0 after each step however the parent
// stands; under a parent at 30 degrees the child has to turn back by 30.
TEST_F(GameFixture, RotationLockKeepsTheObjectUprightUnderATurningParent) {
    GameObject parent = GameObject::create("parent");
    GameObject locked = GameObject::create("locked");
    locked.transform().setParent(parent.transform());
    locked.addComponent<Lacquer_RotationLock>();
    for (float degrees : {30.0f, 95.0f, -170.0f}) {
        parent.transform().setRotation(degrees);
        engine.step();
        EXPECT_NEAR(locked.transform().rotation(), 0, 1e-4) << degrees;
    }
}

struct AspectRatio : GameFixture {
    void SetUp() override { open("Lacquer_05 MatchingPlay"); }
    // Puts the screen size back even when an assertion has ended the test early.
    ~AspectRatio() override { engine::setScreenSize(720, 1280); }
};

// With a height of 1000 the width gives the ratio directly. From 0.35 to 0.47 the weight becomes
// 0, from 0.7 it becomes 1, and in the other rows it keeps its value. Buttons move from 0.5 on,
// independently of the weight, and only with btnPos set: at 500 the button moves while the weight
// stays 0.25.
TEST_F(AspectRatio, FitsWidthOrHeightAtTheInclusiveBoundsAndMovesButtonsFromHalf) {
    const struct {
        int width;  // of 1000 pixels high
        bool btnPos;
        float weight;
        bool moved;
    } cases[] = {
        {340, true, 0.25f, false}, {350, true, 0, false},    {470, true, 0, false},
        {480, true, 0.25f, false}, {500, true, 0.25f, true}, {699, true, 0.25f, true},
        {700, true, 1, true},      {700, false, 1, false},   {1000, true, 1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + (c.btnPos ? " btnPos" : ""));
        // Set before the step in which the component reads it, as are its fields below.
        engine::setScreenSize(c.width, 1000);
        GameObject screen = GameObject::create("Canvas");
        screen.addComponent<Canvas>();
        auto* scaler = screen.addComponent<CanvasScaler>();
        // Neither 0 nor 1, so an untouched weight can be told from one that was written.
        scaler->matchWidthOrHeight = 0.25f;
        GameObject button = GameObject::create("Button");
        button.transform().setParent(screen.transform());
        button.transform().setAnchoredPosition({1, 2});
        auto* layout = screen.addComponent<Lacquer_CameraAspectRatio>();
        layout->btnPos = c.btnPos;
        layout->positionbtn = {10, -20};
        layout->rectTransformpos = {button.transform()};
        engine.step();
        EXPECT_EQ(layout->canvasScaler.get(), scaler);
        EXPECT_EQ(scaler->matchWidthOrHeight, c.weight);
        EXPECT_EQ(button.transform().anchoredPosition().x, c.moved ? 10 : 1);
        EXPECT_EQ(button.transform().anchoredPosition().y, c.moved ? -20 : 2);
        // Removes the canvas and the button under it before the next case builds its own.
        GameObject::destroy(screen);
        engine.step();
    }
}

// A ratio of 720 to 1280 is 0.5625, wide enough to move buttons, and btnPos is set; the button
// stays at 1 because the missing scaler stops the whole adjustment.
TEST_F(AspectRatio, WithoutAScalerNothingChanges) {
    GameObject screen = GameObject::create("Plain");
    GameObject button = GameObject::create("Button");
    button.transform().setAnchoredPosition({1, 2});
    auto* layout = screen.addComponent<Lacquer_CameraAspectRatio>();
    layout->btnPos = true;
    layout->rectTransformpos = {button.transform()};
    engine.step();
    EXPECT_FALSE(layout->canvasScaler);
    EXPECT_EQ(button.transform().anchoredPosition().x, 1);
}

}  // namespace
}  // namespace lq::test
