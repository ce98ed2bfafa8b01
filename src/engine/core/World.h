#pragma once
// The object store: every object and component of the running program, their hierarchy,
// transforms, activation and lifecycle. The platform handles (GameObject, Transform,
// Component, Ref) resolve through it.
//
// Index of World.cpp: slots | hierarchy | transforms | activation and lifecycle |
// components | destroy | copying | queries.
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/component_type.h"
#include "platform/scene.h"

namespace lq::engine {

class Registry;

// Where a top-level object lives. Templates (prefab assets, files being loaded) are
// never active in the hierarchy; persistent objects survive scene loads.
enum class Space : uint8_t { Scene, Persistent, Template };

struct TransformData {
    Vec3 localPosition;
    float localRotation = 0;
    Vec3 localScale{1, 1, 1};
    bool isRect = false;
    Vec2 anchorMin{0.5f, 0.5f}, anchorMax{0.5f, 0.5f}, pivot{0.5f, 0.5f};
    Vec2 sizeDelta{100, 100};
    Vec2 anchoredPosition;
};

struct ObjectData {
    std::string name;
    std::string tag = "Untagged";
    bool activeSelf = true;
    bool activeInHierarchy = false;
    bool destroyQueued = false;
    Space space = Space::Scene;
    ObjectId parent;
    std::vector<ObjectId> children;
    std::vector<ComponentId> components;
    TransformData transform;
};

struct ComponentData {
    std::unique_ptr<Component> component;
    const TypeInfo* type = nullptr;
    bool awoken = false;
    bool started = false;
    bool live = false;  // onEnable ran and onDisable has not: gets frame callbacks
    bool destroyQueued = false;
};

class World {
public:
    explicit World(const Registry& registry);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // --- slots
    ObjectData* object(ObjectId id);
    const ObjectData* object(ObjectId id) const;
    ComponentData* component(ComponentId id);
    Component* resolve(ComponentId id) const;

    // --- hierarchy
    ObjectId createObject(std::string_view name, Space space = Space::Scene);
    void setParent(ObjectId child, ObjectId parent, bool worldPositionStays);
    void setSiblingIndex(ObjectId id, int index);
    int siblingIndex(ObjectId id) const;
    const std::vector<ObjectId>& roots(Space space) const { return roots_[static_cast<int>(space)]; }
    void moveToSpace(ObjectId root, Space space);  // a top-level object and its tree

    // --- transforms
    // Rotation, scale and (rect-aware) local position: the object's place in its parent.
    Affine2D localMatrix(ObjectId id) const;
    Affine2D worldMatrix(ObjectId id) const;
    float worldZ(ObjectId id) const;
    float worldRotation(ObjectId id) const;
    Vec3 lossyScale(ObjectId id) const;
    void setWorldPosition(ObjectId id, Vec3 p);
    void setWorldRotation(ObjectId id, float degrees);
    Vec3 localPosition(ObjectId id) const;
    void setLocalPosition(ObjectId id, Vec3 p);
    Transform::Rect rect(ObjectId id) const;
    Transform::Rect parentRect(const ObjectData& o) const;

    // --- activation and lifecycle
    void setActive(ObjectId id, bool active);
    void setEnabled(ComponentId id, bool enabled);
    // Runs the pending start callbacks, then update on every live component.
    void runStarts();
    void runUpdates();
    void runLateUpdates();
    void broadcastFocus(bool focused);
    void broadcastPause(bool paused);

    // --- components
    Component* addComponent(ObjectId id, const TypeInfo& type);
    int sendMessage(ObjectId id, std::string_view method, const Arg& arg);

    // --- destroy
    void destroyObject(ObjectId id);
    void destroyComponent(ComponentId id);
    // Destroys everything queued, children with their parents; disabled and destroyed
    // callbacks run here. Called by the frame at its fixed points.
    void flushDestroyed();
    // Destroys a tree at once (scene unload, failed loads); no deferral.
    void destroyNow(ObjectId id);

    // --- copying
    // Deep copy of `original` into `space`, not yet activated (lifecycle runs on attach).
    ObjectId copyTree(ObjectId original, Space space);
    // Attaches a detached (template-space) tree under `parent` or at the top of `space`
    // and runs the lifecycle of everything that becomes active.
    void attach(ObjectId root, ObjectId parent, Space space, bool worldPositionStays);

    // --- queries
    ObjectId find(std::string_view name) const;
    void forEachInTree(ObjectId root, const std::function<void(ObjectId)>& visit) const;
    std::vector<Component*> componentsInTree(ObjectId root, bool includeInactive) const;
    // Every component of the scene and persistent trees, in tree order.
    std::vector<Component*> allComponents(bool includeInactive) const;
    // Those of allComponents that `isOfType` accepts. It must look at the component's type
    // only: each answer is remembered until a tree changes (look-ups run every frame).
    std::vector<Component*> componentsOfType(bool (*isOfType)(Component*), bool includeInactive) const;

    // Called when a component stops (disabled, deactivated, destroyed): the scheduler
    // drops its routines, and on destroy its delayed calls.
    std::function<void(ComponentId, bool destroyed)> onComponentStopped;

    const Registry& registry() const { return registry_; }

private:
    void collectComponents(ObjectId id, bool includeInactive, std::vector<Component*>& out) const;
    // Objects, components, parents, sibling order or activity changed: remembered queries
    // are stale.
    void treeChanged() { ++treeRevision_; }
    struct Remembered {
        uint64_t revision = ~uint64_t{0};
        std::vector<Component*> components;
    };
    const Remembered& remembered(Remembered& slot, bool (*isOfType)(Component*), bool includeInactive) const;
    struct ObjectSlot {
        uint32_t generation = 1;
        std::unique_ptr<ObjectData> data;
    };
    struct ComponentSlot {
        uint32_t generation = 1;
        ComponentData data;
        ObjectId owner;
    };

    std::vector<ObjectId>& siblingsOf(const ObjectData& o);
    void refreshActive(ObjectId id, bool parentActive);
    void queueStart(ComponentId id);
    void enableComponent(ComponentId id);
    void disableComponent(ComponentId id);
    void freeObject(ObjectId id);
    void freeComponent(ComponentId id);
    void guarded(Component& c, const char* what, void (Component::*fn)());
    void broadcast(const char* what, const std::function<void(Component&)>& call);

    const Registry& registry_;
    const uint32_t firstGeneration_;
    std::vector<ObjectSlot> objects_;
    std::vector<uint32_t> freeObjects_;
    std::vector<ComponentSlot> components_;
    std::vector<uint32_t> freeComponents_;
    std::vector<ObjectId> roots_[3];
    std::vector<ComponentId> updateOrder_;  // creation order; dead entries skipped, compacted
    std::vector<ComponentId> pendingStarts_;
    std::vector<ObjectId> destroyQueue_;
    std::vector<ComponentId> componentDestroyQueue_;
    uint64_t treeRevision_ = 0;
    mutable Remembered all_[2];  // by includeInactive
    mutable std::unordered_map<bool (*)(Component*), Remembered> ofType_[2];
};

// The world of the running engine (tests create their own Engine, which installs it).
World& world();
void setCurrentWorld(World* w);
bool hasWorld();

}  // namespace lq::engine
