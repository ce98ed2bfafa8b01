// The whole Draw phase (canvas layout, the scene walk, the draw list, compose) against the
// compositor alone on the same draw list: what the walk and the list cost on top.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "app/component_types.h"
#include "engine/Engine.h"
#include "engine/draw/Drawing.h"
#include "goals.h"
#include "platform/drawing.h"

// Builds a scene of sprites through the engine and times drawing it in two ways: as the engine's
// own draw phase, and as a bare Compositor fed a copy of the list that phase produced. CardScene
// steps the engine once, so the list exists before either loop starts. Both loops invalidate
// before each frame, so full redraws are compared and the ratio shows what the scene walk adds.
LQ_GOAL(draw_phase_vs_compositor, "BM_DrawPhase", "BM_DrawListComposeOnly", "<=1.2");

namespace lq::bench {
namespace {

constexpr int kWidth = 720, kHeight = 1280;
constexpr int kSprites = 30, kSpriteW = 200, kSpriteH = 300;

std::shared_ptr<Sprite> card(int width, int height, int seed, float alpha) {
    auto t = std::make_shared<Texture2D>(width, height);
    std::uint8_t* p = t->rgba8();
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x, p += 4) {
            p[0] = static_cast<std::uint8_t>(40 + (x * 3 + seed * 50) % 200);
            p[1] = static_cast<std::uint8_t>(60 + (y + seed * 30) % 180);
            p[2] = static_cast<std::uint8_t>(90 + seed * 30);
            // Every 50th column is about half as opaque. With alpha 0.9 the values truncate to 229
            // and 115, with alpha 1 they are 255 and 128.
            p[3] = static_cast<std::uint8_t>(alpha * (x % 50 == 0 ? 128 : 255));
        }
    t->markDirty({0, 0, width, height});
    t->apply();
    return Sprite::create(t, {0, 0, width, height});  // 100 px a unit, centred
}

// A background and 30 cards at whole pixels, one camera of 100 px a unit.
struct CardScene {
    engine::Engine engine;
    engine::DrawSystem* drawing = nullptr;

    CardScene() {
        app::registerComponentTypes(engine.registry());
        drawing = &engine::installDrawing(engine, kWidth, kHeight);
        GameObject eye = GameObject::create("Main Camera");
        eye.setTag("MainCamera");
        // Half the view height in units: 1280 pixels at 100 a unit are 12.8 units, half of that
        // 6.4, so one texture pixel meets one frame pixel.
        eye.addComponent<Camera>()->orthographicSize = kHeight / 200.0f;
        GameObject back = GameObject::create("back");
        back.addComponent<SpriteRenderer>()->sprite = card(kWidth, kHeight, 9, 1);
        back.getComponent<SpriteRenderer>()->sortingLayerName = "Background";
        std::vector<std::shared_ptr<Sprite>> cards;
        for (int i = 0; i < 5; ++i) cards.push_back(card(kSpriteW, kSpriteH, i, 0.9f));
        for (int i = 0; i < kSprites; ++i) {
            GameObject o = GameObject::create("card");
            // Turns a bottom-left corner in pixels into a centre measured from the middle of the
            // frame. For i = 0 that is 0 - 360 + 100 = -260, or -2.6 units, which puts the card's
            // left edge on the frame's.
            const float x = static_cast<float>((i * 97) % (kWidth - kSpriteW)) - kWidth / 2 + kSpriteW / 2;
            const float y = static_cast<float>((i * 211) % (kHeight - kSpriteH)) - kHeight / 2 + kSpriteH / 2;
            o.transform().setPosition({x / 100, y / 100, 0});
            auto* r = o.addComponent<SpriteRenderer>();
            r->sprite = cards[i % cards.size()];
            r->sortingOrder = i % 3;
        }
        // BM_DrawListComposeOnly reads the draw list straight after construction and does not draw
        // through the engine, so this step has to fill it.
        engine.step();
    }
};

void BM_DrawPhase(benchmark::State& state) {
    CardScene scene;
    for (auto _ : state) {
        scene.drawing->compositor().invalidate();  // a full frame, as the baseline draws
        scene.drawing->drawFrame();
        benchmark::DoNotOptimize(scene.drawing->frame().pixels());
        benchmark::ClobberMemory();
    }
    state.counters["items"] = static_cast<double>(scene.drawing->drawList().size());
}

void BM_DrawListComposeOnly(benchmark::State& state) {
    CardScene scene;
    const std::vector<DrawItem> items(scene.drawing->drawList().begin(), scene.drawing->drawList().end());
    Compositor compositor(kWidth, kHeight);
    compositor.setClearColor(Camera::main()->backgroundColor);
    for (auto _ : state) {
        compositor.invalidate();
        compositor.compose(items);
        benchmark::DoNotOptimize(compositor.frame().pixels());
        benchmark::ClobberMemory();
    }
}

BENCHMARK(BM_DrawPhase)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DrawListComposeOnly)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace lq::bench
