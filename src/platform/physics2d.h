#pragma once
// 2D physics: colliders on objects, point and area queries, trigger contacts, rigid bodies.
//
// Contract
// - Main thread only. Lengths are world units, angles degrees counter-clockwise, angular
//   velocity degrees per second, time game seconds (the time scale applies; at scale 0
//   bodies stand still and no contacts begin).
// - A collider takes part while it is enabled and its object is active in the hierarchy.
//   Its world shape follows its object's transform: position, z rotation and lossy scale
//   (a circle's radius scales by the larger of |x| and |y|). The placement is taken when the
//   collider is enabled or its shape is changed, and again at every physics step (the
//   frame's physics phase, after animations); `Physics2D::syncTransforms()` takes it at once
//   after a move made earlier in the same frame.
// - z plays no part in hits. Where one collider is returned among several, it is the one
//   with the lowest world z (nearest the camera); on equal z, the one enabled first. Lists
//   come in that order.
// - Touching counts as overlapping everywhere: a point on an edge hits, boxes sharing an edge
//   overlap.
// - A collider whose component or object is being destroyed leaves every query and contact
//   at once, although the component stays readable until the end of the frame.
// - A collider with no area (a zero size or scale, a zero radius) is never hit. A polygon
//   with fewer than three points logs one warning when it is enabled or given its points.
//   Concave polygons are split into triangles; self-crossing outlines are not supported.
// - Returned pointers are valid until the current callback returns; keep a Ref<T>.
// - Without the physics system (engine::installPhysics2D) queries find nothing and bodies
//   do not move.
#include <vector>

#include "platform/component_type.h"
#include "platform/math.h"
#include "platform/scene.h"

namespace lq {

class Collider2D;
class Rigidbody2D;

// An axis-aligned 3D box, as collider bounds are reported.
struct Bounds {
    Vec3 center;
    Vec3 extents;  // half the size on each axis, never negative

    static Bounds fromMinMax(Vec3 min, Vec3 max);
    Vec3 min() const { return {center.x - extents.x, center.y - extents.y, center.z - extents.z}; }
    Vec3 max() const { return {center.x + extents.x, center.y + extents.y, center.z + extents.z}; }
    Vec3 size() const { return {2 * extents.x, 2 * extents.y, 2 * extents.z}; }
    // True when the boxes share any point on all three axes (touching faces count).
    bool intersects(const Bounds& other) const;
    bool contains(Vec3 point) const;  // faces included
};

// Implemented by components (alongside Component) that want to hear of trigger contacts.
// Called once when a contact begins, that is when a collider of this component's object
// starts to overlap another object's collider and at least one of the two is a trigger.
// Contacts begin only at physics steps. Every such component of both objects is called,
// disabled ones included (as messages are), with the other object's collider; the
// reference is valid for the call only.
class TriggerHandler2D {
public:
    virtual ~TriggerHandler2D() = default;
    virtual void onTriggerEnter2D(Collider2D& other) = 0;
};

// Base of the collider components. Scene fields: "isTrigger", "offset", "layer".
class Collider2D : public Component {
public:
    static void describe(TypeBuilder<Collider2D>& t);

    bool isTrigger() const { return isTrigger_; }
    void setIsTrigger(bool trigger) { isTrigger_ = trigger; }
    // Shift of the shape from the object's origin, in local (unscaled) units.
    Vec2 offset() const { return offset_; }
    void setOffset(Vec2 offset);
    // The object's layer for masks, 0..31. A value outside logs one warning and is taken as
    // 0 (checked when set and when the collider is enabled, so scene values are checked too).
    int layer() const { return layer_; }
    void setLayer(int layer);

    // World-space box around the shape: x and y exact, z the object's world z with no depth.
    // Centred on the object's position with zero extents when the collider takes no part.
    Bounds bounds() const;
    // The rigid body this collider moves with (the one on its object), or nullptr.
    Rigidbody2D* attachedRigidbody() const;

