/*
 * Plays animator controllers on scene objects. Once a frame, in the Animation phase, the system
 * advances the playback of each active animator: take at most one triggered transition, move time
 * on, write the sampled curves, fire the events reached, and go on into another pass when one has
 * ended. Event handlers may call back into the animator in the middle of this, so a pass counter
 * tells the running advance that its state was switched. installAnimators has to run before
 * animators awake, as awake joins the system only if one exists.
 */
#include <algorithm>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/Engine.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/Animators.h"
#include "engine/resources/ResourceStore.h"
#include "platform/animation.h"
#include "platform/log.h"
#include "platform/resources.h"
#include "platform/time.h"
#include "platform/tween.h"

namespace lq {

namespace {

using Kind = AnimatorController::Kind;
using Value = AnimatorController::Value;
using Binding = AnimatorController::Binding;

// A long frame may cross many passes; more than this many in one advance waits for the
// next frame, so zero-length state chains cannot spin forever.
constexpr int kMaxPassesPerAdvance = 100;

// A float property is answered by the first component that has it; "alpha" also by a
// Fadeable.
bool readFloat(GameObject o, std::string_view name, float& v) {
    // writeFloat walks the components in this same order; keep the two alike, so that a recorded
    // value goes back to the component it came from.
    for (Component* c : o.components()) {
        if (auto* f = dynamic_cast<AnimatedFloats*>(c); f && f->animatedFloat(name, v)) return true;
        if (auto* f = dynamic_cast<Fadeable*>(c); f && name == "alpha") return v = f->alpha(), true;
    }
    return false;
}

void writeFloat(GameObject o, std::string_view name, float v) {
    for (Component* c : o.components()) {
        if (auto* f = dynamic_cast<AnimatedFloats*>(c); f && f->setAnimatedFloat(name, v)) return;
        if (auto* f = dynamic_cast<Fadeable*>(c); f && name == "alpha") return f->setAlpha(v);
    }
}

bool read(Transform t, const Binding& b, Value& v) {
    if (!t) return false;
    switch (b.kind) {
    case Kind::LocalPosition: {
        const Vec3 p = t.localPosition();
        v = {p.x, p.y, p.z};
        return true;
    }
    case Kind::LocalScale: {
        const Vec3 s = t.localScale();
        v = {s.x, s.y, s.z};
        return true;
    }
    case Kind::LocalRotation: v[0] = t.localRotation(); return true;
    case Kind::Active: v[0] = t.gameObject().activeSelf() ? 1.0f : 0.0f; return true;
    case Kind::Float: return readFloat(t.gameObject(), b.property, v[0]);
    }
    return false;
}

void write(Transform t, const Binding& b, const Value& v) {
    if (!t) return;
    switch (b.kind) {
    case Kind::LocalPosition: t.setLocalPosition({v[0], v[1], v[2]}); break;
    case Kind::LocalScale: t.setLocalScale({v[0], v[1], v[2]}); break;
    case Kind::LocalRotation: t.setLocalRotation(v[0]); break;
    case Kind::Active:
        if (t.gameObject().activeSelf() != (v[0] >= 0.5f)) t.gameObject().setActive(v[0] >= 0.5f);
        break;
    case Kind::Float: writeFloat(t.gameObject(), b.property, v[0]); break;
    }
}

}  // namespace

// Runtime state of one animator. While ctl is set, state is a valid index into its states and
// fired has one flag per event of that state; enter keeps both in step. The initial -1 stands only
// until setController enters the default state.
struct Animator::Playback {
    std::shared_ptr<const AnimatorController> ctl;
    std::vector<Value> pose;
    std::vector<bool> posed;  // found at record time; others are never written
    std::vector<std::string> triggers;
    std::vector<bool> fired;  // per event of the current pass
    int state = -1;
    double time = 0;
    uint64_t pass = 0;  // changes whenever a pass begins, to notice handlers that switch

    Transform target(const Animator& a, const Binding& b) const {
        return b.path.empty() ? a.transform() : a.transform().find(b.path);
    }

    void enter(int index) {
        state = index;
        time = 0;
        beginPass();
    }

