/*
 * Holds the object tree and its components in slot arrays, and drives component callbacks from
 * creation to destruction. Handles pair a slot index with a generation, so a handle to something
 * freed resolves to null instead of to the slot's next user. Activity flows down the tree through
 * refreshActive, which wakes, enables or disables components; runStarts then gives each live one
 * its start before updates reach it. Destruction is only queued, and flushDestroyed does the
 * freeing. Since callbacks can change the tree, code here looks handles up again after running
 * one.
 */
#include "engine/core/World.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <unordered_map>

#include "engine/core/Registry.h"
#include "platform/log.h"

namespace lq {

// The engine's way into the private identity of a component.
struct ComponentAccess {
    static void bind(Component& c, ObjectId object, ComponentId id) {
        c.object_ = object;
        c.id_ = id;
    }
    // Writes the flag alone and runs no callback; World::setEnabled adds the callbacks, while
    // copyTree wants the bare write.
    static void setEnabledFlag(Component& c, bool enabled) { c.enabled_ = enabled; }
};

}  // namespace lq

namespace lq::engine {

namespace {
World* gWorld = nullptr;

// Generations a new slot starts from. Each world starts above every generation an earlier
// world handed out, so a handle kept in a static from an earlier world (tests run the
// program several times in one process) never names an object of the current one.
uint32_t gFirstGeneration = 1;

// A free slot's index (its generation already moved on when it was freed), or a new one.
template <class Slot> uint32_t takeSlot(std::vector<Slot>& slots, std::vector<uint32_t>& free, uint32_t first) {
    // A new slot may reallocate the vector, so callers take their reference to the slot only after
    // this returns. Freed slots are reused last in, first out.
    if (free.empty()) {
        slots.emplace_back().generation = first;
        return static_cast<uint32_t>(slots.size() - 1);
    }
    const uint32_t index = free.back();
    free.pop_back();
    return index;
}

// Removes the first match and keeps the order of the rest, which sibling order depends on. A
// missing value is no error.
template <class T> void eraseValue(std::vector<T>& v, const T& value) {
    auto it = std::find(v.begin(), v.end(), value);
    if (it != v.end()) v.erase(it);
}
}  // namespace

// Needs a current world; code that may run without one asks hasWorld first.
World& world() {
    assert(gWorld && "no engine is running");
    return *gWorld;
}
void setCurrentWorld(World* w) { gWorld = w; }
bool hasWorld() { return gWorld != nullptr; }

World::World(const Registry& registry) : registry_(registry), firstGeneration_(gFirstGeneration) {}

World::~World() {
    // Tear down without callbacks: the program is ending.
    onComponentStopped = nullptr;
    // A slot at generation 5 may have handed out 5, so the next world starts at 6 or above.
    for (const auto& slot : objects_) gFirstGeneration = std::max(gFirstGeneration, slot.generation + 1);
    for (const auto& slot : components_) gFirstGeneration = std::max(gFirstGeneration, slot.generation + 1);
    // Component destructors run here, while the world's own containers still exist.
    for (auto& slot : components_) slot.data.component.reset();
}

// ---------------------------------------------------------------- slots

ObjectData* World::object(ObjectId id) {
    // Slots start at generation 1 or above, so an empty handle, whose generation is 0, never
    // matches. The data is allocated apart from its slot, so the pointer survives growth of
    // objects_ and lasts until freeObject.
    if (id.index >= objects_.size()) return nullptr;
    ObjectSlot& s = objects_[id.index];
    return s.generation == id.generation ? s.data.get() : nullptr;
}

const ObjectData* World::object(ObjectId id) const { return const_cast<World*>(this)->object(id); }

// The result points into components_ itself, so adding a component can invalidate it. Look the id
// up again after any callback; the Component it owns does not move.
ComponentData* World::component(ComponentId id) {
    if (id.index >= components_.size()) return nullptr;
    ComponentSlot& s = components_[id.index];
    return s.generation == id.generation && s.data.component ? &s.data : nullptr;
}

Component* World::resolve(ComponentId id) const {
    auto* d = const_cast<World*>(this)->component(id);
    return d ? d->component.get() : nullptr;
}

// ---------------------------------------------------------------- hierarchy

ObjectId World::createObject(std::string_view name, Space space) {
    const uint32_t index = takeSlot(objects_, freeObjects_, firstGeneration_);
    ObjectSlot& slot = objects_[index];
    slot.data = std::make_unique<ObjectData>();
    slot.data->name = name;
    slot.data->space = space;
    slot.data->activeInHierarchy = space != Space::Template;
    ObjectId id{index, slot.generation};
    roots_[static_cast<int>(space)].push_back(id);
    treeChanged();
    return id;
}

// Picks the list from the object's current parent and space. To unlink an object, call this before
// changing either field; to link it, call it after.
std::vector<ObjectId>& World::siblingsOf(const ObjectData& o) {
    if (ObjectData* p = object(o.parent)) return p->children;
    return roots_[static_cast<int>(o.space)];
}

// An empty or stale parent handle makes the child a root in its present space. The cycle check
// starts at the parent itself, so an object cannot become its own parent either. Activity is
// refreshed last, when links and spaces are settled and callbacks see the finished tree.
void World::setParent(ObjectId childId, ObjectId parentId, bool worldPositionStays) {
    ObjectData* child = object(childId);
    if (!child) return;
    ObjectData* parent = object(parentId);
    if (parent) {
        // Refuse cycles: the new parent may not sit inside the child.
        for (ObjectId a = parentId; object(a); a = object(a)->parent)
            if (a == childId) {
                log::error("setParent: " + child->name + " cannot become a child of its own descendant");
                return;
            }
    }
    // World values depend on the old chain of parents, so they are read before the child is
    // unlinked.
    const Vec3 pos{worldMatrix(childId).tx, worldMatrix(childId).ty, worldZ(childId)};
    const float rot = worldRotation(childId);
    const Vec3 scale = lossyScale(childId);

    treeChanged();
    eraseValue(siblingsOf(*child), childId);
    child->parent = parent ? parentId : ObjectId{};
    const Space space = parent ? parent->space : (child->space == Space::Template ? Space::Template : child->space);
    siblingsOf(*child).push_back(childId);
    // Descendants carry their own copy of the space, so the whole subtree must change with its
    // top.
    if (space != child->space) forEachInTree(childId, [&](ObjectId id) { object(id)->space = space; });

    if (worldPositionStays) {
        const Vec3 ps = parent ? lossyScale(parentId) : Vec3{1, 1, 1};
        auto safeDiv = [](float a, float b) { return b == 0 ? a : a / b; };
        // A world scale of 6 under a parent scale of 2 gives a local scale of 3. Under a parent
        // scale of 0 the world scale is kept as it is, which avoids dividing by zero.
        child->transform.localScale = {safeDiv(scale.x, ps.x), safeDiv(scale.y, ps.y), safeDiv(scale.z, ps.z)};
        setWorldRotation(childId, rot);
        setWorldPosition(childId, pos);
    }
    const bool parentActive = parent ? parent->activeInHierarchy : space != Space::Template;
    refreshActive(childId, parentActive);
}

int World::siblingIndex(ObjectId id) const {
    const ObjectData* o = object(id);
    if (!o) return 0;
    const auto& sib = const_cast<World*>(this)->siblingsOf(*o);
    return static_cast<int>(std::find(sib.begin(), sib.end(), id) - sib.begin());
}

// The index counts positions with the object already taken out. Moving A to 2 in A, B, C, D first
// leaves B, C, D, then gives B, C, A, D. After removal an index past the end means last, and a
// negative one means first.
void World::setSiblingIndex(ObjectId id, int index) {
    ObjectData* o = object(id);
    if (!o) return;
    treeChanged();
    auto& sib = siblingsOf(*o);
    eraseValue(sib, id);
    index = std::clamp(index, 0, static_cast<int>(sib.size()));
    sib.insert(sib.begin() + index, id);
}

// Works on roots only, since a child's space follows its parent's. The root leaves its old list
// before the subtree's space is rewritten, because that field names the list.
void World::moveToSpace(ObjectId rootId, Space space) {
    ObjectData* root = object(rootId);
    if (!root || root->parent.generation != 0 || root->space == space) return;
    treeChanged();
    eraseValue(roots_[static_cast<int>(root->space)], rootId);
    forEachInTree(rootId, [&](ObjectId id) { object(id)->space = space; });
    roots_[static_cast<int>(space)].push_back(rootId);
}

// ---------------------------------------------------------------- transforms

Transform::Rect World::parentRect(const ObjectData& o) const {
    const ObjectData* p = object(o.parent);
    if (!p || !p->transform.isRect) return {};
    return rect(o.parent);
}

// Size is the parent's size times the anchor span, plus sizeDelta. With a parent 200 wide, anchors
// at 0.25 and 0.75 and a sizeDelta of 10, the width is 110; a pivot of 0.5 then puts the left edge
// at -55. The result is relative to the object's own pivot, and the parent's rect is worked out
// recursively.
Transform::Rect World::rect(ObjectId id) const {
    const ObjectData* o = object(id);
    if (!o || !o->transform.isRect) return {};
    const TransformData& t = o->transform;
    const Transform::Rect pr = parentRect(*o);
    const float w = pr.width * (t.anchorMax.x - t.anchorMin.x) + t.sizeDelta.x;
    const float h = pr.height * (t.anchorMax.y - t.anchorMin.y) + t.sizeDelta.y;
    return {-t.pivot.x * w, -t.pivot.y * h, w, h};
}

// For a rect the position is derived, not stored: the pivot picks a point between the anchors, and
// anchoredPosition is added. With a parent rect from -100, 200 wide, anchors 0.25 and 0.75, pivot
// 0.5 and an anchored x of 15, the result is -100 + 100 + 15 = 15. Only z comes from the stored
// localPosition.
Vec3 World::localPosition(ObjectId id) const {
    const ObjectData* o = object(id);
    if (!o) return {};
    const TransformData& t = o->transform;
    if (!t.isRect) return t.localPosition;
    const Transform::Rect pr = parentRect(*o);
    const float ax = t.anchorMin.x + (t.anchorMax.x - t.anchorMin.x) * t.pivot.x;
    const float ay = t.anchorMin.y + (t.anchorMax.y - t.anchorMin.y) * t.pivot.y;
    return {pr.x + pr.width * ax + t.anchoredPosition.x, pr.y + pr.height * ay + t.anchoredPosition.y,
            t.localPosition.z};
}

void World::setLocalPosition(ObjectId id, Vec3 p) {
    ObjectData* o = object(id);
    if (!o) return;
    TransformData& t = o->transform;
    // The derived position moves one for one with anchoredPosition, so adding the difference lands
    // on the target: asking for 20 when it is now 15 adds 5.
    if (t.isRect) {
        const Vec3 now = localPosition(id);
        t.anchoredPosition.x += p.x - now.x;
        t.anchoredPosition.y += p.y - now.y;
    }
    t.localPosition = p;
}

// Covers x and y only; depth is kept out of the matrix and summed by worldZ.
Affine2D World::localMatrix(ObjectId id) const {
    const ObjectData* o = object(id);
    if (!o) return {};
    const Vec3 at = localPosition(id);
    return Affine2D::trs({at.x, at.y}, o->transform.localRotation, {o->transform.localScale.x, o->transform.localScale.y});
}

Affine2D World::worldMatrix(ObjectId id) const {
    const ObjectData* o = object(id);
    if (!o) return {};
    const Affine2D local = localMatrix(id);
    // The local matrix applies first, then the parent's, so the order of the product matters.
    return object(o->parent) ? worldMatrix(o->parent) * local : local;
}

float World::worldZ(ObjectId id) const {
    const ObjectData* o = object(id);
    if (!o) return 0;
    return o->transform.localPosition.z + (object(o->parent) ? worldZ(o->parent) : 0.0f);
}

// Angles are summed up the chain and not wrapped: 270 under a parent at 180 gives 450.
float World::worldRotation(ObjectId id) const {
    const ObjectData* o = object(id);
    if (!o) return 0;
    return o->transform.localRotation + (object(o->parent) ? worldRotation(o->parent) : 0.0f);
}

// Multiplies scales axis by axis up the chain and ignores rotation, so it can differ from the true
// shape under rotated, unevenly scaled parents.
Vec3 World::lossyScale(ObjectId id) const {
    const ObjectData* o = object(id);
    if (!o) return {1, 1, 1};
    const Vec3 s = o->transform.localScale;
    const Vec3 p = object(o->parent) ? lossyScale(o->parent) : Vec3{1, 1, 1};
    return {s.x * p.x, s.y * p.y, s.z * p.z};
}

void World::setWorldPosition(ObjectId id, Vec3 p) {
    ObjectData* o = object(id);
    if (!o) return;
    Vec2 local{p.x, p.y};
    float z = p.z;
    if (object(o->parent)) {
        // Takes the point into the parent's space, since the stored position is relative to the
        // parent. Depth has no part in the matrix and is subtracted separately.
        local = worldMatrix(o->parent).inverse().apply(local);
        z -= worldZ(o->parent);
    }
    setLocalPosition(id, {local.x, local.y, z});
}

void World::setWorldRotation(ObjectId id, float degrees) {
    ObjectData* o = object(id);
    if (!o) return;
    o->transform.localRotation = degrees - (object(o->parent) ? worldRotation(o->parent) : 0.0f);
}

// ---------------------------------------------------------------- activation and lifecycle

void World::guarded(Component& c, const char* what, void (Component::*fn)()) {
    try {
        (c.*fn)();
    } catch (const std::exception& e) {
        log::error(std::string(c.typeName()) + "." + what + " threw: " + e.what());
    }
}

void World::enableComponent(ComponentId id) {
    ComponentData* d = component(id);
    if (!d || d->live) return;
    // The flag is set before the callback, so a nested call returns early and onEnable and
    // onDisable stay paired.
    d->live = true;
    guarded(*d->component, "onEnable", &Component::onEnable);
}

void World::disableComponent(ComponentId id) {
    ComponentData* d = component(id);
    if (!d || !d->live) return;
    d->live = false;
    guarded(*d->component, "onDisable", &Component::onDisable);
}

void World::queueStart(ComponentId id) {
    ComponentData* d = component(id);
    if (!d || !d->awoken) return;
    if (!d->started) pendingStarts_.push_back(id);
}

// An object is active when its parent is, its own flag is set and it is not in the Template space.
// If the result is unchanged the walk stops, as the descendants' state then has no reason to
// change.
void World::refreshActive(ObjectId id, bool parentActive) {
    ObjectData* o = object(id);
    if (!o) return;
    const bool now = parentActive && o->activeSelf && o->space != Space::Template;
    if (now == o->activeInHierarchy) return;
    o->activeInHierarchy = now;
    treeChanged();
    // A copy, because callbacks may add or remove components on this object.
    const std::vector<ComponentId> comps = o->components;
    for (ComponentId cid : comps) {
        if (now) {
            ComponentData* d = component(cid);
            if (!d) continue;
            if (!d->awoken) {
                d->awoken = true;
                // Queued before awake runs, so components that awake adds to active objects start
                // after this one.
                queueStart(cid);
                guarded(*d->component, "awake", &Component::awake);
            }
            d = component(cid);
            o = object(id);
            // Awake may have deactivated the object or disabled the component, so both are checked
            // afresh before enabling.
            if (d && o && o->activeInHierarchy && d->component->enabled()) enableComponent(cid);
        } else {
            disableComponent(cid);
            // Reported for disabled components too, since the object as a whole has stopped. The
            // second argument is false here and true when the component is being destroyed.
            if (onComponentStopped && component(cid)) onComponentStopped(cid, false);
        }
    }
    o = object(id);
    if (!o) return;
    const std::vector<ObjectId> kids = o->children;
    for (ObjectId kid : kids) {
        o = object(id);
        if (!o) return;
        // Passes the object's present state rather than the one computed above, because a callback
        // in an earlier child may have changed it.
        refreshActive(kid, o->activeInHierarchy);
    }
}

// Under an inactive parent only activeSelf changes; it takes effect when the parent becomes
// active.
void World::setActive(ObjectId id, bool active) {
    ObjectData* o = object(id);
    if (!o || o->activeSelf == active) return;
    o->activeSelf = active;
    const ObjectData* p = object(o->parent);
    refreshActive(id, p ? p->activeInHierarchy : o->space != Space::Template);
}

void World::setEnabled(ComponentId id, bool enabled) {
    ComponentData* d = component(id);
    if (!d || d->component->enabled() == enabled) return;
    // Stored even while the object is inactive, as refreshActive reads it on activation.
    ComponentAccess::setEnabledFlag(*d->component, enabled);
    const ObjectData* o = object(components_[id.index].owner);
    if (!o || !o->activeInHierarchy) return;
    if (enabled) {
        if (!d->awoken) {
            d->awoken = true;
            queueStart(id);
            guarded(*d->component, "awake", &Component::awake);
        }
        if (component(id) && component(id)->component->enabled()) enableComponent(id);
    } else {
        // Unlike deactivating the object, disabling a component does not report to
        // onComponentStopped.
        disableComponent(id);
    }
}

void World::runStarts() {
    std::vector<ComponentId> due;
    // Taking the whole queue first means that starts queued by a start callback, and those put
    // back below, wait for the next call.
    due.swap(pendingStarts_);
    for (ComponentId id : due) {
        ComponentData* d = component(id);
        const ObjectData* o = object(components_[id.index].owner);
        if (!d || d->started || d->destroyQueued || !o || o->destroyQueued) continue;
        if (!d->live) {
            pendingStarts_.push_back(id);  // starts on the first frame it is live
            continue;
        }
        d->started = true;
        guarded(*d->component, "start", &Component::start);
    }
}

void World::runUpdates() {
    // The count is fixed up front, so components added during the pass wait for the next one.
    // Indexing survives growth of the list, but flushDestroyed shrinks it and must not run inside
    // this loop.
    const size_t n = updateOrder_.size();
    for (size_t i = 0; i < n; ++i) {
        ComponentData* d = component(updateOrder_[i]);
        if (d && d->live && d->started) guarded(*d->component, "update", &Component::update);
    }
}

void World::runLateUpdates() {
    const size_t n = updateOrder_.size();
    for (size_t i = 0; i < n; ++i) {
        ComponentData* d = component(updateOrder_[i]);
        if (d && d->live && d->started) guarded(*d->component, "lateUpdate", &Component::lateUpdate);
    }
}

// Walks a copy of the list, so handlers may change the tree. Disabled components on active objects
// are called as well.
void World::broadcast(const char* what, const std::function<void(Component&)>& call) {
    for (Component* c : allComponents(false)) {
        try {
            call(*c);
        } catch (const std::exception& e) {
            log::error(std::string(c->typeName()) + "." + what + " threw: " + e.what());
        }
    }
}

void World::broadcastFocus(bool focused) {
    broadcast("onApplicationFocus", [focused](Component& c) { c.onApplicationFocus(focused); });
}

void World::broadcastPause(bool paused) {
    broadcast("onApplicationPause", [paused](Component& c) { c.onApplicationPause(paused); });
}

// ---------------------------------------------------------------- components

Component* World::addComponent(ObjectId objectId, const TypeInfo& type) {
    ObjectData* o = object(objectId);
    if (!o) return nullptr;
    const uint32_t index = takeSlot(components_, freeComponents_, firstGeneration_);
    ComponentSlot& slot = components_[index];
    slot.owner = objectId;
    slot.data = ComponentData{};
    slot.data.component = type.create();
    slot.data.type = &type;
    const ComponentId id{index, slot.generation};
    ComponentAccess::bind(*slot.data.component, objectId, id);
    o->components.push_back(id);
    updateOrder_.push_back(id);
    treeChanged();
    if (o->activeInHierarchy) {
        ComponentData* d = component(id);
        d->awoken = true;
        queueStart(id);
        guarded(*d->component, "awake", &Component::awake);
        d = component(id);
        o = object(objectId);
        if (d && o && o->activeInHierarchy && d->component->enabled()) enableComponent(id);
    }
    return resolve(id);
}

// Returns how many handlers ran. The object must be active, but a disabled component still
// receives the message.
int World::sendMessage(ObjectId id, std::string_view method, const Arg& arg) {
    const ObjectData* o = object(id);
    if (!o || !o->activeInHierarchy) return 0;
    int ran = 0;
    // Indexed walk: a handler may add components; those do not receive this message.
    const size_t n = o->components.size();
    for (size_t i = 0; i < n; ++i) {
        o = object(id);
        if (!o || i >= o->components.size()) break;
        ComponentData* d = component(o->components[i]);
        if (!d) continue;
        const HandlerInfo* h = d->type->findHandler(method);
        if (h && callHandler(*d->component, *h, arg)) ++ran;
    }
    return ran;
}

// ---------------------------------------------------------------- destroy

void World::destroyObject(ObjectId id) {
    ObjectData* o = object(id);
    if (!o || o->destroyQueued) return;
    o->destroyQueued = true;
    destroyQueue_.push_back(id);
}

void World::destroyComponent(ComponentId id) {
    ComponentData* d = component(id);
    if (!d || d->destroyQueued) return;
    d->destroyQueued = true;
    componentDestroyQueue_.push_back(id);
}

void World::flushDestroyed() {
    // onDestroy handlers may queue more; loop until quiet.
    while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
        std::vector<ObjectId> objects;
        objects.swap(destroyQueue_);
        std::vector<ComponentId> comps;
        comps.swap(componentDestroyQueue_);
        // Objects go first; a queued component that went with its object no longer resolves and is
        // skipped below.
        for (ObjectId id : objects) destroyNow(id);
        for (ComponentId id : comps) {
            ComponentData* d = component(id);
            if (!d) continue;
            disableComponent(id);
            d = component(id);
            if (d && d->awoken) guarded(*d->component, "onDestroy", &Component::onDestroy);
            if (onComponentStopped && component(id)) onComponentStopped(id, true);
            // The id leaves its owner's list before the slot is freed, as freeComponent does not
            // touch that list.
            if (ObjectData* o = object(components_[id.index].owner)) eraseValue(o->components, id);
            freeComponent(id);
        }
    }
    // Done once after all batches, since the freed components' handles no longer resolve.
    std::erase_if(updateOrder_, [this](ComponentId id) { return component(id) == nullptr; });
}

