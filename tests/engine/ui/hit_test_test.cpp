/*
 * Checks which UI objects lie under a screen point, and in what order, and where on the screen an
 * object's centre falls. Layout supplies overlapping elements, a test changes one thing about
 * them, and names() turns the hits into a string that a table can hold. The last test shows that
 * both queries answer differently once the drawing has gone.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "engine/draw/Drawing.h"
#include "engine/ui/UiFixture.h"
#include "platform/event_system.h"

namespace lq::test {
namespace {

// Front to back, separated by single spaces; no hits give an empty string, which the tables use
// for a miss.
std::string names(const std::vector<GameObject>& hits) {
    std::string out;
    for (GameObject o : hits) out += (out.empty() ? "" : " ") + std::string(o.name());
    return out;
}

// Back (0..60) with its child Child (10..30), then the later sibling Top (20..40); all three
// cover (25, 25). Holder has no graphic, only a child Label with a Text.
struct Layout {
    Layout() {
        // Creation order is drawing order among siblings, so Top lies over Back, and Child, being
        // nested, lies over Back but under Top.
        back = f.image("Back", 0, 0, 60, 60);
        child = f.image("Child", 10, 10, 20, 20, back.transform());
        top = f.image("Top", 20, 20, 20, 20);
        holder = DrawFixture::element("Holder", f.canvas->transform(), 70, 70, 30, 30);
        label = DrawFixture::element("Label", holder.transform(), 0, 0, 30, 30);
        label.addComponent<Text>()->text = "hi";
    }
    // Declared before the objects so that the engine exists when they are made and is destroyed
    // after these handles.
    UiFixture f;
    GameObject back, child, top, holder, label;
};

TEST(UiHitTest, TopMostFirstSkippingWhatDoesNotTakeTouches) {
    const struct {
        const char* name;
        std::function<void(Layout&)> change;
        const char* hits;
    } cases[] = {
        {"drawing order reversed", [](Layout&) {}, "Top Child Back"},
        {"inactive object", [](Layout& l) { l.top.setActive(false); }, "Child Back"},
        {"inactive parent hides its children", [](Layout& l) { l.back.setActive(false); }, "Top"},
        {"disabled image", [](Layout& l) { l.child.getComponent<Image>()->setEnabled(false); }, "Top Back"},
        {"raycast target off", [](Layout& l) { l.top.getComponent<Image>()->raycastTarget = false; },
         "Child Back"},
        {"clear image still hit",
         [](Layout& l) {
             // Only the alpha goes to zero: hits depend on raycastTarget and the enabled state,
             // not on being visible.
             l.top.getComponent<Image>()->color = {1, 1, 1, 0};
         },
         "Top Child Back"},
        {"invisible group still hit", [](Layout& l) { l.back.addComponent<CanvasGroup>()->setAlpha(0); },
         "Top Child Back"},
        {"sibling order", [](Layout& l) { l.top.transform().setAsFirstSibling(); }, "Child Back Top"},
        {"raw image counts",
         [](Layout& l) {
             // With the Image out of the way, only the RawImage can account for Top being hit.
             l.top.getComponent<Image>()->setEnabled(false);
             l.top.addComponent<RawImage>();
         },
         "Top Child Back"},
        {"disabled canvas", [](Layout& l) { l.f.canvas->setEnabled(false); }, ""},
        {"collapsed element",
         [](Layout& l) {
             // Zero width leaves no area for the point to fall in.
             l.top.transform().setLocalScale({0, 1, 1});
         },
         "Child Back"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Built anew for each case, because the change would carry over into the next.
        Layout l;
        c.change(l);
        EXPECT_EQ(names(engine::raycastTargets({25, 25})), c.hits);
    }
}

TEST(UiHitTest, WholeRectangleIsHitAndNothingOutsideIt) {
    Layout l;
    // The lower and left edges belong to a rectangle, the upper and right ones do not: Back spans
    // 0..60, so 0 hits and 60 misses. At (39.9, 20) the point is just inside Top, which starts at
    // y 20 and ends at x 40, and already past Child, which ends at x 30. Holder never appears,
    // only its Label.
    const struct {
        Vec2 at;
        const char* hits;
    } cases[] = {
        {{0, 0}, "Back"},    {{59.5f, 59.5f}, "Back"}, {{60, 30}, ""},
        {{85, 85}, "Label"}, {{-1, 10}, ""},           {{39.9f, 20}, "Top Back"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(names(engine::raycastTargets(c.at)), c.hits) << c.at.x << "," << c.at.y;
}

TEST(UiHitTest, IsPointerOverGameObjectFollowsTheMouse) {
    Layout l;
    l.f.queue().mouseMove({85, 10});
    // The queued move takes effect when a frame reads the queue, so each check needs its own step.
    l.f.frames();
    EXPECT_FALSE(EventSystem::isPointerOverGameObject());
    l.f.queue().mouseMove({85, 85});
    l.f.frames();
    EXPECT_TRUE(EventSystem::isPointerOverGameObject());
}

TEST(UiScreenPosition, UiCentresAndWorldObjectsThroughTheCamera) {
    UiFixture f;
    GameObject element = f.image("Element", 10, 20, 30, 40);
    GameObject nail = GameObject::create("Nail");
    nail.transform().setPosition({3, 4, 0});
    const auto show = [](std::optional<Vec2> p) {
        return p ? std::to_string(std::lround(p->x)) + "," + std::to_string(std::lround(p->y)) : "none";
    };
    // The centre, not the corner: 10 + 30 / 2 = 25 and 20 + 40 / 2 = 40.
    EXPECT_EQ(show(engine::screenPositionOf(element)), "25,40");
    EXPECT_EQ(show(engine::screenPositionOf(nail)), "53,54");  // one pixel a unit, origin at the centre

    // A scaler halves the canvas units: the element sits twice as far from the corner.
    f.canvas->gameObject().addComponent<CanvasScaler>()->referenceResolution = {50, 50};
    // The scaler is applied during a frame. The scale is 100 / 50 = 2, which takes (25, 40) to
    // (50, 80).
    f.frames();
    EXPECT_EQ(show(engine::screenPositionOf(element)), "50,80");

    // A UI element depends on its canvas and a world object on the camera, so each is switched off
    // in turn; an empty object has no position either way.
    f.canvas->setEnabled(false);
    EXPECT_EQ(show(engine::screenPositionOf(element)), "none");
    f.draw.camera->setEnabled(false);
    EXPECT_EQ(show(engine::screenPositionOf(nail)), "none");
    EXPECT_EQ(show(engine::screenPositionOf(GameObject{})), "none");
}

TEST(UiScreenPosition, CameraCanvasElementsLandWhereTheyAreDrawn) {
    UiFixture f;
    f.canvas->setEnabled(false);
    Canvas* canvas = f.draw.canvas(RenderMode::ScreenSpaceCamera);
    GameObject element = DrawFixture::element("E", canvas->transform(), 10, 20, 30, 40);
    element.addComponent<Image>();
    // Away from the origin, world and screen coordinates no longer agree by chance. The canvas
    // follows the camera, so after a frame the element's centre is still at (25, 40).
    f.draw.camera->transform().setPosition({7, -3, -10});
    f.frames();
    const std::optional<Vec2> p = engine::screenPositionOf(element);
    ASSERT_TRUE(p);
    EXPECT_NEAR(p->x, 25, 1e-3);
    EXPECT_NEAR(p->y, 40, 1e-3);
    // Feeding the position back in shows that both queries use the same mapping.
    EXPECT_EQ(names(engine::raycastTargets(*p)), "E");
}

TEST(UiHooks, GoBackToTheDefaultsWithTheDrawing) {
    {
        // Scoped so that the fixture, and the drawing with it, is gone before the bare engine
        // starts.
        UiFixture f;
        f.image("Element", 0, 0, 10, 10);
        EXPECT_EQ(names(engine::raycastTargets({5, 5})), "Element");
    }
    engine::Engine bare;
    GameObject o = GameObject::create("o");
    o.transform().setPosition({12, 34, 0});
    EXPECT_TRUE(engine::raycastTargets({12, 34}).empty());
    // With no drawing there is no camera to map through, and the world position comes back as it
    // is.
    const std::optional<Vec2> p = engine::screenPositionOf(o);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->x, 12);
}

}  // namespace
}  // namespace lq::test
