/*
 * Animates properties of game objects over time. The Tween functions describe a tween and pass it
 * through startOn to one TweenStore, which the engine advances in its Animation phase. A tween
 * waits out its delay, reads its start value, then writes an eased value at each advance until its
 * loops are done or its target is gone. Callers hold handles of slot index and generation, so a
 * handle to a finished tween finds nothing, even after the slot is reused. installTweens has to
 * run before tweens can start.
 */
#include "engine/tween/Tweens.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/Engine.h"
#include "platform/log.h"
#include "platform/time.h"

namespace lq::engine {

namespace {

enum class Property : uint8_t { Position, LocalPosition, AnchoredPosition, Scale, Rotation, Alpha };
// Bit i stands for axis i, as write and begin test it with 1 << i. Rotation and alpha are single
// numbers and travel in x.
enum Axes : uint8_t { kX = 1, kY = 2, kXY = 3, kXYZ = 7 };

// `target` is what the caller asked for; `from` and `to` are worked out by begin and mean nothing
// before `begun` is set.
struct TweenData {
    ObjectId object;
    ComponentId component;  // the Fadeable of a fade
    Property property = Property::Position;
    uint8_t axes = kXYZ;
    Vec3 target, from, to;
    float seconds = 0;
    TweenSettings settings;
    float delayLeft = 0;
    bool begun = false;
    double elapsed = 0;
};

// Orphaned means the target is gone: the tween ends without calling onComplete.
enum class Outcome { Running, Completed, Orphaned };

float& axis(Vec3& v, int i) { return i == 0 ? v.x : i == 1 ? v.y : v.z; }

// Wraps an angle difference into (-180, 180], so rotations take the shorter way.
float shorter(float degrees) {
    // fmod keeps the sign, so both corrections are needed: -340 becomes 20, 270 becomes -90.
    degrees = std::fmod(degrees, 360.0f);
    if (degrees > 180) degrees -= 360;
    if (degrees <= -180) degrees += 360;
    return degrees;
}

// Resolved anew at each use, since the component may be destroyed while the tween runs.
Fadeable* fadeable(const TweenData& t) { return dynamic_cast<Fadeable*>(scene_detail::resolve(t.component)); }

bool targetAlive(const TweenData& t) {
    return t.property == Property::Alpha ? fadeable(t) != nullptr : static_cast<bool>(GameObject(t.object));
}

// For Alpha the component is used without a null test, so targetAlive must have been checked
// first, as advanceOne does.
Vec3 read(const TweenData& t) {
    const Transform tr(t.object);
    switch (t.property) {
    case Property::Position: return tr.position();
    case Property::LocalPosition: return tr.localPosition();
    case Property::AnchoredPosition: return {tr.anchoredPosition().x, tr.anchoredPosition().y, 0};
    case Property::Scale: return tr.localScale();
    case Property::Rotation: return {tr.rotation(), 0, 0};
    case Property::Alpha: return {fadeable(t)->alpha(), 0, 0};
    }
    return {};
}

// Writes only the tweened axes, so tweens on other axes of the same property coexist.
void write(const TweenData& t, Vec3 value) {
    Vec3 v = read(t);
    for (int i = 0; i < 3; ++i)
        if (t.axes & (1 << i)) axis(v, i) = axis(value, i);
    Transform tr(t.object);
    switch (t.property) {
    case Property::Position: tr.setPosition(v); break;
    case Property::LocalPosition: tr.setLocalPosition(v); break;
    case Property::AnchoredPosition: tr.setAnchoredPosition({v.x, v.y}); break;
    case Property::Scale: tr.setLocalScale(v); break;
    case Property::Rotation: tr.setRotation(v.x); break;
    case Property::Alpha: fadeable(t)->setAlpha(v.x); break;
    }
}

// Runs at the first advance after the delay, not when the tween is started, so the tween leaves
// from the value the property has by then. Axes that are not tweened get equal ends.
void begin(TweenData& t) {
    t.from = read(t);
    t.to = t.from;
    for (int i = 0; i < 3; ++i)
        if (t.axes & (1 << i)) axis(t.to, i) = axis(t.target, i);
    // Going from 350 to 10 degrees gives `to` = 370, a turn of 20 instead of -340.
    if (t.property == Property::Rotation) t.to.x = t.from.x + shorter(t.target.x - t.from.x);
    t.begun = true;
}

Outcome advanceOne(TweenData& t) {
    if (!targetAlive(t)) return Outcome::Orphaned;
    float dt = t.settings.realTime ? Time::unscaledDeltaTime() : Time::deltaTime();
    if (t.delayLeft > 0) {
        t.delayLeft -= dt;
        if (t.delayLeft > 0) return Outcome::Running;
        // The part of the frame left after the delay counts as tween time: 0.010 left and a frame
        // of 0.016 give 0.006.
        dt = -t.delayLeft;
        t.delayLeft = 0;
    }
    if (!t.begun) begin(t);
    t.elapsed += dt;

    const int loops = t.settings.loops;
    // These values stand when `seconds` is not positive: the tween jumps to the end of its first
    // cycle and completes, whatever its loop count.
    double cycle = 0, local = 1;
    bool done = true;
    if (t.seconds > 0) {
        const double cycles = t.elapsed / t.seconds;
        // A negative loop count runs on without end, and 0 counts as 1.
        done = loops >= 0 && cycles >= std::max(loops, 1);
        // With 2 seconds and 3 loops, 5 seconds elapsed are 2.5 cycles: cycle 2, local 0.5. From 6
        // seconds on the tween is done and held at cycle 2, local 1, so it ends exactly on its
        // last value.
        cycle = done ? std::max(loops, 1) - 1 : std::floor(cycles);
        local = done ? 1 : cycles - cycle;
    }
    double k = 0;
    switch (t.settings.loopKind) {
    case LoopKind::Restart: k = ease(t.settings.ease, static_cast<float>(local)); break;
    case LoopKind::Yoyo: {
        // Odd cycles run backwards, so a yoyo with two loops finishes where it began.
        const bool back = std::fmod(cycle, 2) == 1;
        k = ease(t.settings.ease, static_cast<float>(back ? 1 - local : local));
        break;
    }
    // Each cycle carries on from the end of the one before: halfway through cycle 2 a linear ease
    // gives 2.5 times the distance.
    case LoopKind::Incremental: k = cycle + ease(t.settings.ease, static_cast<float>(local)); break;
    }
    Vec3 value;
    // k is not clamped, so eases that overshoot carry the value past its ends.
    for (int i = 0; i < 3; ++i)
        axis(value, i) = static_cast<float>(axis(t.from, i) + (axis(t.to, i) - axis(t.from, i)) * k);
    write(t, value);
    return done ? Outcome::Completed : Outcome::Running;
}

// Owns the tweens in reusable slots. A slot's index waits in started_, moves to running_, and goes
// to free_ only at the end of an advance, so a slot is not reused while a list still names it.
class TweenStore {
public:
    ~TweenStore();