void World::destroyNow(ObjectId id) {
    ObjectData* o = object(id);
    if (!o) return;
    // Disable the tree first (onDisable), as deactivating would.
    refreshActive(id, false);
    std::vector<ObjectId> tree;
    forEachInTree(id, [&](ObjectId x) { tree.push_back(x); });
    // Every onDestroy in the tree runs before anything is freed, parents before children, so a
    // handler can still reach the other objects. Components that were never awoken get no
    // onDestroy.
    for (ObjectId x : tree) {
        ObjectData* xo = object(x);
        if (!xo) continue;
        const std::vector<ComponentId> comps = xo->components;
        for (ComponentId cid : comps) {
            ComponentData* d = component(cid);
            if (d && d->awoken) guarded(*d->component, "onDestroy", &Component::onDestroy);
            if (onComponentStopped && component(cid)) onComponentStopped(cid, true);
        }
    }
    // Must come before the loop that frees the tree, since finding the sibling list needs the
    // object's parent and space.
    if ((o = object(id))) eraseValue(siblingsOf(*o), id);
    for (ObjectId x : tree) freeObject(x);
}

void World::freeComponent(ComponentId id) {
    ComponentSlot& slot = components_[id.index];
    if (slot.generation != id.generation) return;
    slot.data.component.reset();
    slot.data = ComponentData{};
    // Moving the generation on makes old handles stale before the index is offered for reuse. The
    // check above likewise turns a second free of the same id into a no-op.
    ++slot.generation;
    treeChanged();
    freeComponents_.push_back(id.index);
}

