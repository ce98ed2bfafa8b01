/*
 * Places colliders through the shared fixture and checks which of them the point and area queries
 * of Physics2D report. Most tests set up a few shapes, ask for a name at a point with nameAt and
 * compare it with an answer worked out by hand. A query sees a transform as it stood at the last
 * engine step or syncTransforms call, so a test that moves an object after placing it runs one of
 * these before it expects the new place. Changes to a shape, its layer or its enabled state are
 * expected to count without such a step.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "PhysicsFixture.h"
#include "platform/resources.h"

namespace lq::test {
namespace {

using Queries = PhysicsFixture;

// A box, a circle and a concave L on three layers.
void buildScene(Queries& q) {
    // A box is centred on its position, so this one spans x -1..1 and y -0.5..0.5.
    q.box("box", {0, 0, 0}, {2, 1})->setLayer(0);
    auto* circle = q.place<CircleCollider2D>("circle", {5, 0, 0});
    circle->setRadius(0.5f);
    circle->setLayer(3);
    auto* ell = q.place<PolygonCollider2D>("ell", {10, 0, 0});
    // The points are relative to the object, so the L fills x 10..12 and y 0..2 except the square
    // x 11..12, y 1..2, the notch that the cases probe.
    ell->setPoints({{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}});
    ell->setLayer(5);
}

TEST_F(Queries, PointQueriesWithLayerMasks) {
    buildScene(*this);
    // A mask has one bit for each layer: 1 << 3 admits only layer 3, and ~(1 << 3) everything but
    // it. The point (5.4, 0.4) is 0.57 from the circle's centre, more than the radius 0.5.
    struct Case {
        Vec2 point;
        int mask;
        const char* hit;
    } cases[] = {
        {{0, 0}, Physics2D::kAllLayers, "box"},
        {{1, 0.5f}, Physics2D::kAllLayers, "box"},  // a corner counts
        {{-1, -0.5f}, 1 << 0, "box"},
        {{1.01f, 0}, Physics2D::kAllLayers, ""},
        {{0, 0}, 1 << 3, ""},                       // masked out
        {{5, 0.5f}, Physics2D::kAllLayers, "circle"},  // on the rim
        {{5.4f, 0.4f}, Physics2D::kAllLayers, ""},     // inside its box, outside the circle
        {{5, 0}, 1 << 3, "circle"},
        {{5, 0}, ~(1 << 3), ""},
        {{10.5f, 1.5f}, 1 << 5, "ell"},              // upper arm
        {{11.5f, 0.5f}, 1 << 5, "ell"},              // right arm
        {{11.5f, 1.5f}, Physics2D::kAllLayers, ""},  // the notch
        {{11, 1.5f}, Physics2D::kAllLayers, "ell"},  // the notch's edge
    };
    for (const Case& c : cases)
        EXPECT_EQ(nameAt(c.point, c.mask), c.hit) << "at " << c.point.x << ", " << c.point.y << " mask " << c.mask;
}

TEST_F(Queries, AreaQueriesWithLayerMasks) {
    buildScene(*this);
    // The corners a and b are opposite ends of the area. The area x 1..4.5 meets the box's right
    // edge at 1 and the circle's left end at 4.5; drawn in by 0.01 on both sides it meets neither.
    struct Case {
        Vec2 a, b;
        int mask;
        std::vector<std::string> hits;
    } cases[] = {
        {{-3, -3}, {12, 3}, Physics2D::kAllLayers, {"box", "circle", "ell"}},
        {{12, 3}, {-3, -3}, 1 << 3 | 1 << 5, {"circle", "ell"}},  // corners in any order
        {{1, -5}, {4.5f, 5}, Physics2D::kAllLayers, {"box", "circle"}},  // touching both edges
        {{1.01f, -5}, {4.49f, 5}, Physics2D::kAllLayers, {}},
        {{5.4f, 0.4f}, {6, 1}, Physics2D::kAllLayers, {}},        // the circle's empty corner
        {{11.2f, 1.2f}, {11.8f, 1.8f}, Physics2D::kAllLayers, {}},  // inside the notch
        {{11.2f, 1.2f}, {11.8f, 1.8f}, Physics2D::kAllLayers, {}},
        {{0.5f, 0.5f}, {0.5f, 0.5f}, Physics2D::kAllLayers, {"box"}},  // a flat box is a point
    };
    for (const Case& c : cases) {
        std::vector<std::string> names;
        for (Collider2D* hit : Physics2D::overlapAreaAll(c.a, c.b, c.mask)) names.emplace_back(hit->gameObject().name());
        // The order of hits is not under test here, so sorting makes the lists comparable.
        std::sort(names.begin(), names.end());
        EXPECT_EQ(names, c.hits) << "box " << c.a.x << "," << c.a.y << " " << c.b.x << "," << c.b.y;
        // The single form has to agree with the list on whether there is a hit; which collider it
        // picks is left open.
        Collider2D* one = Physics2D::overlapArea(c.a, c.b, c.mask);
        EXPECT_EQ(one != nullptr, !c.hits.empty());
    }
}

// A smaller z counts as nearer, and an equal z falls back to the order of creation: -1, then the
// two at 0, then 1. The single query has to give the head of that list.
TEST_F(Queries, OverlappingCollidersComeNearestFirstThenOldestFirst) {
    box("old", {0, 0, 0});
    box("young", {0, 0, 0});
    box("near", {0, 0, -1});
    box("far", {0, 0, 1});
    std::vector<std::string> names;
    for (Collider2D* c : Physics2D::overlapPointAll({0, 0})) names.emplace_back(c->gameObject().name());
    EXPECT_EQ(names, (std::vector<std::string>{"near", "old", "young", "far"}));
    EXPECT_EQ(nameAt({0, 0}), "near");
}

TEST_F(Queries, RotatedScaledAndOffsetShapes) {
    // A 2 x 1 box under a parent scaled (2, 1) and turned a quarter: 1 wide and 4 tall.
    GameObject parent = GameObject::create("parent");
    parent.transform().setPosition({20, 0, 0});
    parent.transform().setLocalScale({2, 1, 1});
    parent.transform().setRotation(90);
    auto* tall = place<BoxCollider2D>("tall", {0, 0, 0});
    tall->setSize({2, 1});
    // Passing false keeps the local values, so the child at local (0, 0, 0) lands on its parent at
    // (20, 0) and takes over its turn and scale.
    tall->transform().setParent(parent.transform(), false);
    Physics2D::syncTransforms();
    // The length 2 times scale 2 is 4 along y after the turn, so y reaches 2 either way. The half
    // width 0.5 lets in 20.4 and keeps out 20.6.
    EXPECT_EQ(nameAt({20, 1.9f}), "tall");
    EXPECT_EQ(nameAt({20.4f, -1.9f}), "tall");
    EXPECT_EQ(nameAt({20.6f, 0}), "");
    const Bounds b = tall->bounds();
    EXPECT_NEAR(b.center.x, 20, 1e-4);
    EXPECT_NEAR(b.extents.x, 0.5f, 1e-4);
    EXPECT_NEAR(b.extents.y, 2, 1e-4);

    // A unit square turned 45 degrees reaches its diagonal.
    auto* diamond = place<BoxCollider2D>("diamond", {30, 0, 0}, 45);
    // Half the diagonal is 0.707, so 0.7 straight up is inside. For (0.45, 0.45) from the centre
    // the two distances add up to 0.9, which is beyond the slanted edge.
    EXPECT_NEAR(diamond->bounds().extents.x, std::sqrt(2.0f) / 2, 1e-4);
    EXPECT_EQ(nameAt({30, 0.7f}), "diamond");
    EXPECT_EQ(nameAt({30.45f, 0.45f}), "");

    // Circles scale by the larger axis; offsets scale with the object; mirrored outlines still hit.
    auto* circle = place<CircleCollider2D>("circle", {40, 0, 0}, 0, {1, 3, 1});
    // The x scale is 1, so the centre moves to (41, 0); the point (40, 1.45) is 1.76 away from it
    // and has to miss.
    circle->setOffset({1, 0});
    EXPECT_EQ(nameAt({41, 1.45f}), "circle");
    EXPECT_EQ(nameAt({40, 1.45f}), "");
    auto* mirrored = place<PolygonCollider2D>("mirrored", {50, 0, 0}, 0, {-1, 1, 1});
    mirrored->setPoints({{0, 0}, {1, 0}, {0, 1}});
    // The x scale -1 flips the triangle onto x 49..50 and reverses the direction of its outline.
    // This point is (0.2, 0.1) in the triangle's own coordinates.
    EXPECT_EQ(nameAt({49.8f, 0.1f}), "mirrored");
    EXPECT_EQ(nameAt({50.2f, 0.1f}), "");
}

TEST_F(Queries, ShapesFollowTheirTransformAtEachStep) {
    auto* moving = box("moving", {0, 0, 0});
    moving->transform().setPosition({5, 0, 0});
    EXPECT_EQ(nameAt({5, 0}), "");  // placement as of the last step
    f.engine.step();
    EXPECT_EQ(nameAt({5, 0}), "moving");
    EXPECT_EQ(nameAt({0, 0}), "");

    moving->transform().setLocalScale({4, 4, 1});
    moving->transform().setRotation(30);
    Physics2D::syncTransforms();
    EXPECT_EQ(nameAt({6.5f, 0}), "moving");

    // At scale 4 the new size covers 0.4, so a point 1.5 from the centre is now outside.
    moving->setSize({0.1f, 0.1f});  // a shape change takes effect at once
    EXPECT_EQ(nameAt({6.5f, 0}), "");
    moving->transform().setLocalScale({0, 0, 1});  // scaled to nothing: never hit
    // The scale belongs to the transform, so it needs the step. The query then asks for the very
    // point the box shrank to, and even that has to miss.
    f.engine.step();
    EXPECT_EQ(nameAt({5, 0}), "");
    EXPECT_NEAR(moving->bounds().extents.x, 0, 1e-6);
}

// In x, a spans -1..1, b 1..3 and c 2.01..4.01, so a meets b in an edge and stays clear of c.
TEST_F(Queries, BoundsReportTheBoxAndTouchingEdgesOverlap) {
    auto* a = box("a", {0, 0, 2}, {2, 4});
    auto* b = box("b", {2, 0, 2}, {2, 4});
    auto* c = box("c", {2.01f + 1, 0, 2}, {2, 4});
    const Bounds ba = a->bounds();
    EXPECT_FLOAT_EQ(ba.center.z, 2);
    EXPECT_FLOAT_EQ(ba.min().x, -1);
    EXPECT_FLOAT_EQ(ba.max().y, 2);
    EXPECT_FLOAT_EQ(ba.size().y, 4);
    EXPECT_FLOAT_EQ(ba.extents.z, 0);
    EXPECT_TRUE(ba.intersects(b->bounds()));  // they share the edge x = 1
    EXPECT_TRUE(b->bounds().intersects(ba));
    EXPECT_FALSE(ba.intersects(c->bounds()));
    EXPECT_TRUE(ba.contains({1, 2, 2}));
    // The bounds have no depth, so a point has to lie at z = 2 itself to be contained.
    EXPECT_FALSE(ba.contains({1, 2, 2.5f}));
    // Meeting in the single corner (1, 1) counts as well.
    EXPECT_TRUE(Bounds::fromMinMax({0, 0, 0}, {1, 1, 0}).intersects(Bounds::fromMinMax({1, 1, 0}, {2, 2, 0})));
}

TEST_F(Queries, DestroyedAndDisabledCollidersAreNotHit) {
    auto* gone = box("gone", {0, 0, 0});
    box("whole", {5, 0, 0});
    // This destroys the collider component, while the call on "whole" below takes the entire
    // object; both have to hide the shape without a step.
    GameObject::destroy(gone);
    EXPECT_EQ(nameAt({0, 0}), "");  // at once, before the frame's destroys run
    f.engine.step();
    EXPECT_EQ(nameAt({0, 0}), "");

    GameObject::destroy(GameObject::find("whole"));
    EXPECT_EQ(nameAt({5, 0}), "");

    auto* off = box("off", {9, 0, 0});
    // Switching off the component or its whole object counts at the next query, with no step or
    // sync between.
    off->setEnabled(false);
    EXPECT_EQ(nameAt({9, 0}), "");
    off->setEnabled(true);
    EXPECT_EQ(nameAt({9, 0}), "off");
    off->gameObject().setActive(false);
    EXPECT_EQ(nameAt({9, 0}), "");
}

TEST_F(Queries, FieldsComeFromFiles) {
    GameObject piece = GameObject::instantiate(Resources::loadPrefab("Test/Physics"));
    // The lines below use the piece, so a failed load has to end the test here.
    ASSERT_TRUE(piece);
    auto* boxCollider = piece.getComponent<BoxCollider2D>();
    ASSERT_NE(boxCollider, nullptr);
    EXPECT_TRUE(boxCollider->isTrigger());
    EXPECT_EQ(boxCollider->layer(), 4);
    // The box spans x 3..5, so 4.9 hits and 2.9 misses. Instantiating adds "(Clone)" to the root's
    // name, while Outline is reported under its own.
    EXPECT_EQ(nameAt({4.9f, 0.4f}, 1 << 4), "Piece(Clone)");  // 2 x 1, shifted by (1, 0) from (3, 0)
    EXPECT_EQ(nameAt({2.9f, 0}), "");
    EXPECT_EQ(nameAt({3.9f, 5.9f}), "Outline");
    auto* body = piece.getComponent<Rigidbody2D>();
    EXPECT_EQ(body->bodyType(), BodyType2D::Static);
    EXPECT_FLOAT_EQ(body->gravityScale(), 1.2f);
    EXPECT_FLOAT_EQ(body->mass(), 2);
    EXPECT_EQ(boxCollider->attachedRigidbody(), body);
}

TEST_F(Queries, BadShapesAndLayersAreReportedAndNeverHit) {
    // Capturing has to begin before the setters run, because their reports are looked up right
    // after each call.
    log::Capture capture;
    auto* line = place<PolygonCollider2D>("line", {0, 0, 0});
    line->setPoints({{0, 0}, {1, 1}});
    EXPECT_TRUE(capture.contains("PolygonCollider2D on line has 2 points"));
    EXPECT_EQ(nameAt({0.5f, 0.5f}), "");
    auto* flat = place<PolygonCollider2D>("flat", {0, 0, 0});
    flat->setPoints({{0, 0}, {1, 1}, {2, 2}});  // three points on a line: no area, no hit
    EXPECT_EQ(nameAt({1, 1}), "");

    auto* b = box("b", {0, 5, 0});
    // A refused layer leaves the collider on layer 0, so mask 1, which is bit 0 alone, still finds
    // it.
    b->setLayer(40);
    EXPECT_TRUE(capture.contains("layer 40 of b is outside 0..31"));
    EXPECT_EQ(b->layer(), 0);
    EXPECT_EQ(nameAt({0, 5}, 1), "b");
}

}  // namespace
}  // namespace lq::test
