// One frame over 1,000 objects with 2,000 components, and a message sent by name.
#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "alloc_counter.h"
#include "platform/component_type.h"

namespace {

// Measures what an engine step costs per frame and what reaching a handler by name costs per call.
// Scene registers both component types, fills the engine with objects that carry one Spin and one
// Idle each, and steps it once before timing starts. Spin has an update and the handler the
// message names; calling that handler directly gives the floor.
class Spin : public lq::Component {
public:
    static void describe(lq::TypeBuilder<Spin>& t) { t.field("speed", &Spin::speed).handler("Nudge", &Spin::Nudge); }
    void update() override { angle += speed; }
    void Nudge() { ++nudges; }
    float speed = 1, angle = 0;
    int nudges = 0;
};

// Has no update of its own and no handler called Nudge, so the message finds no match in it.
class Idle : public lq::Component {
public:
    static void describe(lq::TypeBuilder<Idle>& t) { t.handler("Other", &Idle::Other); }
    void Other() {}
};

struct Scene {
    Scene() {
        engine.registry().add<Spin>("Spin");
        engine.registry().add<Idle>("Idle");
        for (int i = 0; i < 1000; ++i) {
            lq::GameObject o = lq::GameObject::create("o");
            o.addComponent<Spin>();
            o.addComponent<Idle>();
            objects.push_back(o);
        }
        // Runs the first frame here, so its start-up work stays out of the timed loops and the
        // allocation counts.
        engine.step();
    }
    lq::engine::Engine engine;
    std::vector<lq::GameObject> objects;
};

void BM_Frame1000Objects(benchmark::State& state) {
    Scene scene;
    const auto before = lq::bench::allocationCount();
    for (auto _ : state) scene.engine.step();
    state.SetItemsProcessed(state.iterations() * 2000);
    state.counters["allocs_per_frame"] =
        static_cast<double>(lq::bench::allocationCount() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_Frame1000Objects);

void BM_MessageByName(benchmark::State& state) {
    Scene scene;
    lq::GameObject target = scene.objects[500];
    const auto before = lq::bench::allocationCount();
    for (auto _ : state) benchmark::DoNotOptimize(target.sendMessage("Nudge"));
    state.counters["allocs_per_call"] =
        static_cast<double>(lq::bench::allocationCount() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_MessageByName);

// The floor a message is compared against: calling the handler through its table entry.
void BM_DirectHandlerCall(benchmark::State& state) {
    Scene scene;
    // Looked up once, before the loop, so that the timing covers just the call.
    Spin* spin = scene.objects[500].getComponent<Spin>();
    for (auto _ : state) {
        spin->Nudge();
        benchmark::DoNotOptimize(spin->nudges);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_DirectHandlerCall);

}  // namespace
