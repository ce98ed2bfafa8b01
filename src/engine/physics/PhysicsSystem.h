#pragma once
// The 2D physics system behind platform/physics2d.h. It keeps one backend body per object
// that has a live collider or rigid body, mirrors transforms into it, steps the simulation
// in the frame's physics phase, writes simulated bodies back to their transforms, begins
// trigger contacts and answers queries.
//
// Colliders and bodies register themselves when enabled and leave when disabled; the
// system holds them by id only. Components being destroyed are skipped by every query and
// contact before they leave.
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/physics2d.h"

class b2World;
class b2Body;
class b2Fixture;

namespace lq::engine {

class Engine;
class World;

// Plugs the system into the frame's physics phase. Call once per engine, before the first
// scene loads; the collider and body types are registered with the others
// (src/app/component_types.cpp).
void installPhysics2D(Engine& engine);

class PhysicsSystem {
public:
    explicit PhysicsSystem(World& world);
    ~PhysicsSystem();
    PhysicsSystem(const PhysicsSystem&) = delete;
    PhysicsSystem& operator=(const PhysicsSystem&) = delete;

    // The system of the running engine, or nullptr.
    static PhysicsSystem* current();

    // One physics step of `seconds` game time: transforms in, simulate, bodies out, contacts.
    void step(float seconds);
    void syncTransforms();

    void addCollider(Collider2D& collider);
    void removeCollider(ComponentId id);
    void colliderChanged(ComponentId id);
    Bounds bounds(const Collider2D& collider);

    void addBody(Rigidbody2D& body);
    void removeBody(ComponentId id);
    void bodyChanged(ComponentId id);
    // The backend body a rigid body drives, or nullptr while it is not simulated.
    b2Body* backendBody(ComponentId rigidbody);
    Rigidbody2D* rigidbodyOn(ObjectId object);

    // Colliders overlapping the box [lo, hi] in the documented order.
    std::vector<Collider2D*> overlapBox(Vec2 lo, Vec2 hi, int layerMask);

    Vec2 gravity() const;
    void setGravity(Vec2 gravity);

private:
    struct Pose {
        float x = 0, y = 0, degrees = 0;
        bool operator==(const Pose&) const = default;
    };
    struct Host {
        ObjectId object;
        b2Body* body = nullptr;
        ComponentId rigidbody;
        int colliders = 0;
        Pose written;  // where the last step put a simulated body's object
    };
    struct ColliderRec {
        ComponentId id;
        ObjectId object;
        uint64_t serial = 0;
        Vec2 scale;
        std::vector<b2Fixture*> fixtures;
    };
    using Pair = std::pair<uint64_t, uint64_t>;

    Host& hostFor(ObjectId object);
    void releaseHost(Host& host);
    bool simulated(const Host& host);
    void place(Host& host);
    void moveBody(Host& host, const Pose& pose);
    void rebuild(ColliderRec& rec);
    void applyBodySettings(Host& host);
    void applyMass(Host& host);
    void writeBack(Host& host);
    void beginContacts();
    void dispatch(ComponentId self, ComponentId other);
    bool takesPart(ComponentId id);
    Pose poseOf(ObjectId object) const;
    Host* hostOfBody(ComponentId rigidbody);

    World& world_;
    std::unique_ptr<b2World> backend_;
    std::unordered_map<uint64_t, Host> hosts_;           // by object
    std::unordered_map<uint64_t, ColliderRec> colliders_;  // by component
    // A fixture's user data holds its collider's component index (a live component's index
    // is its own; user data is pointer-sized, 32 bits in the browser): index to colliders_ key.
    std::unordered_map<uint32_t, uint64_t> colliderKeys_;
    uint64_t colliderKey(b2Fixture& fixture) const;
    std::vector<Pair> contacts_;  // overlapping pairs with a trigger, sorted
    uint64_t nextSerial_ = 1;
};

}  // namespace lq::engine
