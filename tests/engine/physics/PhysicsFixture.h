/*
 * Gives physics tests a world they can fill with named colliders and read back as strings.
 * Contacts heard by a TriggerRecorder go into the shared events() list in the order they are
 * delivered, so a test clears that list before the part it measures.
 */
#pragma once
// An engine with the physics system installed and helpers to place colliders.
#include <string>

#include "../core/Probe.h"
#include "engine/physics/PhysicsSystem.h"
#include "platform/physics2d.h"

namespace lq::test {

// Records every trigger contact its object hears, as "self<-other(tag)".
class TriggerRecorder : public Component, public TriggerHandler2D {
public:
    static void describe(TypeBuilder<TriggerRecorder>&) {}
    void onTriggerEnter2D(Collider2D& other) override {
        events().push_back(std::string(gameObject().name()) + "<-" + std::string(other.gameObject().name()) + "(" +
                           std::string(other.gameObject().tag()) + ")");
    }
};

struct PhysicsFixture : ::testing::Test {
    PhysicsFixture() {
        // The component types are registered before a test can add one to an object.
        f.engine.registry().add<BoxCollider2D>("BoxCollider2D");
        f.engine.registry().add<CircleCollider2D>("CircleCollider2D");
        f.engine.registry().add<PolygonCollider2D>("PolygonCollider2D");
        f.engine.registry().add<Rigidbody2D>("Rigidbody2D");
        engine::installPhysics2D(f.engine);
        f.engine.registry().add<TriggerRecorder>("TriggerRecorder");
    }

    template <class C> C* place(const char* name, Vec3 position, float degrees = 0, Vec3 scale = {1, 1, 1}) {
        GameObject o = GameObject::create(name);
        o.transform().setPosition(position);
        o.transform().setRotation(degrees);
        o.transform().setLocalScale(scale);
        // The component is added last, so it starts out with the final position, rotation and
        // scale.
        return o.addComponent<C>();
    }
    BoxCollider2D* box(const char* name, Vec3 position, Vec2 size = {1, 1}) {
        auto* b = place<BoxCollider2D>(name, position);
        b->setSize(size);
        return b;
    }
    static std::string nameAt(Vec2 p, int mask = Physics2D::kAllLayers) {
        Collider2D* c = Physics2D::overlapPoint(p, mask);
        // An empty string stands for no collider at the point, which spares callers a null check.
        return c ? std::string(c->gameObject().name()) : "";
    }

    EngineFixture f;
};

}  // namespace lq::test
