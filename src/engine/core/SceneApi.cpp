// The platform's scene handles, forwarded to the current world and scheduler.
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <typeindex>
#include <unordered_map>

#include "engine/Engine.h"
#include "engine/core/Registry.h"
#include "engine/core/Scheduler.h"
#include "engine/core/World.h"
#include "platform/log.h"
#include "platform/scene.h"

namespace lq {

using engine::ObjectData;
using engine::Space;
using engine::world;

namespace {

// Turns object, transform and component handles into calls on the current world and scheduler. A
// handle carries an id that is looked up again on each call, here through data(), which gives null
// when there is no world or the object is gone; getters such as name() then return an empty value
// and setters such as setTag() do nothing. Functions that create or search, such as create() and
// find(), use world() unchecked and so need a running one. Delayed calls and routines go to the
// current engine's scheduler under the component's id.
ObjectData* data(ObjectId id) { return engine::hasWorld() ? world().object(id) : nullptr; }

// New objects join the loaded scene; they survive loads only once marked.
constexpr Space kNewObjects = Space::Scene;

}  // namespace

// ---------------------------------------------------------------- GameObject

GameObject GameObject::create(std::string_view name) { return GameObject(world().createObject(name, kNewObjects)); }

// The copy is built in Template space, gets its "(Clone)" name there, and only then is attached
// under the parent in the scene, so it is already renamed when it joins. An empty parent makes it
// a root.
GameObject GameObject::instantiate(GameObject original, Transform parent, bool worldPositionStays) {
    const ObjectId copy = world().copyTree(original.id(), Space::Template);
    // A generation of 0 marks an id that refers to no object, which is what copyTree() gives back
    // when there was nothing to copy.
    if (!copy.generation) {
        log::error("instantiate: the original object is gone");
        return {};
    }
    world().object(copy)->name += "(Clone)";
    world().attach(copy, parent.gameObject().id(), kNewObjects, worldPositionStays);
    return GameObject(copy);
}

GameObject GameObject::instantiate(GameObject original) { return instantiate(original, Transform{}, false); }

// Without a world the call does nothing, so code that runs after the engine is gone may still call
// it.
void GameObject::destroy(GameObject object) {
    if (engine::hasWorld()) world().destroyObject(object.id());
}

void GameObject::destroy(Component* component) {
    if (component && engine::hasWorld()) world().destroyComponent(component->id());
}

// Moves the whole tree, not just the given object: the loop climbs until a parent no longer
// resolves. For A > B > C, marking C moves A, and B and C with it.
void GameObject::dontDestroyOnLoad(GameObject object) {
    ObjectId root = object.id();
    while (const ObjectData* o = data(root)) {
        if (!data(o->parent)) break;
        root = o->parent;
    }
    world().moveToSpace(root, Space::Persistent);
}

GameObject GameObject::find(std::string_view name) { return GameObject(world().find(name)); }

GameObject::operator bool() const { return data(id_) != nullptr; }

// The view points into the object's own string, so it must not be kept across a rename or the
// object's destruction. tag() works the same way.
std::string_view GameObject::name() const {
    const ObjectData* o = data(id_);
    return o ? std::string_view(o->name) : std::string_view();
}

void GameObject::setName(std::string_view name) {
    if (ObjectData* o = data(id_)) o->name = name;
}

std::string_view GameObject::tag() const {
    const ObjectData* o = data(id_);
    return o ? std::string_view(o->tag) : std::string_view();
}

void GameObject::setTag(std::string_view tag) {
    if (ObjectData* o = data(id_)) o->tag = tag;
}

bool GameObject::activeSelf() const {
    const ObjectData* o = data(id_);
    return o && o->activeSelf;
}

bool GameObject::activeInHierarchy() const {
    const ObjectData* o = data(id_);
    return o && o->activeInHierarchy;
}

void GameObject::setActive(bool active) {
    if (data(id_)) world().setActive(id_, active);
}

Transform GameObject::transform() const { return Transform(id_); }

Component* GameObject::addComponent(std::string_view typeName) {
    const TypeInfo* type = world().registry().byName(typeName);
    if (!type) {
        log::error("addComponent: no component type named " + std::string(typeName));
        return nullptr;
    }
    return world().addComponent(id_, *type);
}

int GameObject::sendMessage(std::string_view method, const Arg& arg) const {
    return data(id_) ? world().sendMessage(id_, method, arg) : 0;
}

std::vector<Component*> GameObject::components() const {
    std::vector<Component*> out;
    // An id in the object's list may no longer resolve to a component; those are skipped, so the
    // result holds no null pointers.
    if (const ObjectData* o = data(id_))
        for (ComponentId id : o->components)
            if (Component* c = world().resolve(id)) out.push_back(c);
    return out;
}

namespace scene_detail {

std::vector<Component*> componentsInChildren(ObjectId root, bool includeInactive) {
    return data(root) ? world().componentsInTree(root, includeInactive) : std::vector<Component*>{};
}

// The search begins at the object itself and goes upwards, so the nearest match wins, and within
// one object the first in component order. Active state is not looked at.
Component* componentInParent(ObjectId object, bool (*matches)(Component*)) {
    for (ObjectData* o = data(object); o; o = data(o->parent))
        for (ComponentId id : o->components)
            if (Component* c = world().resolve(id); c && matches(c)) return c;
    return nullptr;
}

Component* addComponentOfType(ObjectId object, const std::type_info& type) {
    const TypeInfo* info = world().registry().byType(type);
    if (!info) {
        // A programmer's error: every component class is registered in one place.
        std::fprintf(stderr, "addComponent: unregistered component type %s\n", type.name());
        std::abort();
    }
    return world().addComponent(object, *info);
}

// Gives null once the world is gone, so a component id kept longer than the engine simply resolves
// to nothing.
Component* resolve(ComponentId id) { return engine::hasWorld() ? world().resolve(id) : nullptr; }

// Numbers types in the order they are first asked for: the first gets 0, the second 1, and a
// repeated type gets its earlier number back. The numbers can therefore differ from run to run and
// must not be saved.
int newTypeIndex(const std::type_info& type) {
    static std::mutex mutex;
    static std::unordered_map<std::type_index, int> indices;
    const std::lock_guard lock(mutex);
    // size() is read before the insertion, so it is the next free number; when the type is already
    // there, try_emplace leaves the entry alone and the new number is dropped.
    return indices.try_emplace(type, static_cast<int>(indices.size())).first->second;
}

}  // namespace scene_detail

std::vector<Component*> findComponents(bool (*matches)(Component*), bool includeInactive) {
    return world().componentsOfType(matches, includeInactive);
}

// ---------------------------------------------------------------- Transform

Transform::operator bool() const { return data(id_) != nullptr; }

Vec3 Transform::position() const {
    if (!data(id_)) return {};
    const Affine2D m = world().worldMatrix(id_);
    // The 2D matrix carries only x and y, so depth comes from worldZ().
    return {m.tx, m.ty, world().worldZ(id_)};
}

void Transform::setPosition(Vec3 p) {
    if (data(id_)) world().setWorldPosition(id_, p);
}

Vec3 Transform::localPosition() const { return data(id_) ? world().localPosition(id_) : Vec3{}; }

void Transform::setLocalPosition(Vec3 p) {
    if (data(id_)) world().setLocalPosition(id_, p);
}

float Transform::rotation() const { return data(id_) ? world().worldRotation(id_) : 0.0f; }

void Transform::setRotation(float degrees) {
    if (data(id_)) world().setWorldRotation(id_, degrees);
}

float Transform::localRotation() const {
    const ObjectData* o = data(id_);
    return o ? o->transform.localRotation : 0.0f;
}

void Transform::setLocalRotation(float degrees) {
    if (ObjectData* o = data(id_)) o->transform.localRotation = degrees;
}

Vec3 Transform::localScale() const {
    const ObjectData* o = data(id_);
    return o ? o->transform.localScale : Vec3{};
}

void Transform::setLocalScale(Vec3 s) {
    if (ObjectData* o = data(id_)) o->transform.localScale = s;
}

Vec3 Transform::lossyScale() const { return data(id_) ? world().lossyScale(id_) : Vec3{}; }

Affine2D Transform::localToWorld() const { return data(id_) ? world().worldMatrix(id_) : Affine2D{}; }

// Only x and y go through the matrix; z is just shifted, without scale or rotation. A local z of 2
// on an object at world z 5 gives 7. When the object is gone the point comes back unchanged.
Vec3 Transform::transformPoint(Vec3 local) const {
    if (!data(id_)) return local;
    const Vec2 p = world().worldMatrix(id_).apply({local.x, local.y});
    return {p.x, p.y, local.z + world().worldZ(id_)};
}

// Undoes transformPoint(): the inverse matrix for x and y, and a subtraction for z, so 7 at world
// z 5 gives 2 again.
Vec3 Transform::inverseTransformPoint(Vec3 w) const {
    if (!data(id_)) return w;
    const Vec2 p = world().worldMatrix(id_).inverse().apply({w.x, w.y});
    return {p.x, p.y, w.z - world().worldZ(id_)};
}

Transform Transform::parent() const {
    const ObjectData* o = data(id_);
    return o && data(o->parent) ? Transform(o->parent) : Transform{};
}

void Transform::setParent(Transform parent, bool worldPositionStays) {
    const ObjectData* o = data(id_);
    if (!o) return;
    // A parent that is empty or already destroyed tests false, and the object becomes a root.
    // Passing its present space keeps a persistent object persistent when it is detached.
    if (parent) world().setParent(id_, parent.id_, worldPositionStays);
    else world().attach(id_, {}, o->space, worldPositionStays);
}

int Transform::childCount() const {
    const ObjectData* o = data(id_);
    return o ? static_cast<int>(o->children.size()) : 0;
}

Transform Transform::child(int index) const {
    const ObjectData* o = data(id_);
    if (!o || index < 0 || index >= static_cast<int>(o->children.size())) return {};
    return Transform(o->children[index]);
}

// Follows names separated by slashes, one level of children per part: "a/b" takes the first child
// named "a", then its first child named "b". There is no backtracking, so if only a second "a" has
// a "b", the result is empty. Inactive children are matched too, and an empty path returns this
// transform.
Transform Transform::find(std::string_view path) const {
    Transform at = *this;
    while (!path.empty() && at) {
        const size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        Transform next;
        for (int i = 0; i < at.childCount() && !next; ++i)
            if (at.child(i).gameObject().name() == part) next = at.child(i);
        at = next;
        // With no slash left the path becomes empty and ends the loop; a part that was not found
        // ends it through the empty `at`.
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return at;
}

int Transform::siblingIndex() const { return data(id_) ? world().siblingIndex(id_) : 0; }

void Transform::setSiblingIndex(int index) {
    if (data(id_)) world().setSiblingIndex(id_, index);
}

// 1 << 30 lies far beyond any real sibling count and stands for the end, so this relies on the
// world accepting an index past the last one.
void Transform::setAsLastSibling() { setSiblingIndex(1 << 30); }
void Transform::setAsFirstSibling() { setSiblingIndex(0); }

// The walk starts at this transform, so a live transform counts as a child of itself. An empty one
// gives false.
bool Transform::isChildOf(Transform ancestor) const {
    for (Transform t = *this; t; t = t.parent())
        if (t == ancestor) return true;
    return false;
}

bool Transform::isRect() const {
    const ObjectData* o = data(id_);
    return o && o->transform.isRect;
}

// Defines one getter and setter pair per rect property. Writing any of them turns the object into
// a rect transform, while reading leaves isRect as it was.
#define LQ_RECT_PROPERTY(getter, setter, member)        \
    Vec2 Transform::getter() const {                    \
        const ObjectData* o = data(id_);                \
        return o ? o->transform.member : Vec2{};        \
    }                                                   \
    void Transform::setter(Vec2 v) {                    \
        if (ObjectData* o = data(id_)) {                \
            o->transform.isRect = true;                 \
            o->transform.member = v;                    \
        }                                               \
    }
LQ_RECT_PROPERTY(anchorMin, setAnchorMin, anchorMin)
LQ_RECT_PROPERTY(anchorMax, setAnchorMax, anchorMax)
LQ_RECT_PROPERTY(pivot, setPivot, pivot)
LQ_RECT_PROPERTY(sizeDelta, setSizeDelta, sizeDelta)
LQ_RECT_PROPERTY(anchoredPosition, setAnchoredPosition, anchoredPosition)
#undef LQ_RECT_PROPERTY

Transform::Rect Transform::rect() const { return data(id_) ? world().rect(id_) : Rect{}; }

// ---------------------------------------------------------------- Component

std::string_view Component::typeName() const {
    if (!engine::hasWorld()) return "Component";
    const TypeInfo* t = world().registry().typeOf(*this);
    return t ? std::string_view(t->name) : std::string_view("Component");
}

void Component::setEnabled(bool enabled) {
    // A component the world does not know, such as one not yet added, only has its flag stored; a
    // known one must go through the world.
    if (engine::hasWorld() && world().component(id_)) world().setEnabled(id_, enabled);
    else enabled_ = enabled;
}

bool Component::isActiveAndEnabled() const {
    const engine::ComponentData* d = engine::hasWorld() ? world().component(id_) : nullptr;
    // Reads the state the world keeps instead of combining flags here, so a component outside the
    // world is never active, whatever its enabled_ says.
    return d && d->live;
}

void Component::invoke(std::string_view method, float delay) {
    // The -1 in place of a repeat interval asks for a single call.
    engine::current().scheduler().invoke(id_, method, delay, -1);
}

void Component::invokeRepeating(std::string_view method, float delay, float rate) {
    // A negative rate is raised to 0 so that it cannot be taken for the -1 that invoke() passes
    // for a single call.
    engine::current().scheduler().invoke(id_, method, delay, std::max(0.0f, rate));
}

void Component::cancelInvoke(std::string_view method) {
    // The scheduler takes an empty name to mean every pending call of the component, as the
    // overload without arguments uses it. The check keeps an empty method name from cancelling
    // them all.
    if (!method.empty()) engine::current().scheduler().cancel(id_, method);
}

void Component::cancelInvoke() { engine::current().scheduler().cancel(id_, {}); }

bool Component::isInvoking(std::string_view method) const {
    return engine::current().scheduler().isPending(id_, method);
}

// The routine is tied to this component's id. When the world reports the component stopped, the
// engine ends its routines, whereas delayed calls from invoke() are dropped only if it was
// destroyed.
RoutineHandle Component::startRoutine(Routine routine) {
    return engine::current().scheduler().start(id_, std::move(routine));
}

void Component::stopRoutine(RoutineHandle handle) { engine::current().scheduler().stop(handle); }

void Component::stopAllRoutines() { engine::current().scheduler().stopAll(id_); }

}  // namespace lq
