#pragma once
// Named delayed calls and routines, run from the engine's frame.
#include <coroutine>
#include <cstdint>
#include <map>
#include <string_view>
#include <vector>

#include "platform/component_type.h"
#include "platform/routine.h"

namespace lq::engine {

class World;

class Scheduler {
public:
    explicit Scheduler(World& world);
    ~Scheduler();

    // The frame's clocks; set by the engine at the start of each frame.
    void setClock(double gameNow, double realNow, int64_t frame);

    // --- delayed calls (game time)
    void invoke(ComponentId target, std::string_view method, float delay, float repeatRate);
    void cancel(ComponentId target, std::string_view method);  // empty method: all of target
    bool isPending(ComponentId target, std::string_view method) const;
    // Runs every call due now that was scheduled before this frame began, in due order
    // and, for equal times, in the order they were scheduled.
    void runDue();

    // --- routines
    RoutineHandle start(ComponentId owner, Routine routine);
    void stop(RoutineHandle handle);
    void stopAll(ComponentId owner);
    // Resumes routines waiting on frames, seconds, real seconds and conditions.
    void resumeRoutines() { resume(false); }
    // Resumes routines waiting for the end of the frame.
    void resumeEndOfFrame() { resume(true); }

    size_t pendingCalls() const { return calls_.size(); }
    size_t runningRoutines() const { return routines_.size(); }

private:
    struct Call {
        ComponentId target;
        const HandlerInfo* handler;
        float repeatRate;  // < 0: once
        int64_t scheduledFrame;
    };
    using Key = std::pair<double, uint64_t>;  // due time, scheduling order

    struct RoutineState {
        ComponentId owner;
        std::coroutine_handle<Routine::promise_type> handle;
        double due = 0;          // seconds waits
        int64_t readyFrame = 0;  // the first frame it may resume in
        bool dead = false;
    };

    void step(uint64_t id);
    bool ready(const RoutineState& r, bool endOfFrame) const;
    void resume(bool endOfFrame);
    void kill(uint64_t id);

    World& world_;
    double gameNow_ = 0, realNow_ = 0;
    int64_t frame_ = 0;
    bool inEndOfFrame_ = false;
    std::map<Key, Call> calls_;
    uint64_t nextOrder_ = 1;
    std::map<uint64_t, RoutineState> routines_;  // by start order
    uint64_t nextRoutine_ = 1;
    uint64_t running_ = 0;
};

}  // namespace lq::engine