    void onEnable() override;
    void onDisable() override;

protected:
    // Tells the physics system the shape changed (subclass setters call it).
    void shapeChanged();

private:
    bool isTrigger_ = false;
    Vec2 offset_;
    int layer_ = 0;
};

// Scene fields: those of Collider2D, "size".
class BoxCollider2D : public Collider2D {
public:
    static void describe(TypeBuilder<BoxCollider2D>& t);
    Vec2 size() const { return size_; }
    void setSize(Vec2 size);

private:
    Vec2 size_{1, 1};
};

// Scene fields: those of Collider2D, "radius".
class CircleCollider2D : public Collider2D {
public:
    static void describe(TypeBuilder<CircleCollider2D>& t);
    float radius() const { return radius_; }
    void setRadius(float radius);

private:
    float radius_ = 0.5f;
};

// Scene fields: those of Collider2D, "points" (the outline in local units, either winding).
class PolygonCollider2D : public Collider2D {
public:
    static void describe(TypeBuilder<PolygonCollider2D>& t);
    const std::vector<Vec2>& points() const { return points_; }
    void setPoints(std::vector<Vec2> points);
    void onEnable() override;

private:
    std::vector<Vec2> points_{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
};

enum class BodyType2D { Dynamic, Kinematic, Static };  // scene files: 0, 1, 2
enum class ForceMode2D { Force, Impulse };

// A rigid body on the object; the object's own colliders move with it (colliders on child
// objects are not part of it: they follow their transforms, which follow the body). Dynamic bodies fall under
// gravity times the gravity scale and take forces; kinematic ones keep their velocity; both
// write their position and rotation to the transform after each physics step (a move of
// the transform by code is taken over before the next step). Static bodies follow the
// transform like bare colliders. Bodies never push each other: there is no collision
// response, only trigger contacts.
// Scene fields: "bodyType", "gravityScale", "mass". A mass that is not positive or a body
// type out of range logs one warning and is taken as 1 or Dynamic (checked when set and
// when the body is enabled).
// While the body is not simulated (disabled, inactive object, no physics system) velocities
// read zero and forces are dropped.
class Rigidbody2D : public Component {
public:
    static void describe(TypeBuilder<Rigidbody2D>& t);

    BodyType2D bodyType() const { return bodyType_; }
    void setBodyType(BodyType2D type);
    float gravityScale() const { return gravityScale_; }
    void setGravityScale(float scale);
    // Total mass (default 1); rotational inertia follows from the colliders' areas (a body
    // without colliders turns like a unit square of that mass).
    float mass() const { return mass_; }
    void setMass(float mass);

    Vec2 velocity() const;  // units per second
    void setVelocity(Vec2 velocity);
    float angularVelocity() const;  // degrees per second
    void setAngularVelocity(float degreesPerSecond);
    // Force: acts over the next physics step. Impulse: changes the velocity at once by
    // impulse / mass. Dynamic bodies only.
    void addForce(Vec2 force, ForceMode2D mode = ForceMode2D::Force);
    // Force: a torque over the next step. Impulse: changes the angular velocity at once by
    // impulse / inertia (radians per second inside; read back in degrees per second).
    void addTorque(float torque, ForceMode2D mode = ForceMode2D::Force);

    void onEnable() override;
    void onDisable() override;

private:
    void settingsChanged();
    void checkSettings();

    BodyType2D bodyType_ = BodyType2D::Dynamic;
    float gravityScale_ = 1;
    float mass_ = 1;
};

class Physics2D {
public:
    static constexpr int kAllLayers = -1;

    // The collider at a world point (see the ordering rule above), or nullptr.
    static Collider2D* overlapPoint(Vec2 point, int layerMask = kAllLayers);
    static std::vector<Collider2D*> overlapPointAll(Vec2 point, int layerMask = kAllLayers);
    // The collider overlapping the axis-aligned box with opposite corners a and b.
    static Collider2D* overlapArea(Vec2 a, Vec2 b, int layerMask = kAllLayers);
    static std::vector<Collider2D*> overlapAreaAll(Vec2 a, Vec2 b, int layerMask = kAllLayers);

    // Units per second squared; (0, -9.81) by default.
    static Vec2 gravity();
    static void setGravity(Vec2 gravity);
    // Takes every collider's placement from its transform now.
    static void syncTransforms();
};

}  // namespace lq
