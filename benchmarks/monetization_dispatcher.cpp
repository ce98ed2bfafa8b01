// The runtime's per-frame cost with nothing to do, and enqueue throughput.
//
// An idle tick must take no lock and allocate nothing: one atomic load for the dispatcher,
// one flag test for the delayed actions. The host reaches each service through a virtual
// call, and that call, not the test behind it, is most of the cost; an empty loop iteration
// is about one cycle. So the goals are:
// - the dispatcher's idle tick against the same call into an empty tickable, <=2: the
//   tick adds no more than a load to the call (an uncontended lock alone would add 3x);
// - the dispatcher's idle tick against an empty loop iteration, <=10: the call plus the
//   load (a lock would put it above 25);
// - the host's idle frame (both services) against one uncontended lock/unlock, <=1: the
//   whole idle frame costs less than taking the lock once.
// Allocations per iteration are printed as a counter and must read 0.
#include <benchmark/benchmark.h>

#include <array>
#include <mutex>

#include "alloc_counter.h"
#include "goals.h"
#include "monetization/runtime/delayed_actions.h"
#include "monetization/runtime/dispatcher.h"

namespace {

using monetization::ConcurrentActions;
using monetization::CustomDispatcher;
using monetization::FrameTime;
using monetization::ITickable;

void ignoreFailure(std::exception_ptr) {}

void BM_EmptyLoopIteration(benchmark::State& state) {
    for (auto _ : state) benchmark::ClobberMemory();
}
BENCHMARK(BM_EmptyLoopIteration);

void BM_UncontendedLock(benchmark::State& state) {
    std::mutex mutex;
    for (auto _ : state) {
        mutex.lock();
        mutex.unlock();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_UncontendedLock);

class EmptyTickable : public ITickable {
public:
    void tick(const FrameTime&) override {}
};

// Ticks `tickable` through a pointer the compiler cannot see through, as the host does.
void tickLoop(benchmark::State& state, ITickable* tickable) {
    benchmark::DoNotOptimize(tickable);
    const FrameTime frame{1.0f / 60, 1.0f / 60};
    const auto allocationsBefore = lq::bench::allocationCount();
    for (auto _ : state) {
        tickable->tick(frame);
        benchmark::ClobberMemory();
    }
    state.counters["allocs/iter"] = benchmark::Counter(
        static_cast<double>(lq::bench::allocationCount() - allocationsBefore), benchmark::Counter::kAvgIterations);
}

void BM_EmptyTickCall(benchmark::State& state) {
    EmptyTickable empty;
    tickLoop(state, &empty);
}
BENCHMARK(BM_EmptyTickCall);

void BM_DispatcherIdleTick(benchmark::State& state) {
    CustomDispatcher dispatcher(ignoreFailure);
    tickLoop(state, &dispatcher);
}
BENCHMARK(BM_DispatcherIdleTick);

// The host's idle frame: both services ticked through the tick list.
void BM_RuntimeIdleFrame(benchmark::State& state) {
    CustomDispatcher dispatcher(ignoreFailure);
    ConcurrentActions delayed(ignoreFailure);
    std::array<ITickable*, 2> tickables{&dispatcher, &delayed};
    benchmark::DoNotOptimize(tickables.data());
    const FrameTime frame{1.0f / 60, 1.0f / 60};
    const auto allocationsBefore = lq::bench::allocationCount();
    for (auto _ : state) {
        for (ITickable* t : tickables) t->tick(frame);
        benchmark::ClobberMemory();
    }
    state.counters["allocs/iter"] = benchmark::Counter(
        static_cast<double>(lq::bench::allocationCount() - allocationsBefore), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_RuntimeIdleFrame);

// Producers enqueue small actions; thread 0 plays the main thread and drains every 256.
void BM_Enqueue(benchmark::State& state) {
    static CustomDispatcher dispatcher(ignoreFailure);
    static std::atomic<int64_t> ran{0};
    int64_t n = 0;
    for (auto _ : state) {
        dispatcher.enqueue([] { ran.fetch_add(1, std::memory_order_relaxed); });
        if (state.thread_index() == 0 && (++n & 255) == 0) dispatcher.tick({});
    }
    if (state.thread_index() == 0) dispatcher.tick({});
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Enqueue)->Threads(1)->Threads(8)->UseRealTime();

}  // namespace

LQ_GOAL(dispatcher_idle_tick_vs_empty_tick_call, "BM_DispatcherIdleTick", "BM_EmptyTickCall", "<=2");
LQ_GOAL(dispatcher_idle_tick_vs_empty_loop, "BM_DispatcherIdleTick", "BM_EmptyLoopIteration", "<=10");
LQ_GOAL(runtime_idle_frame_vs_uncontended_lock, "BM_RuntimeIdleFrame", "BM_UncontendedLock", "<=1");