    TweenHandle start(TweenData data) {
        uint32_t index;
        if (!free_.empty()) {
            index = free_.back();
            free_.pop_back();
        } else {
            index = static_cast<uint32_t>(slots_.size());
            slots_.emplace_back();
        }
        // Taken after the vector may have grown, which would have left an earlier reference
        // dangling.
        Slot& s = slots_[index];
        data.delayLeft = data.settings.delay;
        s.data = std::move(data);
        s.live = true;
        started_.push_back(index);
        return {index, s.generation};
    }

    // The pointer is good until the next start, which may move the slots. Generation 0 marks the
    // null handle, as slots begin at 1.
    TweenData* find(TweenHandle h) {
        if (h.generation == 0 || h.index >= slots_.size()) return nullptr;
        Slot& s = slots_[h.index];
        return s.live && s.generation == h.generation ? &s.data : nullptr;
    }

    // Drops the tween where it stands, without onComplete; the slot itself is given back by
    // advance.
    void kill(TweenHandle h) {
        if (find(h)) slots_[h.index].live = false;
    }

    int killAll(ObjectId object) {
        int n = 0;
        for (Slot& s : slots_)
            if (s.live && s.data.object == object) s.live = false, ++n;
        return n;
    }

    bool isTweening(ObjectId object) const {
        return std::any_of(slots_.begin(), slots_.end(), [&](const Slot& s) { return s.live && s.data.object == object; });
    }

