#pragma once
// The scene model: objects in trees, their transforms, and the components on them.
//
// Contract
// - Main thread only.
// - `GameObject` and `Transform` are handles (slot index + generation). A handle to a
//   destroyed object is empty: `operator bool` is false, reads return neutral values
//   ("" names, zero vectors, null handles) and writes do nothing. Copy them freely and keep
//   them across frames.
// - `Component*` returned by look-ups is valid until the current callback returns; keep a
//   `Ref<T>` (platform/ref.h) across frames instead.
// - Destroy is deferred: the object stays readable until the end of the frame's update
//   phases (before drawing); then it is disabled, destroyed and its handles go empty.
//   Destroying twice is harmless.
// - Structural changes made during a callback (create, destroy, activate, add a component)
//   take effect at once for look-ups; lifecycle callbacks of new components run in the
//   documented order (docs/object-model.md): created and enabled at once if the object is
//   active in the hierarchy, started before their first frame.
// - Rotation is the z angle in degrees (2D). Positions are 3D; z orders nothing by itself.
// - Rect transforms (UI) keep anchors, pivot, size and anchored position; their local
//   position follows from the parent's rectangle.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <variant>
#include <vector>

#include "platform/affine.h"
#include "platform/math.h"
#include "platform/routine.h"

namespace lq {

class Component;
class Transform;
class AudioClip;

namespace scene_detail {
int typeIndexOf(const Component* c);
}

struct ObjectId {
    uint32_t index = 0;
    uint32_t generation = 0;  // 0 never names a live object
    bool operator==(const ObjectId&) const = default;
};

struct ComponentId {
    uint32_t index = 0;
    uint32_t generation = 0;
    bool operator==(const ComponentId&) const = default;
};

// The one argument a by-name call may carry (messages, buttons, animation events).
using Arg = std::variant<std::monostate, std::string, int, float, bool, class GameObject,
                         std::shared_ptr<AudioClip>>;

class GameObject {
public:
    GameObject() = default;
    explicit GameObject(ObjectId id) : id_(id) {}

    // A new empty, active object at the top of the active scene.
    static GameObject create(std::string_view name);
    // Deep copy of `original` and its children; references inside the copy point into the
    // copy. The copy is placed under `parent` keeping its local placement (or its world
    // placement when `worldPositionStays`), active as the original is.
    static GameObject instantiate(GameObject original, Transform parent, bool worldPositionStays = false);
    static GameObject instantiate(GameObject original);
    static void destroy(GameObject object);
    static void destroy(Component* component);
    static void dontDestroyOnLoad(GameObject object);
    // First object of that name active in the hierarchy, in scene order; empty if none.
    static GameObject find(std::string_view name);

    explicit operator bool() const;
    bool operator==(const GameObject& o) const { return id_ == o.id_; }
    ObjectId id() const { return id_; }

    std::string_view name() const;
    void setName(std::string_view name);
    std::string_view tag() const;
    void setTag(std::string_view tag);
    bool compareTag(std::string_view tag) const { return this->tag() == tag; }

    bool activeSelf() const;
    bool activeInHierarchy() const;
    void setActive(bool active);

    Transform transform() const;

    // The first component that is a T (derived types included), or nullptr.
    template <class T> T* getComponent() const;
    template <class T> std::vector<T*> getComponents() const;
    // Depth-first over this object and its descendants (active ones unless includeInactive).
    template <class T> T* getComponentInChildren(bool includeInactive = false) const;
    template <class T> std::vector<T*> getComponentsInChildren(bool includeInactive = false) const;
    template <class T> T* getComponentInParent() const;
    // The component types must be registered (engine registry); an unregistered type aborts.
    template <class T> T* addComponent();
    Component* addComponent(std::string_view typeName);
    // Runs the handler `method` on every component of this object whose type declares it.
    // Disabled components receive it; an inactive object does not. Returns how many ran.
    int sendMessage(std::string_view method, const Arg& arg = {}) const;

    // All components of the object, in order; valid until the current callback returns.
    std::vector<Component*> components() const;

private:
    ObjectId id_;
};

class Transform {
public:
    Transform() = default;
    explicit Transform(ObjectId id) : id_(id) {}

    explicit operator bool() const;
    bool operator==(const Transform& o) const { return id_ == o.id_; }
    GameObject gameObject() const { return GameObject(id_); }

    Vec3 position() const;
    void setPosition(Vec3 p);
    Vec3 localPosition() const;
    void setLocalPosition(Vec3 p);
    float rotation() const;  // world z, degrees
    void setRotation(float degrees);
    float localRotation() const;
    void setLocalRotation(float degrees);
    Vec3 localScale() const;
    void setLocalScale(Vec3 s);
    Vec3 lossyScale() const;
    Affine2D localToWorld() const;
    Vec3 transformPoint(Vec3 local) const;
    Vec3 inverseTransformPoint(Vec3 world) const;

    Transform parent() const;
    // Moves under `parent` (empty: top level) as the last child.
    void setParent(Transform parent, bool worldPositionStays = true);
    int childCount() const;
    Transform child(int index) const;  // empty if out of range
    // Direct child by name, or a path "a/b/c"; empty if none.
    Transform find(std::string_view path) const;
    int siblingIndex() const;
    void setSiblingIndex(int index);  // clamped to the sibling range
    void setAsLastSibling();
    void setAsFirstSibling();
    bool isChildOf(Transform ancestor) const;