    void beginPass() {
        fired.assign(ctl->states[state].events.size(), false);
        ++pass;
    }

    // Runs before the first state writes anything, so pose holds the values from before this
    // controller touched them, and rebind can write them back. A binding found missing here stays
    // unposed until setController runs again, even if its object appears later.
    void recordPose(const Animator& a) {
        pose.assign(ctl->bindings.size(), Value{});
        posed.assign(ctl->bindings.size(), false);
        for (size_t i = 0; i < ctl->bindings.size(); ++i) {
            const Binding& b = ctl->bindings[i];
            posed[i] = read(target(a, b), b, pose[i]);
            if (!posed[i])
                log::warning("Animator on '" + std::string(a.gameObject().name()) + "': nothing at '" + b.path +
                             "' has '" + b.property + "'; it stays still");
        }
    }

    void writePose(const Animator& a) {
        for (size_t i = 0; i < pose.size(); ++i)
            if (posed[i]) write(target(a, ctl->bindings[i]), ctl->bindings[i], pose[i]);
    }

    // The document order of the transitions decides, not the order in which triggers were set.
    // Only the used trigger is erased; the others wait for a later advance or for a state that can
    // take them. With from at -1 the current state itself may be the target, which restarts it.
    void takeTransition() {
        if (triggers.empty()) return;
        for (const auto& tr : ctl->transitions) {
            if (tr.from >= 0 && tr.from != state) continue;
            auto it = std::find(triggers.begin(), triggers.end(), tr.trigger);
            if (it == triggers.end()) continue;
            triggers.erase(it);
            enter(tr.to);
            return;
        }
    }

    // False when a handler began another pass; the rest of this one is dropped.
    bool fireEvents(const Animator& a, const AnimatorController::State& s, float t) {
        const uint64_t current = pass;
        for (size_t i = 0; i < s.events.size() && s.events[i].time <= t; ++i) {
            if (fired[i]) continue;
            // Marked before the message goes out, because the handler may begin a new pass, which
            // refills fired for another state's events.
            fired[i] = true;
            a.gameObject().sendMessage(s.events[i].handler, s.events[i].arg);
            if (pass != current) return false;
        }
        return true;
    }

    void advance(const Animator& a, float dt) {
        if (!ctl) return;
        const auto keep = ctl;  // a handler may replace the controller under us
        takeTransition();
        time += static_cast<double>(dt) * std::max(a.speed, 0.0f) * ctl->states[state].speed;
        // Each turn that ends a pass samples it at exactly its length, so end keys are written and
        // late events fire even when a frame skips past them. With a looping state of length 0.5
        // and time at 1.25, the turns sample 0.5, 0.5 and 0.25 while time goes 1.25, 0.75, 0.25.
        for (int n = 0; n < kMaxPassesPerAdvance; ++n) {
            const AnimatorController::State& s = ctl->states[state];
            const float t = static_cast<float>(std::min<double>(time, s.length));
            for (const auto& curve : s.curves)
                if (posed[curve.binding]) {
                    const Binding& b = ctl->bindings[curve.binding];
                    write(target(a, b), b, sample(curve, b.kind, t));
                }
            if (!fireEvents(a, s, t) || time < s.length) return;
            // A looping state of length 0 would never use up any time, so it goes to its next
            // state or holds instead.
            if (s.loop && s.length > 0) {
                time -= s.length;
                beginPass();
            } else if (s.next >= 0) {
                // enter zeroes time, so the surplus is saved first: 0.6 seconds into a state of
                // length 0.5 starts the next one at 0.1.
                const double left = time - s.length;
                enter(s.next);
                time = left;
            } else {
                return;  // holds its last pose
            }
        }
    }
};

struct AnimatorAccess {
    static void advance(Animator& a, float dt) { a.playback_->advance(a, dt); }
};

namespace engine {
namespace {

class AnimatorSystem {
public:
    ~AnimatorSystem();
    void add(ComponentId id) { animators_.push_back(id); }

