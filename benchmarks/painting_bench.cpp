// The paint surfaces' hot paths on a 720 x 1280 working copy: the reveal step and the stamp
// against the memory floor of copying one brush-sized region, and the undo history's memory
// against six whole copies.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "game/painting/BrushFootprint.h"
#include "game/painting/StampBrush.h"
#include "game/painting/UndoHistory.h"
#include "game/painting/WorkingCopy.h"
#include "goals.h"

LQ_GOAL(reveal_vs_region_copy, "BM_EatIt/96", "BM_RegionCopy/96", "<=3");
LQ_GOAL(reveal_dragging_vs_region_copy, "BM_EatItDragging/96", "BM_RegionCopy/96", "<=3");
LQ_GOAL(stamp_vs_region_copy, "BM_Stamp/96", "BM_RegionCopy/96", "<=3");

namespace lq::bench {
namespace {

constexpr int kWidth = 720, kHeight = 1280;

// A nail-like design: every pixel visible, colours varying.
Texture2D design() {
    Texture2D t(kWidth, kHeight);
    std::uint8_t* p = t.rgba8();
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x, p += 4) {
            p[0] = static_cast<std::uint8_t>(x * 3);
            p[1] = static_cast<std::uint8_t>(y * 5);
            p[2] = static_cast<std::uint8_t>(x + y);
            p[3] = static_cast<std::uint8_t>(128 + (x ^ y) % 128);
        }
    return t;
}

// A round brush: opaque inside, a soft rim (not part of the footprint), clear corners.
Texture2D roundBrush(int side) {
    Texture2D t(side, side);
    std::uint8_t* p = t.rgba8();
    const float r = side / 2.0f;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x, p += 4) {
            const float d = std::hypot(x + 0.5f - r, y + 0.5f - r);
            p[3] = d < r - 2 ? 255 : d < r ? 128 : 0;
        }
    return t;
}

void BM_RegionCopy(benchmark::State& state) {
    const int side = static_cast<int>(state.range(0));
    const Texture2D source = design();
    std::vector<std::uint8_t> region(static_cast<std::size_t>(side) * side * 4);
    for (auto _ : state) {
        for (int row = 0; row < side; ++row)
            std::memcpy(region.data() + static_cast<std::size_t>(row) * side * 4,
                        source.rgba8() + ((600 + row) * static_cast<std::size_t>(kWidth) + 300) * 4,
                        static_cast<std::size_t>(side) * 4);
        benchmark::DoNotOptimize(region.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_RegionCopy)->Arg(96);

// One reveal step with its upload bookkeeping, as a finger drag runs it every frame.
void BM_EatIt(benchmark::State& state) {
    const int side = static_cast<int>(state.range(0));
    const Texture2D source = design();
    painting::HiddenCopy hidden = painting::makeHiddenCopy(source, true);
    painting::BrushFootprint footprint(roundBrush(side));
    int revealed = 0;
    for (auto _ : state) {
        revealed +=
            footprint.paint(hidden.copy, source, {348.5f, 647.25f}, painting::BrushMode::Reveal).revealed;
        hidden.copy.apply();
        benchmark::DoNotOptimize(hidden.copy.takePendingUpload());
    }
    state.counters["revealed"] = revealed;
}
BENCHMARK(BM_EatIt)->Arg(96);

// A finger dragging over a fresh design: rows of steps 8 pixels apart, each revealing the
// brush's leading edge; the copy is hidden again (untimed) once the whole design is out.
void BM_EatItDragging(benchmark::State& state) {
    const int side = static_cast<int>(state.range(0));
    const Texture2D source = design();
    painting::HiddenCopy hidden = painting::makeHiddenCopy(source, true);
    painting::BrushFootprint footprint(roundBrush(side));
    float x = 0.0f, y = 0.0f;
    int revealed = 0;
    for (auto _ : state) {
        revealed += footprint.paint(hidden.copy, source, {x, y}, painting::BrushMode::Reveal).revealed;
        hidden.copy.apply();
        benchmark::DoNotOptimize(hidden.copy.takePendingUpload());
        if ((x += 8.0f) > kWidth) x = 0.0f, y += side * 0.75f;
        if (y > kHeight) {
            state.PauseTiming();
            hidden = painting::makeHiddenCopy(source, true);
            y = 0.0f;
            state.ResumeTiming();
        }
    }
    state.counters["revealed_per_step"] = benchmark::Counter(revealed, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_EatItDragging)->Arg(96);

void BM_Stamp(benchmark::State& state) {
    const int side = static_cast<int>(state.range(0));
    const Texture2D picture = design();
    Texture2D copy = picture;
    const painting::StampBrush brush(roundBrush(side));
    int cleared = 0;
    for (auto _ : state) {
        cleared += brush.stamp(copy, picture, {348.5f, 647.25f});
        copy.apply();
        benchmark::DoNotOptimize(copy.takePendingUpload());
    }
    state.counters["cleared"] = cleared;
}
BENCHMARK(BM_Stamp)->Arg(96);

// Reset plus five strokes (six snapshots), then a sixth stroke that drops the oldest. Each
// stroke is a diagonal drag of a 96-pixel brush over 400 pixels, one step every 8 pixels;
// strokes run side by side down the copy, as a player colours a nail.
void BM_UndoSixSnapshots(benchmark::State& state) {
    const Texture2D glitter = design();
    painting::BrushFootprint footprint(roundBrush(96));
    std::size_t bytes = 0;
    for (auto _ : state) {
        Texture2D copy(kWidth, kHeight);
        painting::UndoHistory history;
        history.reset(copy);
        for (int stroke = 0; stroke < 6; ++stroke) {
            for (float t = 0.0f; t <= 400.0f; t += 8.0f)
                footprint.paint(copy, glitter, {120.0f + t, 150.0f + stroke * 180.0f + t * 0.5f},
                                painting::BrushMode::Colour, {0.9f, 0.2f, 0.4f, 1.0f});
            history.record(copy);
        }
        bytes = history.bytes();
        benchmark::DoNotOptimize(bytes);
    }
    const double whole = 6.0 * kWidth * kHeight * 4;
    state.counters["snapshot_bytes"] = static_cast<double>(bytes);
    state.counters["six_copies_bytes"] = whole;
    state.counters["ratio"] = bytes / whole;
    reportGoal("undo_memory_vs_six_copies", bytes / whole, "<=0.33");
}
BENCHMARK(BM_UndoSixSnapshots)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lq::bench
