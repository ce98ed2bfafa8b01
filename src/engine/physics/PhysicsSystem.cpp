/*
 * Mirrors game objects into a Box2D world, moves the rigid bodies and raises trigger-enter events.
 * An object with a collider or a rigid body has one Host, which owns a backend body; each collider
 * has a ColliderRec with the fixtures built from its outline. A step copies transforms into the
 * bodies, runs the backend, writes simulated poses back, syncs again and then compares the
 * touching pairs with those of the step before. Box2D supplies motion and the box tree, while
 * contacts are worked out here. Bounds and overlap queries read the same fixtures, so they see the
 * bodies as last placed.
 */
#include "engine/physics/PhysicsSystem.h"

#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

#include "engine/Engine.h"
#include "engine/core/World.h"
#include "engine/physics/Geometry.h"
#include "platform/log.h"

namespace lq::engine {

namespace {

PhysicsSystem* gCurrent = nullptr;

constexpr float kRadiansPerDegree = 3.14159265358979f / 180.0f;
constexpr float kMaxSubstep = 1.0f / 60.0f;
constexpr int kMaxSubsteps = 8;
// Pieces this small carry no mass: the backend cannot take their centroid.
constexpr float kMinMassArea = 1e-6f;

// Packs an id into one map key, index above generation: index 3, generation 2 gives
// 0x0000000300000002. Ids that share an index but differ in generation therefore stay apart.
uint64_t key(ObjectId id) { return (uint64_t{id.index} << 32) | id.generation; }
uint64_t key(ComponentId id) { return (uint64_t{id.index} << 32) | id.generation; }

b2Vec2 toB2(Vec2 v) { return {v.x, v.y}; }

// Calls `visit(fixture)` for every fixture whose tree box meets [lo, hi].
template <class F> void forFixturesIn(b2World& w, Vec2 lo, Vec2 hi, F visit) {
    struct Callback : b2QueryCallback {
        F* fn;
        bool ReportFixture(b2Fixture* f) override {
            (*fn)(f);
            return true;
        }
    } cb;
    cb.fn = &visit;
    b2AABB box;
    box.lowerBound = toB2(lo);
    box.upperBound = toB2(hi);
    w.QueryAABB(&cb, box);
}

// The shape's exact world box (the backend's own boxes are padded).
void exactBox(const b2Fixture& f, Vec2& lo, Vec2& hi) {
    const b2Transform& xf = f.GetBody()->GetTransform();
    if (f.GetType() == b2Shape::e_circle) {
        auto* c = static_cast<const b2CircleShape*>(f.GetShape());
        const b2Vec2 p = b2Mul(xf, c->m_p);
        lo = {p.x - c->m_radius, p.y - c->m_radius};
        hi = {p.x + c->m_radius, p.y + c->m_radius};
        return;
    }
    auto* poly = static_cast<const b2PolygonShape*>(f.GetShape());
    for (int i = 0; i < poly->m_count; ++i) {
        const b2Vec2 p = b2Mul(xf, poly->m_vertices[i]);
        // The first vertex seeds both corners, which the caller may pass in unset.
        if (i == 0) lo = hi = {p.x, p.y};
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
}

// A circle's core is its centre; a polygon's core is itself.
float coreRadius(const b2Fixture& f) {
    // Box2D also gives polygons a small skin radius. It is left out here so that contact is
    // measured on the true outline.
    return f.GetType() == b2Shape::e_circle ? f.GetShape()->m_radius : 0.0f;
}

// Float noise allowance for "touching counts", relative to where the shapes are.
float slack(Vec2 lo, Vec2 hi) {
    // The floor of 1 keeps some allowance near the origin. Coordinates up to 200 allow 0.002, and
    // a shape within one unit of the origin 0.00001.
    const float m = std::max({std::fabs(lo.x), std::fabs(lo.y), std::fabs(hi.x), std::fabs(hi.y), 1.0f});
    return 1e-5f * m;
}

// Measures the gap between the two cores and compares it with the real radii. Circles of radius
// 0.5 and 0.25 whose centres are 0.75 apart just touch.
bool touch(const b2DistanceProxy& a, const b2Transform& xa, float ra, const b2DistanceProxy& b,
           const b2Transform& xb, float rb, float tolerance) {
    b2DistanceInput in;
    in.proxyA = a;
    in.proxyB = b;
    in.transformA = xa;
    in.transformB = xb;
    in.useRadii = false;
    b2SimplexCache cache;
    // b2Distance reads the cache as a starting guess, so it must be marked empty.
    cache.count = 0;
    b2DistanceOutput out;
    b2Distance(&out, &cache, &in);
    return out.distance <= ra + rb + tolerance;
}

bool fixtureTouchesBox(const b2Fixture& f, Vec2 lo, Vec2 hi) {
    // The box as its distinct corners: a point or a segment when it is flat.
    b2Vec2 corners[4];
    int n = 0;
    corners[n++] = {lo.x, lo.y};
    if (hi.x > lo.x) corners[n++] = {hi.x, lo.y};
    if (hi.x > lo.x && hi.y > lo.y) corners[n++] = {hi.x, hi.y};
    if (hi.y > lo.y) corners[n++] = {lo.x, hi.y};
    b2DistanceProxy box, shape;
    box.Set(corners, n, 0.0f);
    shape.Set(f.GetShape(), 0);
    // The corners are already in world space, so the box needs no transform of its own.
    b2Transform identity;
    identity.SetIdentity();
    return touch(shape, f.GetBody()->GetTransform(), coreRadius(f), box, identity, 0.0f, slack(lo, hi));
}

bool fixturesTouch(const b2Fixture& a, const b2Fixture& b) {
    b2DistanceProxy pa, pb;
    pa.Set(a.GetShape(), 0);
    pb.Set(b.GetShape(), 0);
    Vec2 lo, hi;
    exactBox(a, lo, hi);
    return touch(pa, a.GetBody()->GetTransform(), coreRadius(a), pb, b.GetBody()->GetTransform(), coreRadius(b),
                 slack(lo, hi));
}

// Fills the backend polygon directly: its own set-up welds close points and quietly turns
// a degenerate outline into a 2 x 2 box.
b2PolygonShape polygonOf(const Piece& piece) {
    b2PolygonShape s;
    // Relies on the limits Piece promises: more than kMaxPieceVertices points would run past the
    // backend's fixed arrays.
    s.m_count = static_cast<int32>(piece.points.size());
    for (int i = 0; i < s.m_count; ++i) s.m_vertices[i] = toB2(piece.points[i]);
    b2Vec2 weighted(0, 0);
    float twiceArea = 0;
    for (int i = 0; i < s.m_count; ++i) {
        const b2Vec2 a = s.m_vertices[i], b = s.m_vertices[(i + 1) % s.m_count];
        // Crossing an edge with 1 turns it clockwise, which points outward on a counter-clockwise
        // outline: edge (1, 0) gives (0, -1).
        s.m_normals[i] = b2Cross(b - a, 1.0f);
        s.m_normals[i].Normalize();
        const float w = b2Cross(a, b);
        twiceArea += w;
        weighted += w * (a + b);
    }
    // The area centroid. For (0,0), (3,0), (0,3) only the middle edge counts, with w = 9, so the
    // sum (27, 27) over 3 * 9 gives (1, 1). Without a positive area the first vertex stands in,
    // which avoids dividing by zero.
    s.m_centroid = twiceArea > 0 ? (1.0f / (3.0f * twiceArea)) * weighted : s.m_vertices[0];
    return s;
}

void report(const std::exception& e, const Component& c) {
    log::error(std::string(c.typeName()) + ".onTriggerEnter2D threw: " + e.what());
}

}  // namespace

// ---------------------------------------------------------------- life

PhysicsSystem::PhysicsSystem(World& world) : world_(world), backend_(std::make_unique<b2World>(b2Vec2(0, -9.81f))) {
    // The newest system becomes the current one, and the destructor clears the pointer only if it
    // is still its own. A replacement built before the old system dies thus stays current.
    gCurrent = this;
}

PhysicsSystem::~PhysicsSystem() {
    if (gCurrent == this) gCurrent = nullptr;
}

PhysicsSystem* PhysicsSystem::current() { return gCurrent; }

Vec2 PhysicsSystem::gravity() const {
    const b2Vec2 g = backend_->GetGravity();
    return {g.x, g.y};
}

void PhysicsSystem::setGravity(Vec2 gravity) { backend_->SetGravity(toB2(gravity)); }

// ---------------------------------------------------------------- bodies

PhysicsSystem::Pose PhysicsSystem::poseOf(ObjectId object) const {
    const Affine2D m = world_.worldMatrix(object);
    return {m.tx, m.ty, world_.worldRotation(object)};
}

// Finds the object's body or makes a static one at its present pose. applyBodySettings changes the
// type later if a rigid body asks for it.
PhysicsSystem::Host& PhysicsSystem::hostFor(ObjectId object) {
    auto [it, added] = hosts_.try_emplace(key(object));
    Host& host = it->second;
    if (added) {
        const Pose p = poseOf(object);
        b2BodyDef def;
        def.type = b2_staticBody;
        def.position = {p.x, p.y};
        def.angle = p.degrees * kRadiansPerDegree;
        def.userData.pointer = key(object);
        host.object = object;
        host.body = backend_->CreateBody(&def);
        host.written = p;
    }
    return host;
}

// Frees the body once neither a collider nor a rigid body needs it; generation 0 means no rigid
// body. The host may be gone on return, so callers do this last.
void PhysicsSystem::releaseHost(Host& host) {
    if (host.colliders > 0 || host.rigidbody.generation) return;
    backend_->DestroyBody(host.body);
    hosts_.erase(key(host.object));
}

// Kinematic bodies count as well: their pose also comes from the backend.
bool PhysicsSystem::simulated(const Host& host) {
    return host.rigidbody.generation && host.body->GetType() != b2_staticBody;
}

void PhysicsSystem::moveBody(Host& host, const Pose& p) {
    host.written = p;
    const b2Vec2 at(p.x, p.y);
    const float angle = p.degrees * kRadiansPerDegree;
    // An unchanged pose is skipped, which spares the backend from updating its box tree for
    // objects that stand still.
    if (host.body->GetPosition() != at || host.body->GetAngle() != angle) host.body->SetTransform(at, angle);
}

// Transform-driven bodies follow their object; simulated ones only when code moved it.
void PhysicsSystem::place(Host& host) {
    const Pose p = poseOf(host.object);
    if (!simulated(host) || !(p == host.written)) moveBody(host, p);
}

void PhysicsSystem::writeBack(Host& host) {
    const b2Vec2 p = host.body->GetPosition();
    world_.setWorldPosition(host.object, {p.x, p.y, world_.worldZ(host.object)});
    world_.setWorldRotation(host.object, host.body->GetAngle() / kRadiansPerDegree);
    // Reads the pose back rather than keeping the body's own numbers, because the trip through the
    // parent's transform can round them. Otherwise place() would take the rounding for a move made
    // by code and reset the body.
    host.written = poseOf(host.object);
}

void PhysicsSystem::applyBodySettings(Host& host) {
    auto* rb = dynamic_cast<Rigidbody2D*>(world_.resolve(host.rigidbody));
    b2BodyType type = b2_staticBody;
    if (rb && rb->bodyType() == BodyType2D::Dynamic) type = b2_dynamicBody;
    if (rb && rb->bodyType() == BodyType2D::Kinematic) type = b2_kinematicBody;
    if (host.body->GetType() != type) {
        // The transform is where the object is now, whichever side drove it before.
        host.body->SetType(type);
        moveBody(host, poseOf(host.object));
    }
    host.body->SetGravityScale(rb ? rb->gravityScale() : 1.0f);
    // Comes after SetType, which makes Box2D recompute the mass from the fixtures and would undo
    // it.
    applyMass(host);
}

// The rigid body's mass spread over its colliders' areas.
void PhysicsSystem::applyMass(Host& host) {
    auto* rb = dynamic_cast<Rigidbody2D*>(world_.resolve(host.rigidbody));
    if (!rb || host.body->GetType() != b2_dynamicBody) return;
    float area = 0, inertia = 0;
    b2Vec2 moment(0, 0);
    for (b2Fixture* f = host.body->GetFixtureList(); f; f = f->GetNext()) {
        // Density is 1 or 0 here and serves as a mark: rebuild() gives 0 to pieces too small for a
        // centroid.
        if (f->GetDensity() == 0) continue;
        b2MassData m;
        // At density 1 the mass equals the area, and the inertia is about the body's origin, so
        // the pieces' figures can simply be added.
        f->GetShape()->ComputeMass(&m, 1.0f);
        area += m.mass;
        moment += m.mass * m.center;
        inertia += m.I;
    }
    b2MassData md;
    md.mass = rb->mass();
    if (area > 0) {
        md.center = (1.0f / area) * moment;
        // Scales the summed inertia from area to mass. Pieces of area 1 and 3 under a mass of 8
        // get a factor of 2, so they weigh 2 and 6.
        md.I = inertia * (md.mass / area);
    } else {
        md.center.SetZero();
        // With no area to go by, the body turns like a unit square of its mass: m * (1 + 1) / 12.
        md.I = md.mass / 6.0f;
    }
    host.body->SetMassData(&md);
}

void PhysicsSystem::addBody(Rigidbody2D& body) {
    Host& host = hostFor(body.gameObject().id());
    // A recorded rigid body that no longer resolves does not block a new one.
    if (host.rigidbody.generation && world_.resolve(host.rigidbody)) {
        log::warning("physics: " + std::string(body.gameObject().name()) +
                     " has a second Rigidbody2D; only the first is simulated");
        return;
    }
    host.rigidbody = body.id();
    place(host);
    applyBodySettings(host);
}

// The id must match the host's, so a second, ignored Rigidbody2D on the object finds nothing and
// cannot alter the first. The component must still resolve, since its object is reached through
// it.
PhysicsSystem::Host* PhysicsSystem::hostOfBody(ComponentId rigidbody) {
    Component* c = world_.resolve(rigidbody);
    if (!c) return nullptr;
    auto it = hosts_.find(key(c->gameObject().id()));
    return it != hosts_.end() && it->second.rigidbody == rigidbody ? &it->second : nullptr;
}

void PhysicsSystem::removeBody(ComponentId id) {
    Host* host = hostOfBody(id);
    if (!host) return;
    host->rigidbody = {};
    // Colliders stay on the body, which from here on follows the transform like any static one.
    host->body->SetType(b2_staticBody);
    place(*host);
    releaseHost(*host);
}

void PhysicsSystem::bodyChanged(ComponentId id) {
    if (Host* host = hostOfBody(id)) applyBodySettings(*host);
}

b2Body* PhysicsSystem::backendBody(ComponentId rigidbody) {
    Host* host = hostOfBody(rigidbody);
    return host ? host->body : nullptr;
}

Rigidbody2D* PhysicsSystem::rigidbodyOn(ObjectId object) {
    auto it = hosts_.find(key(object));
    return it == hosts_.end() ? nullptr : dynamic_cast<Rigidbody2D*>(world_.resolve(it->second.rigidbody));
}

// ---------------------------------------------------------------- colliders

void PhysicsSystem::addCollider(Collider2D& collider) {
    // Adding a collider twice leaves the first record as it is.
    auto [it, added] = colliders_.try_emplace(key(collider.id()));
    if (!added) return;
    ColliderRec& rec = it->second;
    rec.id = collider.id();
    rec.object = collider.gameObject().id();
    // Serials rise with each collider added and give events and query results a stable order of
    // age.
    rec.serial = nextSerial_++;
    colliderKeys_[rec.id.index] = it->first;
    // The host has to exist before rebuild(), which looks it up with at().
    Host& host = hostFor(rec.object);
    ++host.colliders;
    place(host);
    rebuild(rec);
}

void PhysicsSystem::removeCollider(ComponentId id) {
    auto it = colliders_.find(key(id));
    if (it == colliders_.end()) return;
    Host& host = hosts_.at(key(it->second.object));
    for (b2Fixture* f : it->second.fixtures) host.body->DestroyFixture(f);
    colliders_.erase(it);
    colliderKeys_.erase(id.index);
    // Forgetting its pairs means that they count as new if this collider is added again. Erasing
    // keeps the rest sorted, as beginContacts needs.
    std::erase_if(contacts_, [k = key(id)](const Pair& p) { return p.first == k || p.second == k; });
    --host.colliders;
    applyMass(host);
    releaseHost(host);
}

// Turns the index stored on a fixture back into the full key, or 0 when no collider is registered
// under it.
uint64_t PhysicsSystem::colliderKey(b2Fixture& fixture) const {
    auto it = colliderKeys_.find(static_cast<uint32_t>(fixture.GetUserData().pointer));
    return it == colliderKeys_.end() ? 0 : it->second;
}

void PhysicsSystem::colliderChanged(ComponentId id) {
    auto it = colliders_.find(key(id));
    if (it != colliders_.end()) rebuild(it->second);
}

// Replaces the fixtures but leaves contacts_ alone. Pairs are kept by collider, so one that still
// touches afterwards raises no second event.
void PhysicsSystem::rebuild(ColliderRec& rec) {
    Host& host = hosts_.at(key(rec.object));
    for (b2Fixture* f : rec.fixtures) host.body->DestroyFixture(f);
    rec.fixtures.clear();
    const Vec3 s = world_.lossyScale(rec.object);
    // Recorded even when no fixture results, since syncTransforms compares against it to decide on
    // a rebuild.
    rec.scale = {s.x, s.y};
    auto* collider = dynamic_cast<Collider2D*>(world_.resolve(rec.id));
    if (!collider) return;
    for (const Piece& piece : buildPieces(*collider, rec.scale)) {
        // Both shapes are declared outside the branch because def.shape points at one of them
        // until CreateFixture copies it.
        b2CircleShape circle;
        b2PolygonShape polygon;
        b2FixtureDef def;
        if (piece.points.empty()) {
            circle.m_p = toB2(piece.center);
            circle.m_radius = piece.radius;
            def.shape = &circle;
        } else {
            polygon = polygonOf(piece);
            def.shape = &polygon;
        }
        // Sensors that never pair in the backend: contacts are found here, and bodies pass
        // through each other.
        def.isSensor = true;
        def.filter.maskBits = 0;
        def.density = piece.area() > kMinMassArea ? 1.0f : 0.0f;
        // User data is pointer-sized and may have 32 bits, too few for the whole key. The index
        // fits, and colliderKeys_ leads from it to the key.
        def.userData.pointer = rec.id.index;
        rec.fixtures.push_back(host.body->CreateFixture(&def));
    }
    // Adding or destroying fixtures makes Box2D reset the body's mass, so it is spread again here.
    applyMass(host);
}

Bounds PhysicsSystem::bounds(const Collider2D& collider) {
    const Pose p = poseOf(collider.gameObject().id());
    const float z = world_.worldZ(collider.gameObject().id());
    auto it = colliders_.find(key(collider.id()));
    // A collider without fixtures yields a box of no size at its object's position.
    if (it == colliders_.end() || it->second.fixtures.empty()) return {{p.x, p.y, z}, {}};
    Vec2 lo, hi;
    exactBox(*it->second.fixtures.front(), lo, hi);
    for (const b2Fixture* f : it->second.fixtures) {
        Vec2 l, h;
        exactBox(*f, l, h);
        lo = {std::min(lo.x, l.x), std::min(lo.y, l.y)};
        hi = {std::max(hi.x, h.x), std::max(hi.y, h.y)};
    }
    return Bounds::fromMinMax({lo.x, lo.y, z}, {hi.x, hi.y, z});
}

// Something waiting to be destroyed may still resolve, so the flag is checked on the component,
// its object and every parent above.
bool PhysicsSystem::takesPart(ComponentId id) {
    const ComponentData* d = world_.component(id);
    if (!d || d->destroyQueued) return false;
    for (const ObjectData* o = world_.object(d->component->gameObject().id()); o; o = world_.object(o->parent))
        if (o->destroyQueued) return false;
    return true;
}

// ---------------------------------------------------------------- the step

void PhysicsSystem::syncTransforms() {
    for (auto& [k, host] : hosts_) place(host);
    for (auto& [k, rec] : colliders_) {
        const Vec3 s = world_.lossyScale(rec.object);
        // Scale is baked into the fixtures' points, so a change needs new ones; position and
        // rotation are carried by the body.
        if (s.x != rec.scale.x || s.y != rec.scale.y) rebuild(rec);
    }
}

void PhysicsSystem::step(float seconds) {
    syncTransforms();
    // Written this way round to turn away NaN too. With no time to pass, transforms are synced but
    // no contacts are looked for.
    if (!(seconds > 0)) return;
    // The small subtraction stops rounding from adding a substep: 1/60 s stays one step, and 0.05
    // s makes three. At 0.2 s the cap applies, giving eight longer steps of 0.025 s.
    const int n = std::min(kMaxSubsteps, static_cast<int>(std::ceil(seconds / kMaxSubstep - 1e-3f)));
    for (int i = 0; i < n; ++i) backend_->Step(seconds / static_cast<float>(n), 8, 3);
    bool moved = false;
    for (auto& [k, host] : hosts_)
        if (simulated(host)) {
            writeBack(host);
            moved = true;
        }
    // Colliders on the moved objects' children follow before contacts are looked for.
    if (moved) syncTransforms();
    // Runs once after all substeps, so a touch that begins and ends within them raises no event.
    beginContacts();
}

void PhysicsSystem::beginContacts() {
    std::vector<Pair> now;
    // Named, not bound: the browser build's compiler cannot capture structured bindings.
    for (auto& entry : colliders_) {
        const auto k = entry.first;
        auto& rec = entry.second;
        auto* self = dynamic_cast<Collider2D*>(world_.resolve(rec.id));
        // The scan starts from triggers alone, but the other side of a pair may be any collider.
        if (!self || !self->isTrigger() || !takesPart(rec.id)) continue;
        for (b2Fixture* f : rec.fixtures) {
            Vec2 lo, hi;
            exactBox(*f, lo, hi);
            forFixturesIn(*backend_, lo, hi, [&](b2Fixture* g) {
                const uint64_t other = colliderKey(*g);
                auto o = colliders_.find(other);
                if (o == colliders_.end() || o->second.object == rec.object) return;
                if (!takesPart(o->second.id) || !fixturesTouch(*f, *g)) return;
                // Smaller key first, so that a pair found from both sides or through several
                // fixtures becomes equal entries, which unique() then merges.
                now.emplace_back(std::min(k, other), std::max(k, other));
            });
        }
    }
    std::sort(now.begin(), now.end());
    now.erase(std::unique(now.begin(), now.end()), now.end());
    std::vector<Pair> begun;
    // Needs both lists sorted. With (1,4) and (2,3) known and (1,4) and (2,5) now, just (2,5)
    // begins; (2,3) drops out and would count as new next time.
    std::set_difference(now.begin(), now.end(), contacts_.begin(), contacts_.end(), std::back_inserter(begun));
    contacts_ = std::move(now);
    // Handlers run after the scan, so they may change anything; older colliders first.
    std::vector<std::pair<ColliderRec*, ColliderRec*>> byAge;
    for (const Pair& p : begun) {
        ColliderRec* a = &colliders_.at(p.first);
        ColliderRec* b = &colliders_.at(p.second);
        if (b->serial < a->serial) std::swap(a, b);
        byAge.emplace_back(a, b);
    }
    std::sort(byAge.begin(), byAge.end(), [](const auto& x, const auto& y) {
        return std::pair(x.first->serial, x.second->serial) < std::pair(y.first->serial, y.second->serial);
    });
    std::vector<std::pair<ComponentId, ComponentId>> ids;
    // Ids replace the record pointers before any handler runs, because a handler may remove
    // colliders and with them their records.
    for (auto [a, b] : byAge) ids.emplace_back(a->id, b->id);
    for (auto [a, b] : ids) {
        dispatch(a, b);
        dispatch(b, a);
    }
}

void PhysicsSystem::dispatch(ComponentId self, ComponentId other) {
    auto* me = dynamic_cast<Collider2D*>(world_.resolve(self));
    if (!me) return;
    for (Component* c : me->gameObject().components()) {
        auto* handler = dynamic_cast<TriggerHandler2D*>(c);
        // Both sides are looked up again for each component, since the handler before may have
        // destroyed either.
        auto* them = dynamic_cast<Collider2D*>(world_.resolve(other));
        if (!handler || !them || !takesPart(self) || !takesPart(other)) continue;
        // Caught per handler, so one that throws a std::exception does not keep the others from
        // their event.
        try {
            handler->onTriggerEnter2D(*them);
        } catch (const std::exception& e) {
            report(e, *c);
        }
    }
}

// ---------------------------------------------------------------- queries

std::vector<Collider2D*> PhysicsSystem::overlapBox(Vec2 lo, Vec2 hi, int layerMask) {
    struct Hit {
        float z;
        uint64_t serial;
        Collider2D* collider;
    };
    std::vector<Hit> hits;
    forFixturesIn(*backend_, lo, hi, [&](b2Fixture* f) {
        auto it = colliders_.find(colliderKey(*f));
        if (it == colliders_.end()) return;
        auto* c = dynamic_cast<Collider2D*>(world_.resolve(it->second.id));
        // Bit n of the mask admits layer n: mask 4 lets layer 2 through. The unsigned cast keeps
        // the shift free of the sign bit.
        if (!c || !((static_cast<unsigned>(layerMask) >> c->layer()) & 1u) || !takesPart(it->second.id)) return;
        // A collider made of several pieces is listed once.
        for (const Hit& h : hits)
            if (h.collider == c) return;
        // The tree's boxes are padded and ignore the shape inside, so the real outline decides.
        if (fixtureTouchesBox(*f, lo, hi)) hits.push_back({world_.worldZ(it->second.object), it->second.serial, c});
    });
    // Lowest z first, then oldest, so the order does not hang on how the tree was walked.
    std::sort(hits.begin(), hits.end(),
              [](const Hit& a, const Hit& b) { return std::pair(a.z, a.serial) < std::pair(b.z, b.serial); });
    std::vector<Collider2D*> out;
    for (const Hit& h : hits) out.push_back(h.collider);
    return out;
}

}  // namespace lq::engine
