// The physics step over 1,000 colliders (100 of them moved by code every frame, 20 triggers),
// and a point query among them.
#include <benchmark/benchmark.h>

#include "alloc_counter.h"
#include "app/component_types.h"
#include "engine/Engine.h"
#include "engine/physics/PhysicsSystem.h"
#include "platform/physics2d.h"

namespace {

// Times a physics step and a point query over the same grid. Field lays its boxes out in 40
// columns and 25 rows, one unit apart and 0.8 wide, so neighbours start with a gap of 0.2, and
// steps the engine once before timing.
struct Field {
    Field() {
        lq::app::registerComponentTypes(engine.registry());
        lq::engine::installPhysics2D(engine);
        for (int i = 0; i < 1000; ++i) {
            lq::GameObject o = lq::GameObject::create("c");
            o.transform().setPosition({static_cast<float>(i % 40), static_cast<float>(i / 40), 0});
            auto* box = o.addComponent<lq::BoxCollider2D>();
            box->setSize({0.8f, 0.8f});
            box->setIsTrigger(i % 50 == 0);
            objects.push_back(o);
        }
        engine.step();
    }
    lq::engine::Engine engine;
    std::vector<lq::GameObject> objects;
};

void BM_PhysicsStep1000Colliders(benchmark::State& state) {
    Field field;
    float t = 0;
    const auto before = lq::bench::allocationCount();
    for (auto _ : state) {
        t += 0.01f;
        // Every tenth collider slides right by 0.01 a frame and does not return, so the overlaps
        // depend on how many frames run. The triggers, every 50th, are all among the movers.
        for (size_t i = 0; i < field.objects.size(); i += 10)
            field.objects[i].transform().setPosition({static_cast<float>(i % 40) + t, static_cast<float>(i / 40), 0});
        field.engine.step();
    }
    state.counters["allocs_per_frame"] =
        static_cast<double>(lq::bench::allocationCount() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_PhysicsStep1000Colliders);

void BM_OverlapPointAmong1000(benchmark::State& state) {
    Field field;
    // The point is 0.1 and 0.2 away from object 292 (row 7, column 12), within its half size of
    // 0.4, so the query has something to hit.
    for (auto _ : state) benchmark::DoNotOptimize(lq::Physics2D::overlapPoint({12.1f, 7.2f}));
}
BENCHMARK(BM_OverlapPointAmong1000);

}  // namespace