    // Rect transform (UI). `isRect` objects keep these; on others they read zero and
    // writes turn the transform into a rect transform.
    bool isRect() const;
    Vec2 anchorMin() const;
    void setAnchorMin(Vec2 v);
    Vec2 anchorMax() const;
    void setAnchorMax(Vec2 v);
    Vec2 pivot() const;
    void setPivot(Vec2 v);
    Vec2 sizeDelta() const;
    void setSizeDelta(Vec2 v);
    Vec2 anchoredPosition() const;
    void setAnchoredPosition(Vec2 v);
    // The rectangle in local units: x, y of its lower-left corner, then width and height.
    struct Rect { float x = 0, y = 0, width = 0, height = 0; };
    Rect rect() const;

private:
    ObjectId id_;
};

// Base of every component. Lifecycle callbacks are called by the engine only:
//   awake       once, when the component exists on an object active in the hierarchy
//   onEnable    every time it becomes enabled and active in the hierarchy
//   start       once, before its first update (at the next frame's update phase)
//   update / lateUpdate   every frame while enabled and active in the hierarchy
//   onDisable   every time it stops being enabled and active
//   onDestroy   once, when destroyed, if it was awoken
class Component {
public:
    virtual ~Component() = default;
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    GameObject gameObject() const { return GameObject(object_); }
    Transform transform() const { return Transform(object_); }
    ComponentId id() const { return id_; }
    std::string_view typeName() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    // Named delayed calls: the handler `method` of this component's type runs after
    // `delay` game seconds (0 or less: the next frame). They keep running while the object
    // is inactive and stop when the component is destroyed. Calls due in the same frame
    // run in the order they were scheduled.
    void invoke(std::string_view method, float delay);
    void invokeRepeating(std::string_view method, float delay, float rate);
    void cancelInvoke(std::string_view method);
    void cancelInvoke();
    bool isInvoking(std::string_view method) const;

    // Starts `routine` now, owned by this component (see platform/routine.h).
    RoutineHandle startRoutine(Routine routine);
    void stopRoutine(RoutineHandle handle);
    void stopAllRoutines();

    virtual void awake() {}
    virtual void onEnable() {}
    virtual void start() {}
    virtual void update() {}
    virtual void lateUpdate() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}
    virtual void onApplicationFocus(bool /*focused*/) {}
    virtual void onApplicationPause(bool /*paused*/) {}

private:
    friend struct ComponentAccess;
    friend int scene_detail::typeIndexOf(const Component* c);
    ObjectId object_;
    ComponentId id_;
    bool enabled_ = true;
    mutable int typeIndex_ = -1;  // scene_detail::typeIndexOf, once known
};

// Engine-side look-ups the templates below need.
namespace scene_detail {
std::vector<Component*> componentsInChildren(ObjectId root, bool includeInactive);
Component* componentInParent(ObjectId object, bool (*matches)(Component*));
Component* addComponentOfType(ObjectId object, const std::type_info& type);
Component* resolve(ComponentId id);

// A small number for c's concrete type, the same on every thread; kept in the component.
int newTypeIndex(const std::type_info& type);
inline int typeIndexOf(const Component* c) {
    if (c->typeIndex_ < 0) c->typeIndex_ = newTypeIndex(typeid(*c));
    return c->typeIndex_;
}

// `c` as a T, or null. Remembered per concrete type: a failing dynamic_cast walks the whole
// hierarchy comparing type names, and look-ups ask it of every component, every frame.
template <class T> T* as(Component* c) {
    thread_local std::vector<signed char> isT;  // by type index; -1: not asked yet
    if (!c) return nullptr;
    const std::size_t index = static_cast<std::size_t>(typeIndexOf(c));
    if (index >= isT.size()) isT.resize(index + 1, -1);
    signed char& known = isT[index];
    if (known < 0) known = dynamic_cast<T*>(c) != nullptr;
    return known ? static_cast<T*>(c) : nullptr;
}
template <class T> const T* as(const Component* c) { return as<T>(const_cast<Component*>(c)); }
}  // namespace scene_detail

template <class T> T* GameObject::getComponent() const {
    for (Component* c : components())
        if (auto* t = scene_detail::as<T>(c)) return t;
    return nullptr;
}

template <class T> std::vector<T*> GameObject::getComponents() const {
    std::vector<T*> out;
    for (Component* c : components())
        if (auto* t = scene_detail::as<T>(c)) out.push_back(t);
    return out;
}

template <class T> T* GameObject::getComponentInChildren(bool includeInactive) const {
    for (Component* c : scene_detail::componentsInChildren(id_, includeInactive))
        if (auto* t = scene_detail::as<T>(c)) return t;
    return nullptr;
}

template <class T> std::vector<T*> GameObject::getComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    for (Component* c : scene_detail::componentsInChildren(id_, includeInactive))
        if (auto* t = scene_detail::as<T>(c)) out.push_back(t);
    return out;
}

template <class T> T* GameObject::getComponentInParent() const {
    return static_cast<T*>(scene_detail::componentInParent(
        id_, [](Component* c) { return scene_detail::as<T>(c) != nullptr; }));
}

template <class T> T* GameObject::addComponent() {
    return static_cast<T*>(scene_detail::addComponentOfType(id_, typeid(T)));
}

// Every component of type T (derived included) in the loaded scenes, in scene order.
// findComponents' `matches` looks at the type only: its answers are remembered.
std::vector<Component*> findComponents(bool (*matches)(Component*), bool includeInactive);
template <class T> std::vector<T*> findObjectsOfType(bool includeInactive = false) {
    std::vector<T*> out;
    for (Component* c : findComponents([](Component* c) { return scene_detail::as<T>(c) != nullptr; },
                                       includeInactive))
        out.push_back(static_cast<T*>(c));
    return out;
}

}  // namespace lq
