/*
 * Checks how rigid bodies move their transforms under gravity, velocity and impulses, and how
 * changes made by code feed back into the simulation. Tests place a box, add a body and advance
 * the engine, then compare the transform with a position worked out by hand. Falls are compared
 * with fallen(), which copies the step-by-step integration, since the textbook formula would miss
 * by more than the tolerances allow.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "PhysicsFixture.h"
#include "platform/time.h"

namespace lq::test {
namespace {

using Bodies = PhysicsFixture;

constexpr float kDegreesPerRadian = 180.0f / 3.14159265f;

// Where a body falling from rest is after `frames` steps of the engine's 1/60 s.
float fallen(float g, int frames) {
    const float dt = 1.0f / 60.0f;
    // Velocity is updated before position, so step k moves the body by g * dt * dt * k, and the
    // steps sum to n(n + 1) / 2. For g = 9.81 and 60 frames that is 4.987, against 4.905 from g *
    // t * t / 2.
    return g * dt * dt * static_cast<float>(frames * (frames + 1)) / 2;  // semi-implicit Euler
}

TEST_F(Bodies, ADynamicBodyFallsAndTurnsWithAnImpulseTorque) {
    auto* shape = box("piece", {2, 10, 3});
    auto* body = shape->gameObject().addComponent<Rigidbody2D>();
    body->setGravityScale(1.2f);
    body->addTorque(0.1f, ForceMode2D::Impulse);  // a unit square of mass 1: inertia 1/6
    // An impulse of 0.1 divided by the inertia of 1/6 gives 0.6 radians a second, about 34.4
    // degrees. With nothing slowing it, that is also the angle after one second.
    EXPECT_NEAR(body->angularVelocity(), 0.6f * kDegreesPerRadian, 1e-3);
    f.engine.run(1.0);

    const Vec3 p = shape->transform().position();
    EXPECT_NEAR(p.y, 10 - fallen(9.81f * 1.2f, 60), 1e-3);
    EXPECT_NEAR(p.x, 2, 1e-5);
    EXPECT_FLOAT_EQ(p.z, 3);
    EXPECT_NEAR(shape->transform().rotation(), 0.6f * kDegreesPerRadian, 1e-2);
    EXPECT_NEAR(body->velocity().y, -9.81f * 1.2f, 1e-3);
    EXPECT_EQ(Physics2D::overlapPoint({2, p.y}), shape);  // its collider went with it
    // The box has fallen about 5.98 units, far more than its own size, so its starting point must
    // be empty.
    EXPECT_EQ(Physics2D::overlapPoint({2, 10}), nullptr);
}

TEST_F(Bodies, BodiesPassThroughEachOther) {
    auto* upper = box("upper", {0, 1, 0});
    auto* lower = box("lower", {0, 0, 0});
    upper->gameObject().addComponent<Rigidbody2D>();
    lower->gameObject().addComponent<Rigidbody2D>()->setGravityScale(0);
    f.engine.run(0.5);
    EXPECT_NEAR(lower->transform().position().y, 0, 1e-6);
    // A fall of about 1.27 takes the upper box from 1 to -0.27, past the centre of the lower one,
    // which a collision would have prevented.
    EXPECT_NEAR(upper->transform().position().y, 1 - fallen(9.81f, 30), 1e-3);
}

TEST_F(Bodies, BodyTypesAndImpulses) {
    auto* shape = box("piece", {0, 0, 0});
    auto* body = shape->gameObject().addComponent<Rigidbody2D>();
    body->setBodyType(BodyType2D::Static);  // waits in place until hit
    f.engine.run(0.5);
    EXPECT_FLOAT_EQ(shape->transform().position().y, 0);
    body->addForce({3, 0}, ForceMode2D::Impulse);
    EXPECT_FLOAT_EQ(body->velocity().x, 0);  // static bodies take no force

    body->setBodyType(BodyType2D::Dynamic);
    body->setMass(2);
    body->addForce({3, 0}, ForceMode2D::Impulse);
    // The impulse is divided by the mass: 3 / 2 = 1.5. The impulse given while static must not
    // have been saved up, or this would be higher.
    EXPECT_FLOAT_EQ(body->velocity().x, 1.5f);

    body->setBodyType(BodyType2D::Kinematic);  // keeps its velocity, no gravity
    body->setVelocity({0, 2});
    const float y = shape->transform().position().y;
    f.engine.run(0.5);
    // Half a second at 2 units a second is exactly 1; gravity would have shortened it.
    EXPECT_NEAR(shape->transform().position().y, y + 1, 1e-4);
}

TEST_F(Bodies, AStaticBodyMadeDynamicStartsWhereItsTransformIs) {
    auto* shape = box("piece", {0, 0, 0});
    auto* body = shape->gameObject().addComponent<Rigidbody2D>();
    body->setBodyType(BodyType2D::Static);
    f.engine.step();
    shape->transform().setPosition({4, 2, 0});  // carried along by its parent or an animation
    // The switch must take the position from the transform, not from where the body stood at the
    // last step. One step of falling then lowers it by only about 0.0027.
    body->setBodyType(BodyType2D::Dynamic);
    f.engine.step();
    EXPECT_NEAR(shape->transform().position().x, 4, 1e-5);
    EXPECT_NEAR(shape->transform().position().y, 2 - fallen(9.81f, 1), 1e-4);
}

TEST_F(Bodies, CodeMayMoveASimulatedBody) {
    auto* shape = box("piece", {0, 0, 0});
    shape->gameObject().addComponent<Rigidbody2D>()->setGravityScale(0);
    shape->gameObject().getComponent<Rigidbody2D>()->setVelocity({1, 0});
    f.engine.step();
    shape->transform().setPosition({10, 5, 0});
    f.engine.step();
    // The new position replaces the simulated one but the velocity survives, so the next step adds
    // 1/60 to 10.
    EXPECT_NEAR(shape->transform().position().x, 10 + 1.0f / 60, 1e-4);
    EXPECT_NEAR(shape->transform().position().y, 5, 1e-5);
}

TEST_F(Bodies, ChildCollidersFollowAFallingParentWithinTheStep) {
    GameObject parent = GameObject::create("parent");
    parent.addComponent<Rigidbody2D>();
    auto* child = box("child", {0, 0, 0});
    child->transform().setParent(parent.transform(), false);
    child->transform().setLocalPosition({3, 0, 0});
    f.engine.step();
    const float y = parent.transform().position().y;
    ASSERT_LT(y, 0);
    // One step moves the parent by about 0.0027, far more than the tolerance, so bounds lagging a
    // step behind would fail.
    EXPECT_NEAR(child->bounds().center.y, y, 1e-6);
}

TEST_F(Bodies, BadSettingsAreReportedAndReplaced) {
    log::Capture capture;
    GameObject o = GameObject::create("odd");
    o.setActive(false);
    auto* body = o.addComponent<Rigidbody2D>();
    // The checks apply although the object is inactive.
    body->setMass(0);
    EXPECT_TRUE(capture.contains("mass 0.000000 of odd is not positive; using 1"));
    EXPECT_FLOAT_EQ(body->mass(), 1);
    body->setBodyType(static_cast<BodyType2D>(7));
    EXPECT_TRUE(capture.contains("body type 7 of odd is not 0, 1 or 2; using Dynamic"));
    EXPECT_EQ(body->bodyType(), BodyType2D::Dynamic);
}

TEST_F(Bodies, NoTimeNoMotion) {
    auto* shape = box("piece", {0, 0, 0});
    shape->gameObject().addComponent<Rigidbody2D>();
    Time::setTimeScale(0);
    f.engine.run(0.5);
    // At normal time scale the body would have fallen about 1.27 by now.
    EXPECT_FLOAT_EQ(shape->transform().position().y, 0);
}

}  // namespace
}  // namespace lq::test
