#pragma once
// A 100 x 100 screen with drawing, input and tweens, an overlay canvas covering it (canvas
// units are screen pixels), touches fed through the input queue as the script lines feed
// them, and objects built from scene-file JSON.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "engine/Engine.h"
#include "engine/audio/Audio.h"
#include "engine/core/World.h"
#include "engine/draw/DrawFixture.h"
#include "engine/input/InputSystem.h"
#include "engine/scene/SceneFile.h"
#include "engine/tween/Tweens.h"

namespace lq::test {

struct UiFixture {
    UiFixture() : draw(100, 100) {
        engine::installInput(draw.engine);
        engine::installTweens(draw.engine);
        engine::installAudio(draw.engine);
        canvas = draw.canvas();
    }

    // A UI element with an Image (so it takes touches) under `parent` (the canvas if empty).
    GameObject image(const char* name, float x, float y, float w, float h, Transform parent = {}) {
        GameObject o = DrawFixture::element(name, parent ? parent : canvas->transform(), x, y, w, h);
        o.addComponent<Image>();
        return o;
    }

    // Builds `objects` (scene-file JSON) under the canvas; empty string on success, else the
    // loader's error.
    std::string build(const nlohmann::json& objects) {
        engine::World& world = draw.engine.world();
        const engine::BuildResult r = engine::buildObjects(world, draw.engine.resources(), objects, "test");
        for (ObjectId root : r.roots)
            world.attach(root, canvas->gameObject().id(), engine::Space::Scene, false);
        return r.error;
    }

    engine::InputQueue& queue() { return engine::InputSystem::current()->queue(); }
    void frames(int n = 1) {
        for (int i = 0; i < n; ++i) draw.engine.step();
    }
    // A touch down at `from`, moved to `to` over `moves` frames, lifted there on the next frame.
    void stroke(Vec2 from, Vec2 to, int moves) {
        queue().fingerDown(0, from);
        frames();
        for (int k = 1; k <= moves; ++k) {
            const float t = static_cast<float>(k) / static_cast<float>(moves);
            queue().fingerMove(0, {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
            frames();
        }
        queue().fingerUp(0, to);
        frames();
    }
    void tap(Vec2 at) { stroke(at, at, 0); }

    DrawFixture draw;
    Canvas* canvas = nullptr;
};

}  // namespace lq::test