void World::freeObject(ObjectId id) {
    ObjectData* o = object(id);
    if (!o) return;
    for (ComponentId cid : o->components) freeComponent(cid);
    ObjectSlot& slot = objects_[id.index];
    slot.data.reset();
    ++slot.generation;
    treeChanged();
    freeObjects_.push_back(id.index);
}

// ---------------------------------------------------------------- copying

namespace {

// Translates handles from the original tree to the copy. A handle it does not know is returned
// unchanged, so references to things outside the tree still point at them.
class MapRemap : public ObjectRemap {
public:
    std::unordered_map<uint64_t, ObjectId> objects;
    std::unordered_map<uint64_t, ComponentId> components;
    // Index in the high half, generation in the low: index 3 and generation 2 give 12884901890, so
    // different handles never share a key.
    static uint64_t key(uint32_t a, uint32_t b) { return (uint64_t(a) << 32) | b; }
    ObjectId map(ObjectId id) const override {
        auto it = objects.find(key(id.index, id.generation));
        return it == objects.end() ? id : it->second;
    }
    ComponentId map(ComponentId id) const override {
        auto it = components.find(key(id.index, id.generation));
        return it == components.end() ? id : it->second;
    }
};

}  // namespace

// Builds the copy in the Template space, where nothing wakes, then fills in fields and attaches it
// last. Awake therefore sees a complete tree with its final field values. A copy made for the
// Template space stays inactive.
ObjectId World::copyTree(ObjectId original, Space space) {
    if (!object(original)) return {};
    MapRemap remap;
    std::vector<std::pair<ComponentId, ComponentId>> pairs;
    std::function<ObjectId(ObjectId, ObjectId)> copy = [&](ObjectId from, ObjectId parent) {
        const ObjectId to = createObject(object(from)->name, Space::Template);
        ObjectData* t = object(to);
        const ObjectData* f = object(from);
        t->tag = f->tag;
        t->activeSelf = f->activeSelf;
        t->activeInHierarchy = false;
        t->transform = f->transform;
        if (parent.generation) {
            // createObject lists every new object as a root, so a child must leave that list
            // before joining its parent.
            eraseValue(roots_[static_cast<int>(Space::Template)], to);
            t->parent = parent;
            object(parent)->children.push_back(to);
        }
        remap.objects[MapRemap::key(from.index, from.generation)] = to;
        for (ComponentId cid : f->components) {
            const ComponentData* d = component(cid);
            if (!d) continue;
            const bool enabled = d->component->enabled();
            Component* made = addComponent(to, *d->type);  // may move the slot `d` points at
            ComponentAccess::setEnabledFlag(*made, enabled);
            remap.components[MapRemap::key(cid.index, cid.generation)] = made->id();
            pairs.emplace_back(cid, made->id());
        }
        const std::vector<ObjectId> kids = object(from)->children;
        for (ObjectId kid : kids) copy(kid, to);
        return to;
    };
    const ObjectId root = copy(original, {});
    // A second pass, because a field may refer to an object or component copied later than its
    // own; by now the remap knows them all.
    for (auto [from, to] : pairs)
        for (const FieldInfo& field : component(from)->type->fields)
            field.copy(*resolve(from), *resolve(to), remap);
    if (space != Space::Template) attach(root, {}, space, false);
    return root;
}