    // Tweens started while this runs wait in started_; kills only clear `live`. The slots
    // vector may grow under a callback, so no reference into it is held across one.
    void advance() {
        running_.insert(running_.end(), started_.begin(), started_.end());
        started_.clear();
        for (size_t i = 0; i < running_.size(); ++i) {
            const uint32_t index = running_[i];
            // A callback earlier in this pass may have killed this tween.
            if (!slots_[index].live) continue;
            const Outcome outcome = advanceOne(slots_[index].data);
            if (outcome == Outcome::Running) continue;
            // Cleared before the callback, so that inside it the handle is already inactive and
            // the object can be tweened again.
            slots_[index].live = false;
            if (outcome == Outcome::Completed) {
                // Moved out of the slot first: the callback may start tweens, and a growing slots_
                // would move the function while it runs.
                auto done = std::move(slots_[index].data.settings.onComplete);
                if (done) done();
            }
        }
        // Retires finished and killed tweens alike. The raised generation makes old handles miss,
        // and resetting the data releases what the callback captured. The order of the remaining
        // tweens is kept.
        std::erase_if(running_, [this](uint32_t index) {
            Slot& s = slots_[index];
            if (s.live) return false;
            ++s.generation;
            s.data = {};
            free_.push_back(index);
            return true;
        });
    }

private:
    struct Slot {
        uint32_t generation = 1;
        bool live = false;
        TweenData data;
    };
    std::vector<Slot> slots_;
    std::vector<uint32_t> free_;
    std::vector<uint32_t> running_;  // in start order
    std::vector<uint32_t> started_;  // join running_ at the next advance
};

// Does not own the store. It is set by installTweens and cleared by the store's destructor.
TweenStore* gStore = nullptr;

TweenStore::~TweenStore() {
    // A later install may have replaced the pointer, and the older store must not clear it.
    if (gStore == this) gStore = nullptr;
}

TweenStore* store() {
    if (!gStore) log::error("Tween: tweens are not installed in this engine");
    return gStore;
}

// Gives back a null handle when tweens are not installed or the target is null; calls chained on
// that handle then have no effect.
TweenHandle startOn(GameObject target, Property property, uint8_t axes, Vec3 to, float seconds, TweenSettings settings) {
    TweenStore* s = store();
    if (!s || !target) return {};
    TweenData d;
    d.object = target.id();
    d.property = property;
    d.axes = axes;
    d.target = to;
    d.seconds = seconds;
    d.settings = std::move(settings);
    return s->start(std::move(d));
}

}  // namespace

void installTweens(Engine& engine) {
    // Shared ownership lets the system's lambda hold the store, which lives as long as that lambda
    // does.
    auto tweens = std::make_shared<TweenStore>();
    gStore = tweens.get();
    engine.addSystem(Phase::Animation, [tweens] { tweens->advance(); });
}

}  // namespace lq::engine

