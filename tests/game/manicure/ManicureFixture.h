#pragma once
// GameFixture's play scene with drawing, tweens and animators installed, and one finger
// driven frame by frame at world points (camera of 100 pixels per unit, world (0, 0) at the
// screen's centre).
#include <gtest/gtest.h>

#include <cmath>

#include "../state/GameFixture.h"
#include "engine/animation/Animators.h"
#include "engine/draw/Drawing.h"
#include "engine/tween/Tweens.h"
#include "game/adglue/Lacquer_GameEvents.h"
#include "platform/random.h"

namespace lq::test {

struct ManicureFixture : GameFixture {
    ManicureFixture() {
        engine::installDrawing(engine);
        engine::installTweens(engine);
        engine::installAnimators(engine);
    }
    void SetUp() override {
        open("Lacquer_05 MatchingPlay");
        Lacquer_GameEvents::Instance = {};
        Lacquer_GameEvents::designEvents().clear();
        Random::seed(7);
    }

    float now = 0;

    // One frame of 1/60 s; `now` counts them in seconds.
    void step() {
        engine.step();
        now += 1.0f / 60;
    }
    // One frame each; the finger is id 1.
    void down(Vec2 world) {
        input().fingerDown(1, screenOf(world));
        step();
    }
    void move(Vec2 world) {
        input().fingerMove(1, screenOf(world));
        step();
    }
    void up(Vec2 world) {
        input().fingerUp(1, screenOf(world));
        step();
    }
    void cancel() {
        input().fingerCancel(1);
        step();
    }
    // Whole frames for about `seconds`, or until `now` reaches `t`.
    void run(float seconds) {
        for (int i = 0, n = static_cast<int>(std::lround(seconds * 60)); i < n; ++i) step();
    }
    void until(float t) {
        while (now < t - 1e-4f) step();
    }

    static void expectAt(GameObject o, Vec2 p, float tolerance = 1e-4f) {
        const Vec3 at = o.transform().position();
        EXPECT_NEAR(at.x, p.x, tolerance) << o.name();
        EXPECT_NEAR(at.y, p.y, tolerance) << o.name();
    }
    static GameObject child(GameObject parent, const char* name, Vec3 local = {}) {
        GameObject o = GameObject::create(name);
        o.transform().setParent(parent.transform(), false);
        o.transform().setLocalPosition(local);
        return o;
    }
};

}  // namespace lq::test