// With a live parent, the parent's space wins and the space argument is unused. Without one the
// tree becomes a root of the given space, which is how a copy leaves the Template space and
// becomes active.
void World::attach(ObjectId rootId, ObjectId parentId, Space space, bool worldPositionStays) {
    ObjectData* root = object(rootId);
    if (!root) return;
    if (object(parentId)) {
        setParent(rootId, parentId, worldPositionStays);
        return;
    }
    const Vec3 pos{worldMatrix(rootId).tx, worldMatrix(rootId).ty, worldZ(rootId)};
    const float rot = worldRotation(rootId);
    const Vec3 scale = lossyScale(rootId);
    treeChanged();
    eraseValue(siblingsOf(*root), rootId);
    root->parent = {};
    forEachInTree(rootId, [&](ObjectId id) { object(id)->space = space; });
    roots_[static_cast<int>(space)].push_back(rootId);
    if (worldPositionStays) {
        // A root has no parent to divide out, so its world values are its local ones.
        root->transform.localScale = scale;
        root->transform.localRotation = rot;
        setLocalPosition(rootId, pos);
    }
    refreshActive(rootId, space != Space::Template);
}

// ---------------------------------------------------------------- queries

void World::forEachInTree(ObjectId root, const std::function<void(ObjectId)>& visit) const {
    const ObjectData* o = object(root);
    if (!o) return;
    visit(root);
    const std::vector<ObjectId> kids = o->children;
    for (ObjectId kid : kids) forEachInTree(kid, visit);
}

