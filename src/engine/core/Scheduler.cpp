/*
 * Runs delayed method calls and coroutines for components against the times given to setClock,
 * which has to be called before runDue and resume in each frame. calls_ is ordered by due time and
 * then by order of arrival, and runDue takes from its front. routines_ owns the coroutine frames,
 * which step resumes and then either destroys or schedules by what they wait for. Code run from
 * here may change both maps, so entries are looked up afresh afterwards.
 */
#include "engine/core/Scheduler.h"

#include <algorithm>

#include "engine/core/World.h"
#include "platform/log.h"

namespace lq {

// Rethrowing reveals the exception's type for the log, and catching it here keeps it from
// unwinding through step.
void Routine::promise_type::unhandled_exception() {
    failed = true;
    try {
        throw;
    } catch (const std::exception& e) {
        log::error(std::string("routine threw: ") + e.what());
    } catch (...) {
        log::error("routine threw an unknown exception");
    }
}

}  // namespace lq

namespace lq::engine {

namespace {
// Frame times are sums of 1/60 steps; a wait of exactly three steps must not miss by an ulp.
constexpr double kEpsilon = 1e-6;
}  // namespace

Scheduler::Scheduler(World& world) : world_(world) {}

Scheduler::~Scheduler() {
    for (auto& [id, r] : routines_) r.handle.destroy();
}

void Scheduler::setClock(double gameNow, double realNow, int64_t frame) {
    gameNow_ = gameNow;
    realNow_ = realNow;
    frame_ = frame;
}

// ---------------------------------------------------------------- delayed calls

void Scheduler::invoke(ComponentId target, std::string_view method, float delay, float repeatRate) {
    const ComponentData* d = world_.component(target);
    if (!d) return;
    const HandlerInfo* h = d->type->findHandler(method);
    // runDue passes an empty Arg, so only handlers without an argument can be delayed.
    if (!h || h->arg != ArgKind::None) {
        log::error("Trying to Invoke method: " + d->type->name + "." + std::string(method) + " couldn't be called.");
        return;
    }
    const double due = gameNow_ + std::max(0.0f, delay);
    calls_.emplace(Key{due, nextOrder_++}, Call{target, h, repeatRate, frame_});
}

void Scheduler::cancel(ComponentId target, std::string_view method) {
    std::erase_if(calls_, [&](const auto& entry) {
        const Call& c = entry.second;
        return c.target == target && (method.empty() || c.handler->name == method);
    });
}

bool Scheduler::isPending(ComponentId target, std::string_view method) const {
    return std::any_of(calls_.begin(), calls_.end(), [&](const auto& entry) {
        return entry.second.target == target && entry.second.handler->name == method;
    });
}

// Each round searches from the beginning, because the handler just called may have added or
// cancelled calls. Calls scheduled in this frame are passed over, so a zero delay or rate cannot
// keep the loop going forever.
void Scheduler::runDue() {
    for (;;) {
        auto it = calls_.begin();
        const double now = gameNow_ + kEpsilon;
        while (it != calls_.end() && it->first.first <= now && it->second.scheduledFrame == frame_) ++it;
        if (it == calls_.end() || it->first.first > now) return;
        const Call call = it->second;
        const double due = it->first.first;
        calls_.erase(it);
        Component* c = world_.resolve(call.target);
        if (!c) continue;
        // Re-armed before the call, so the handler can cancel its own repetition.
        if (call.repeatRate >= 0) {
            // Keeps the beat when on time and drops missed repeats when late. With due 1.0 and
            // rate 0.5, the next call is at 1.5 if now is 1.1, but at 3.2 if now is 3.2.
            const double next = std::max(due + call.repeatRate, gameNow_);
            calls_.emplace(Key{next, nextOrder_++}, Call{call.target, call.handler, call.repeatRate, frame_});
        }
        callHandler(*c, *call.handler, Arg{});
    }
}

// ---------------------------------------------------------------- routines

RoutineHandle Scheduler::start(ComponentId owner, Routine routine) {
    const ComponentData* d = world_.component(owner);
    if (!d) return {};
    const ObjectData* o = world_.object(d->component->gameObject().id());
    if (!o || !o->activeInHierarchy) {
        log::error("Coroutine couldn't be started because the game object '" + (o ? o->name : std::string()) +
                   "' is inactive!");
        return {};
    }
    const uint64_t id = nextRoutine_++;
    // Stored before the first step, which finds the routine by its id. release hands the coroutine
    // frame over to this map.
    routines_.emplace(id, RoutineState{owner, routine.release()});
    step(id);
    return {routines_.count(id) ? id : 0};
}

void Scheduler::step(uint64_t id) {
    auto it = routines_.find(id);
    if (it == routines_.end()) return;
    running_ = id;
    it->second.handle.resume();
    running_ = 0;
    // The routine may have started others and so changed routines_, hence the second lookup.
    it = routines_.find(id);
    RoutineState& r = it->second;
    if (r.dead || r.handle.done()) {
        r.handle.destroy();
        routines_.erase(it);
        return;
    }
    const RoutineWait& w = r.handle.promise().wait;
    r.readyFrame = frame_ + 1;
    if (auto* s = std::get_if<WaitSeconds>(&w)) r.due = gameNow_ + s->seconds;
    if (auto* s = std::get_if<WaitRealSeconds>(&w)) r.due = realNow_ + s->seconds;
    // An end-of-frame wait begun in the ordinary pass of frame 7 resumes at the end of frame 7;
    // one begun in the end pass waits for frame 8.
    if (std::holds_alternative<EndOfFrame>(w) && !inEndOfFrame_) r.readyFrame = frame_;
}

// The two passes share no routines: the end pass takes only EndOfFrame waits, the ordinary pass
// all others.
bool Scheduler::ready(const RoutineState& r, bool endOfFrame) const {
    if (r.dead || frame_ < r.readyFrame) return false;
    const RoutineWait& w = r.handle.promise().wait;
    if (std::holds_alternative<EndOfFrame>(w)) return endOfFrame;
    if (endOfFrame) return false;
    if (std::holds_alternative<WaitSeconds>(w)) return gameNow_ + kEpsilon >= r.due;
    if (std::holds_alternative<WaitRealSeconds>(w)) return realNow_ + kEpsilon >= r.due;
    if (auto* u = std::get_if<WaitUntil>(&w)) return !u->condition || u->condition();
    return true;  // NextFrame
}

void Scheduler::resume(bool endOfFrame) {
    inEndOfFrame_ = endOfFrame;
    // The ids are copied first, because stepping can add or remove routines. New ones have had
    // their first step in start and are not resumed again in this pass.
    std::vector<uint64_t> ids;
    ids.reserve(routines_.size());
    for (auto& [id, r] : routines_) ids.push_back(id);
    for (uint64_t id : ids) {
        auto it = routines_.find(id);
        if (it != routines_.end() && ready(it->second, endOfFrame)) step(id);
    }
    inEndOfFrame_ = false;
}

void Scheduler::kill(uint64_t id) {
    auto it = routines_.find(id);
    if (it == routines_.end()) return;
    // A coroutine frame cannot be destroyed while it is executing.
    if (id == running_) {
        it->second.dead = true;  // destroyed once it suspends
        return;
    }
    it->second.handle.destroy();
    routines_.erase(it);
}

void Scheduler::stop(RoutineHandle handle) { kill(handle.id); }

void Scheduler::stopAll(ComponentId owner) {
    // Collected first, since kill erases from the map being walked.
    std::vector<uint64_t> ids;
    for (auto& [id, r] : routines_)
        if (r.owner == owner) ids.push_back(id);
    for (uint64_t id : ids) kill(id);
}

}  // namespace lq::engine