namespace lq {

using engine::Property;

namespace {
engine::TweenData* found(const TweenHandle& h) {
    return engine::gStore ? engine::gStore->find(h) : nullptr;
}
}  // namespace

bool TweenHandle::isActive() const { return found(*this) != nullptr; }

TweenHandle TweenHandle::ease(Ease kind) const {
    // Also works on a running tween: the next advance uses the new curve at the time already
    // elapsed, so the value may jump.
    if (auto* t = found(*this)) t->settings.ease = kind;
    return *this;
}

TweenHandle TweenHandle::loops(int count, LoopKind kind) const {
    if (auto* t = found(*this)) t->settings.loops = count, t->settings.loopKind = kind;
    return *this;
}

TweenHandle TweenHandle::delay(float seconds) const {
    if (auto* t = found(*this)) {
        t->settings.delay = seconds;
        // Replaces the remaining wait, not adding to it. Once the tween has begun, a new delay has
        // no effect on it.
        if (!t->begun) t->delayLeft = seconds;
    }
    return *this;
}

TweenHandle TweenHandle::realTime(bool on) const {
    if (auto* t = found(*this)) t->settings.realTime = on;
    return *this;
}

TweenHandle TweenHandle::onComplete(std::function<void()> callback) const {
    // Holds one callback; a second call replaces the first.
    if (auto* t = found(*this)) t->settings.onComplete = std::move(callback);
    return *this;
}

void TweenHandle::kill() const { Tween::kill(*this); }

TweenHandle Tween::move(GameObject target, Vec3 to, float seconds, TweenSettings settings) {
    return engine::startOn(target, Property::Position, engine::kXYZ, to, seconds, std::move(settings));
}
TweenHandle Tween::moveX(GameObject target, float x, float seconds, TweenSettings settings) {
    // The zeros for y and z are not written, because the mask names x alone.
    return engine::startOn(target, Property::Position, engine::kX, {x, 0, 0}, seconds, std::move(settings));
}
TweenHandle Tween::localMove(GameObject target, Vec3 to, float seconds, TweenSettings settings) {
    return engine::startOn(target, Property::LocalPosition, engine::kXYZ, to, seconds, std::move(settings));
}
TweenHandle Tween::localMoveX(GameObject target, float x, float seconds, TweenSettings settings) {
    return engine::startOn(target, Property::LocalPosition, engine::kX, {x, 0, 0}, seconds, std::move(settings));
}
TweenHandle Tween::localMoveY(GameObject target, float y, float seconds, TweenSettings settings) {
    return engine::startOn(target, Property::LocalPosition, engine::kY, {0, y, 0}, seconds, std::move(settings));
}
TweenHandle Tween::anchoredMove(GameObject target, Vec2 to, float seconds, TweenSettings settings) {
    return engine::startOn(target, Property::AnchoredPosition, engine::kXY, {to.x, to.y, 0}, seconds, std::move(settings));
}
TweenHandle Tween::scale(GameObject target, Vec3 to, float seconds, TweenSettings settings) {
    return engine::startOn(target, Property::Scale, engine::kXYZ, to, seconds, std::move(settings));
}
TweenHandle Tween::scale(GameObject target, float uniform, float seconds, TweenSettings settings) {
    return scale(target, {uniform, uniform, uniform}, seconds, std::move(settings));
}
TweenHandle Tween::rotate(GameObject target, float degrees, float seconds, TweenSettings settings) {
    // The shorter way is taken, so from 0 a target of 270 turns by -90 and a target of 720 does
    // not turn at all.
    return engine::startOn(target, Property::Rotation, engine::kX, {degrees, 0, 0}, seconds, std::move(settings));
}

TweenHandle Tween::fade(Fadeable* target, float alpha, float seconds, TweenSettings settings) {
    // Casts across from the interface to the component that implements it, as the tween needs an
    // object and a component id. A null target gives a null handle without an error.
    auto* component = dynamic_cast<Component*>(target);
    if (target && !component) log::error("Tween: a fade target is not a component");
    if (!component) return {};
    TweenHandle h =
        engine::startOn(component->gameObject(), Property::Alpha, engine::kX, {alpha, 0, 0}, seconds, std::move(settings));
    // Must be set before the next advance, which would otherwise find no fade target and drop the
    // tween.
    if (auto* t = found(h)) t->component = component->id();
    return h;
}

void Tween::kill(TweenHandle handle) {
    if (engine::gStore) engine::gStore->kill(handle);
}

// Returns how many tweens were stopped, fades on the object's components among them.
int Tween::killAll(GameObject target) { return engine::gStore ? engine::gStore->killAll(target.id()) : 0; }

bool Tween::isTweening(GameObject target) { return engine::gStore && engine::gStore->isTweening(target.id()); }

}  // namespace lq