    // Over a copy: handlers may awaken or destroy animators while this runs.
    void advance() {
        snapshot_ = animators_;
        for (ComponentId id : snapshot_) {
            auto* a = dynamic_cast<Animator*>(scene_detail::resolve(id));
            if (a && a->isActiveAndEnabled()) AnimatorAccess::advance(*a, Time::deltaTime());
        }
        std::erase_if(animators_, [](ComponentId id) { return !scene_detail::resolve(id); });
    }

private:
    std::vector<ComponentId> animators_;  // awoken ones, in awake order
    std::vector<ComponentId> snapshot_;
};

AnimatorSystem* gAnimators = nullptr;

AnimatorSystem::~AnimatorSystem() {
    // A newer engine's system may have taken the pointer over already; then it stays.
    if (gAnimators == this) gAnimators = nullptr;
}

std::shared_ptr<void> loadController(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    const auto doc = nlohmann::json::parse(in, nullptr, false);
    std::string error = doc.is_discarded() ? "not valid JSON" : "";
    std::shared_ptr<AnimatorController> c = error.empty() ? AnimatorController::parse(doc, error) : nullptr;
    if (c) return c;
    // An empty controller, so the failure is reported once and the animator stays still.
    log::error("Animator: " + file + ": " + error);
    return std::make_shared<AnimatorController>();
}

}  // namespace

void installAnimators(Engine& engine) {
    engine.resources().registerLoader(typeid(AnimatorController), ".controller.json", loadController);
    auto system = std::make_shared<AnimatorSystem>();
    gAnimators = system.get();
    // The engine's copy of this lambda keeps the system alive, so the system ends with the engine.
    engine.addSystem(Phase::Animation, [system] { system->advance(); });
}

}  // namespace engine

void Animator::describe(TypeBuilder<Animator>& t) {
    t.field("controller", &Animator::controller).field("speed", &Animator::speed);
}

Animator::Animator() : playback_(std::make_unique<Playback>()) {}
Animator::~Animator() = default;

void Animator::awake() {
    if (engine::gAnimators) engine::gAnimators->add(id());
    if (!controller.empty()) setController(controller);
}

void Animator::setController(std::string_view path) {
    controller = path;
    Playback& p = *playback_;
    // The count is carried across the reset: from a fresh 0, enter would make it 1 again, which
    // could equal the number an interrupted fireEvents remembers. The extra 1 matters too, since a
    // failed load returns before enter and must still end that pass.
    const uint64_t pass = p.pass + 1;  // interrupts a pass whose handler lands here
    p = Playback{};
    p.pass = pass;
    auto loaded = Resources::load<AnimatorController>(path);
    if (!loaded || loaded->states.empty()) return;
    p.ctl = loaded;
    p.recordPose(*this);
    p.enter(p.ctl->defaultState);
}

void Animator::play(std::string_view state) {
    Playback& p = *playback_;
    const int index = p.ctl ? p.ctl->findState(state) : -1;
    if (index < 0) {
        log::warning("Animator on '" + std::string(gameObject().name()) + "': no state '" + std::string(state) + "'");
        return;
    }
    // Also restarts the state when it is the current one. Its curves are first written by the next
    // advance, and waiting triggers are kept.
    p.enter(index);
}

void Animator::setTrigger(std::string_view trigger) {
    Playback& p = *playback_;
    if (!p.ctl || !p.ctl->usesTrigger(trigger)) {
        log::warning("Animator on '" + std::string(gameObject().name()) + "': no transition on trigger '" +
                     std::string(trigger) + "'");
        return;
    }
    // A trigger is held once however often it is set, until a transition uses it or rebind or
    // setController clears it.
    if (std::find(p.triggers.begin(), p.triggers.end(), trigger) == p.triggers.end()) p.triggers.emplace_back(trigger);
}

void Animator::rebind() {
    Playback& p = *playback_;
    if (!p.ctl) return;
    p.writePose(*this);
    p.triggers.clear();
    p.enter(p.ctl->defaultState);
}

// The view points into the controller's own state name, so it is good only as long as that
// controller lives.
std::string_view Animator::currentState() const {
    const Playback& p = *playback_;
    return p.ctl ? std::string_view(p.ctl->states[p.state].name) : std::string_view();
}

}  // namespace lq
