#include "platform/scroll_rect.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/ui/UiFixture.h"
#include "platform/button.h"

namespace lq::test {

namespace {

constexpr float kTol = 1e-3f;

// A list viewport over (0..100, 0..50) with content of `w` x `h` whose top-left corner starts
// at the viewport's (top edges together, normalized (0, 1)).
struct List {
    explicit List(float w = 100, float h = 200) {
        view = f.image("List", 0, 0, 100, 50);
        content = DrawFixture::element("Content", view.transform(), 0, 50 - h, w, h);
        scroll = view.addComponent<ScrollRect>();
        scroll->content = content.transform();
    }
    Vec2 at() const { return content.transform().anchoredPosition(); }

    UiFixture f;
    GameObject view, content;
    ScrollRect* scroll = nullptr;
};

TEST(ScrollRect, NormalizedPositionSetsAndReadsTheContentPlace) {
    const struct {
        Vec2 set;
        Vec2 read;
        Vec2 anchored;
    } cases[] = {
        {{0, 0}, {0, 0}, {0, 0}},
        {{1, 1}, {1, 1}, {-200, -150}},
        {{0.5f, 0.25f}, {0.5f, 0.25f}, {-100, -37.5f}},
        {{2, -1}, {1, 0}, {-200, 0}},  // clamped
    };
    for (const auto& c : cases) {
        List l(300, 200);
        l.scroll->setNormalizedPosition(c.set);
        EXPECT_NEAR(l.scroll->normalizedPosition().x, c.read.x, kTol) << c.set.x;
        EXPECT_NEAR(l.scroll->normalizedPosition().y, c.read.y, kTol) << c.set.y;
        EXPECT_NEAR(l.at().x, c.anchored.x, kTol) << c.set.x;
        EXPECT_NEAR(l.at().y, c.anchored.y, kTol) << c.set.y;
    }
    List narrow(80, 200);  // narrower than the viewport: no horizontal position
    narrow.scroll->setHorizontalNormalizedPosition(1);
    EXPECT_EQ(narrow.scroll->horizontalNormalizedPosition(), 0);
    EXPECT_EQ(narrow.at().x, 0);
    narrow.scroll->setVerticalNormalizedPosition(0.5f);
    EXPECT_NEAR(narrow.at().y, -75, kTol);
}

TEST(ScrollRect, DragMovesTheContentUnderThePointerWithinTheEdges) {
    List l(300, 200);
    l.scroll->inertia = false;  // no glide after the release: the content stays where it was let go
    l.scroll->horizontal = false;
    l.f.stroke({80, 10}, {50, 40}, 3);  // up and left: only y follows
    EXPECT_NEAR(l.at().x, 0, kTol);
    EXPECT_NEAR(l.at().y, -150 + 30, kTol);
    EXPECT_NEAR(l.scroll->verticalNormalizedPosition(), 0.8f, kTol);

    l.f.stroke({50, 10}, {50, -40}, 5);  // down past the top edge: stops with the top edges together
    EXPECT_NEAR(l.at().y, -150, kTol);
    EXPECT_NEAR(l.scroll->verticalNormalizedPosition(), 1, kTol);

    l.scroll->movementType = MovementType::Unrestricted;
    l.f.stroke({50, 10}, {50, -40}, 5);
    EXPECT_LT(l.at().y, -150 - 49);
}

TEST(ScrollRect, AButtonInTheContentIsClickedByATapButNotByADrag) {
    List l;
    l.scroll->inertia = false;
    GameObject item = l.f.image("Item", 0, 160, 100, 40, l.content.transform());  // the list's top row
    int clicks = 0;
    item.addComponent<Button>()->addListener([&clicks] { ++clicks; });

    l.f.stroke({50, 20}, {50, 45}, 5);
    EXPECT_EQ(clicks, 0);
    EXPECT_NEAR(l.at().y, -150 + 25, kTol);

    l.f.tap({50, 40});  // the row is now at 35..75
    EXPECT_EQ(clicks, 1);
}

TEST(ScrollRect, InertiaSlowsTheContentDownAndTheVelocityResetStopsIt) {
    List l(100, 2000);
    l.f.stroke({50, 0}, {50, 40}, 4);  // 10 px a frame, up
    const float released = l.scroll->velocity().y;
    ASSERT_GT(released, 100);
    const float y0 = l.at().y;
    l.f.frames(60);  // one second: the velocity drops by the deceleration rate
    EXPECT_GT(l.at().y, y0 + 10);
    EXPECT_NEAR(l.scroll->velocity().y / released, l.scroll->decelerationRate, 0.01f);

    l.scroll->stopMovement();
    const float y1 = l.at().y;
    l.f.frames(10);
    EXPECT_EQ(l.scroll->velocity().y, 0);
    EXPECT_EQ(l.at().y, y1);
}

TEST(ScrollRect, AnEdgeEndsTheGlide) {
    List l;
    l.scroll->setVerticalNormalizedPosition(0.05f);
    l.scroll->setVelocity({0, 1000});  // up, towards the bottom edge
    l.f.frames(5);
    EXPECT_NEAR(l.scroll->verticalNormalizedPosition(), 0, kTol);
    EXPECT_EQ(l.scroll->velocity().y, 0);

    l.scroll->inertia = false;  // without inertia a release leaves the content where it is
    l.f.stroke({50, 0}, {50, -40}, 4);
    const float y = l.at().y;
    l.f.frames(5);
    EXPECT_EQ(l.at().y, y);
    EXPECT_EQ(l.scroll->velocity().y, 0);
}

}  // namespace
}  // namespace lq::test