// Searches the Scene space before Persistent and skips inactive objects. The tree walk cannot stop
// early, so the generation test keeps the first match; an empty handle means none was found.
ObjectId World::find(std::string_view name) const {
    ObjectId found;
    for (Space space : {Space::Scene, Space::Persistent}) {
        for (ObjectId root : roots(space)) {
            forEachInTree(root, [&](ObjectId id) {
                const ObjectData* o = object(id);
                if (!found.generation && o->activeInHierarchy && o->name == name) found = id;
            });
            if (found.generation) return found;
        }
    }
    return found;
}

void World::collectComponents(ObjectId id, bool includeInactive, std::vector<Component*>& out) const {
    const ObjectData* o = object(id);
    // Stopping at an inactive object skips its whole subtree, whose objects are inactive too.
    if (!o || (!includeInactive && !o->activeInHierarchy)) return;
    for (ComponentId cid : o->components)
        if (Component* c = resolve(cid)) out.push_back(c);
    for (ObjectId kid : o->children) collectComponents(kid, includeInactive, out);
}

std::vector<Component*> World::componentsInTree(ObjectId root, bool includeInactive) const {
    std::vector<Component*> out;
    collectComponents(root, includeInactive, out);
    return out;
}

const World::Remembered& World::remembered(Remembered& slot, bool (*isOfType)(Component*),
                                           bool includeInactive) const {
    // The list is reused while treeRevision_ stays the same. A list for one type is filtered from
    // the list of all components with the same includeInactive, so several types share a single
    // walk of the tree.
    if (slot.revision == treeRevision_) return slot;
    slot.components.clear();
    if (isOfType) {
        for (Component* c : remembered(all_[includeInactive], nullptr, includeInactive).components)
            if (isOfType(c)) slot.components.push_back(c);
    } else {
        for (Space space : {Space::Scene, Space::Persistent})
            for (ObjectId root : roots(space)) collectComponents(root, includeInactive, slot.components);
    }
    slot.revision = treeRevision_;
    return slot;
}

// Returns a copy, so a caller can go on iterating while callbacks cause the remembered list to be
// rebuilt.
std::vector<Component*> World::allComponents(bool includeInactive) const {
    return remembered(all_[includeInactive], nullptr, includeInactive).components;
}

std::vector<Component*> World::componentsOfType(bool (*isOfType)(Component*), bool includeInactive) const {
    // Lists are keyed by the function's address and kept between calls, so the test must depend
    // only on the component's type, not on state that changes.
    return remembered(ofType_[includeInactive][isOfType], isOfType, includeInactive).components;
}

}  // namespace lq::engine
