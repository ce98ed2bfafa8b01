// The physics components and statics of platform/physics2d.h, forwarded to the system.
#include <box2d/box2d.h>

#include <algorithm>
#include <string>

#include "engine/Engine.h"
#include "engine/physics/PhysicsSystem.h"
#include "platform/log.h"
#include "platform/physics2d.h"

namespace lq {

using engine::PhysicsSystem;

namespace {

constexpr float kDegreesPerRadian = 180.0f / 3.14159265358979f;
constexpr int kLayerCount = 32;

// Layers 0 to 31 pass unchanged; anything else, such as -1 or 32, is reported with the object's
// name and becomes 0.
int checkedLayer(int layer, const Component& c) {
    if (layer >= 0 && layer < kLayerCount) return layer;
    log::warning("physics: layer " + std::to_string(layer) + " of " + std::string(c.gameObject().name()) +
                 " is outside 0.." + std::to_string(kLayerCount - 1) + "; using 0");
    return 0;
}

void warnIfTooFewPoints(const PolygonCollider2D& p) {
    if (p.points().size() < 3)
        log::warning("physics: PolygonCollider2D on " + std::string(p.gameObject().name()) + " has " +
                     std::to_string(p.points().size()) + " points; it needs 3 and will not be hit");
}

}  // namespace

// ---------------------------------------------------------------- Bounds

Bounds Bounds::fromMinMax(Vec3 lo, Vec3 hi) {
    // Stored as centre and half size: 2 to 6 on one axis gives centre 4 and half size 2. If hi is
    // below lo, the half size is 0 rather than negative, and the centre is still the midpoint.
    return {{(lo.x + hi.x) / 2, (lo.y + hi.y) / 2, (lo.z + hi.z) / 2},
            {std::max(0.0f, (hi.x - lo.x) / 2), std::max(0.0f, (hi.y - lo.y) / 2), std::max(0.0f, (hi.z - lo.z) / 2)}};
}

bool Bounds::intersects(const Bounds& o) const {
    const Vec3 a = min(), b = max(), c = o.min(), d = o.max();
    // Edges count as inside, so boxes that just touch intersect: 0..1 and 1..2 share the point 1.
    return a.x <= d.x && c.x <= b.x && a.y <= d.y && c.y <= b.y && a.z <= d.z && c.z <= b.z;
}

bool Bounds::contains(Vec3 p) const {
    const Vec3 a = min(), b = max();
    return a.x <= p.x && p.x <= b.x && a.y <= p.y && p.y <= b.y && a.z <= p.z && p.z <= b.z;
}

// ---------------------------------------------------------------- colliders

void Collider2D::describe(TypeBuilder<Collider2D>& t) {
    t.field("isTrigger", &Collider2D::isTrigger_).field("offset", &Collider2D::offset_).field("layer", &Collider2D::layer_);
}

void Collider2D::setOffset(Vec2 offset) {
    offset_ = offset;
    shapeChanged();
}

void Collider2D::setLayer(int layer) { layer_ = checkedLayer(layer, *this); }

// Setters store the new value before calling this, so the system can read it from the collider.
// With no system running, the value simply stays in the field.
void Collider2D::shapeChanged() {
    if (auto* s = PhysicsSystem::current()) s->colliderChanged(id());
}

Bounds Collider2D::bounds() const {
    if (auto* s = PhysicsSystem::current()) return s->bounds(*this);
    // Without a system the answer is a box of no size at the object's position; the collider's
    // offset is not included.
    return {transform().position(), {}};
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
    auto* s = PhysicsSystem::current();
    return s ? s->rigidbodyOn(gameObject().id()) : nullptr;
}

void Collider2D::onEnable() {
    // A layer filled in through describe's field has not passed setLayer, so it is checked here
    // before the system gets the collider.
    layer_ = checkedLayer(layer_, *this);
    if (auto* s = PhysicsSystem::current()) s->addCollider(*this);
}

void Collider2D::onDisable() {
    if (auto* s = PhysicsSystem::current()) s->removeCollider(id());
}

void BoxCollider2D::describe(TypeBuilder<BoxCollider2D>& t) { t.base<Collider2D>().field("size", &BoxCollider2D::size_); }

void BoxCollider2D::setSize(Vec2 size) {
    size_ = size;
    shapeChanged();
}

void CircleCollider2D::describe(TypeBuilder<CircleCollider2D>& t) {
    t.base<Collider2D>().field("radius", &CircleCollider2D::radius_);
}

void CircleCollider2D::setRadius(float radius) {
    radius_ = radius;
    shapeChanged();
}

void PolygonCollider2D::describe(TypeBuilder<PolygonCollider2D>& t) {
    t.base<Collider2D>().field("points", &PolygonCollider2D::points_);
}

void PolygonCollider2D::setPoints(std::vector<Vec2> points) {
    points_ = std::move(points);
    // Just a warning: a list that is too short is still stored and reported to the system.
    warnIfTooFewPoints(*this);
    shapeChanged();
}

void PolygonCollider2D::onEnable() {
    // Points filled in through the field skip setPoints, so the count is checked here too. The
    // base call below is needed, as it is what registers the collider.
    warnIfTooFewPoints(*this);
    Collider2D::onEnable();
}

// ---------------------------------------------------------------- Rigidbody2D

void Rigidbody2D::describe(TypeBuilder<Rigidbody2D>& t) {
    t.field("bodyType", &Rigidbody2D::bodyType_)
        .field("gravityScale", &Rigidbody2D::gravityScale_)
        .field("mass", &Rigidbody2D::mass_);
}

namespace {
// Null means there is no body to act on. Callers then read zero or drop the write; a velocity or
// force given at that time is not kept for later.
b2Body* backend(const Rigidbody2D& rb) {
    auto* s = PhysicsSystem::current();
    return s ? s->backendBody(rb.id()) : nullptr;
}
}  // namespace

void Rigidbody2D::settingsChanged() {
    if (auto* s = PhysicsSystem::current()) s->bodyChanged(id());
}

void Rigidbody2D::setBodyType(BodyType2D type) {
    bodyType_ = type;
    // Checked after storing and before the system is told, so the system is notified with settings
    // already in range.
    checkSettings();
    settingsChanged();
}

void Rigidbody2D::setGravityScale(float scale) {
    gravityScale_ = scale;
    settingsChanged();
}

void Rigidbody2D::setMass(float mass) {
    mass_ = mass;
    checkSettings();
    settingsChanged();
}

void Rigidbody2D::checkSettings() {
    const std::string name(gameObject().name());
    // Written as a negated comparison so that NaN is caught along with zero and negative masses.
    if (!(mass_ > 0)) {
        log::warning("physics: mass " + std::to_string(mass_) + " of " + name + " is not positive; using 1");
        mass_ = 1;
    }
    // Compared as a plain number because a value loaded as a number may match no enumerator; 3 or
    // -1 becomes Dynamic.
    const int type = static_cast<int>(bodyType_);
    if (type < 0 || type > static_cast<int>(BodyType2D::Static)) {
        log::warning("physics: body type " + std::to_string(type) + " of " + name + " is not 0, 1 or 2; using Dynamic");
        bodyType_ = BodyType2D::Dynamic;
    }
}

Vec2 Rigidbody2D::velocity() const {
    b2Body* b = backend(*this);
    return b ? Vec2{b->GetLinearVelocity().x, b->GetLinearVelocity().y} : Vec2{};
}

void Rigidbody2D::setVelocity(Vec2 v) {
    if (b2Body* b = backend(*this)) b->SetLinearVelocity({v.x, v.y});
}

float Rigidbody2D::angularVelocity() const {
    b2Body* b = backend(*this);
    return b ? b->GetAngularVelocity() * kDegreesPerRadian : 0.0f;
}

void Rigidbody2D::setAngularVelocity(float degreesPerSecond) {
    // Box2D works in radians per second, so 90 degrees per second is passed as about 1.571;
    // angularVelocity converts back the other way.
    if (b2Body* b = backend(*this)) b->SetAngularVelocity(degreesPerSecond / kDegreesPerRadian);
}

void Rigidbody2D::addForce(Vec2 force, ForceMode2D mode) {
    b2Body* b = backend(*this);
    if (!b) return;
    // An impulse changes the velocity at once: 6 on a Box2D body of mass 2 adds 3. A force is
    // gathered and acts over the next step, so a steady push must be applied again for each step.
    // The `true` wakes a sleeping body, which would otherwise ignore the call.
    if (mode == ForceMode2D::Impulse) b->ApplyLinearImpulseToCenter({force.x, force.y}, true);
    else b->ApplyForceToCenter({force.x, force.y}, true);
}

void Rigidbody2D::addTorque(float torque, ForceMode2D mode) {
    b2Body* b = backend(*this);
    if (!b) return;
    // The torque is passed on as it is, with no conversion from degrees, unlike angular velocity.
    if (mode == ForceMode2D::Impulse) b->ApplyAngularImpulse(torque, true);
    else b->ApplyTorque(torque, true);
}

void Rigidbody2D::onEnable() {
    // Values filled in through the fields have not passed the setters, so they are settled before
    // the body is added.
    checkSettings();
    if (auto* s = PhysicsSystem::current()) s->addBody(*this);
}

void Rigidbody2D::onDisable() {
    if (auto* s = PhysicsSystem::current()) s->removeBody(id());
}

// ---------------------------------------------------------------- Physics2D

namespace {
std::vector<Collider2D*> inBox(Vec2 a, Vec2 b, int layerMask) {
    auto* s = PhysicsSystem::current();
    if (!s) return {};
    // The two corners may come in any order: (5, 1) and (2, 4) become the box from (2, 1) to (5,
    // 4). A point query arrives here as a box whose corners coincide.
    return s->overlapBox({std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}, layerMask);
}
// The pick follows the order in which overlapBox lists its results; no further sorting is done
// here.
Collider2D* first(const std::vector<Collider2D*>& all) { return all.empty() ? nullptr : all.front(); }
}  // namespace

Collider2D* Physics2D::overlapPoint(Vec2 point, int layerMask) { return first(inBox(point, point, layerMask)); }
std::vector<Collider2D*> Physics2D::overlapPointAll(Vec2 point, int layerMask) { return inBox(point, point, layerMask); }
Collider2D* Physics2D::overlapArea(Vec2 a, Vec2 b, int layerMask) { return first(inBox(a, b, layerMask)); }
std::vector<Collider2D*> Physics2D::overlapAreaAll(Vec2 a, Vec2 b, int layerMask) { return inBox(a, b, layerMask); }

Vec2 Physics2D::gravity() {
    auto* s = PhysicsSystem::current();
    // The usual downward gravity is reported when no system is running. setGravity has no effect
    // then, so this answer does not change.
    return s ? s->gravity() : Vec2{0, -9.81f};
}

void Physics2D::setGravity(Vec2 gravity) {
    if (auto* s = PhysicsSystem::current()) s->setGravity(gravity);
}

void Physics2D::syncTransforms() {
    if (auto* s = PhysicsSystem::current()) s->syncTransforms();
}

}  // namespace lq

namespace lq::engine {

void installPhysics2D(Engine& engine) {
    auto system = std::make_shared<PhysicsSystem>(engine.world());
    // The callback owns the system through its shared_ptr copy but holds the engine by reference,
    // so it must not run after the engine is gone. The frame time is read at each step, not when
    // this is installed.
    engine.addSystem(Phase::Physics, [system, &engine] { system->step(engine.clock().deltaTime); });
}

}  // namespace lq::engine
