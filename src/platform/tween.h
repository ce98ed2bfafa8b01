#pragma once
// Tweens: a property of an object moved from its current value to a target over a time.
//
// Contract
// - Main thread only. The engine advances tweens in the frame's Animation phase (after
//   delayed calls and routines, before animators and physics).
// - A tween reads its start value when it first advances after its delay, so a tween
//   started from a callback begins where the previous one left the object.
// - A tween started during the Animation phase (from an on-complete callback, an animation
//   event) first advances in the next frame; one started earlier in the frame advances in
//   the same frame's phase.
// - Targets are held by id: when the target object (or, for fades, the component) is
//   destroyed the tween ends silently, without its on-complete callback.
// - Tweens keep running while their object is inactive.
// - `seconds` <= 0 jumps to the target value on the first advance.
// - Loops: `count` cycles of `seconds` each; -1 is endless (never completes). Restart
//   starts each cycle from the start value, Yoyo plays every second cycle backwards (the
//   ease mirrored), Incremental adds the cycle's change again each cycle.
// - The on-complete callback runs once, after the last cycle has written the final value;
//   never for a killed, endless or orphaned tween. It may start and kill tweens.
// - rotate() turns the world z angle the shorter way to the target (degrees).
// - In an engine without the tween system installed the starters log one line and return
//   an empty handle.
#include <cstdint>
#include <functional>

#include "platform/math.h"
#include "platform/scene.h"

namespace lq {

enum class Ease {
    OutQuad,  // the default
    Linear,
    InQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InSine, OutSine, InOutSine,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
    OutElastic,
};

// The eased progress for `t` in [0, 1] (clamped): 0 at 0 and 1 at 1; back and elastic
// eases overshoot in between.
float ease(Ease kind, float t);

enum class LoopKind { Restart, Yoyo, Incremental };

// Something whose alpha a fade can drive: drawing components (sprites, images, text,
// canvas groups) implement it beside Component. Alpha is 0 (clear) to 1 (opaque).
class Fadeable {
public:
    virtual ~Fadeable() = default;
    virtual float alpha() const = 0;
    virtual void setAlpha(float alpha) = 0;
};

// Everything but the target and the time; the defaults are a plain one-shot tween. Set the
// members one by one (a designated initializer that leaves members out fails to build
// under -Wextra).
struct TweenSettings {
    Ease ease = Ease::OutQuad;
    int loops = 1;  // -1: endless
    LoopKind loopKind = LoopKind::Restart;
    float delay = 0;        // seconds before the first advance, on the tween's clock
    bool realTime = false;  // true: ignores the time scale
    std::function<void()> onComplete;
};

// Names one started tween. Empty (default) or finished handles are inert: setters do
// nothing and isActive() is false. The setters return a copy, so they chain on the value
// a starter returns; changes apply from the tween's next advance (a delay only while the
// tween has not begun).
class TweenHandle {
public:
    // True from start until the tween completes, is killed or loses its target.
    bool isActive() const;
    TweenHandle ease(Ease kind) const;
    TweenHandle loops(int count, LoopKind kind = LoopKind::Restart) const;
    TweenHandle delay(float seconds) const;
    TweenHandle realTime(bool on = true) const;
    TweenHandle onComplete(std::function<void()> callback) const;
    void kill() const;

    bool operator==(const TweenHandle&) const = default;
    uint32_t index = 0;
    uint32_t generation = 0;  // 0: empty
};

class Tween {
public:
    static TweenHandle move(GameObject target, Vec3 to, float seconds, TweenSettings settings = {});
    static TweenHandle moveX(GameObject target, float x, float seconds, TweenSettings settings = {});
    static TweenHandle localMove(GameObject target, Vec3 to, float seconds, TweenSettings settings = {});
    static TweenHandle localMoveX(GameObject target, float x, float seconds, TweenSettings settings = {});
    static TweenHandle localMoveY(GameObject target, float y, float seconds, TweenSettings settings = {});
    // Rect transforms (UI): the anchored position.
    static TweenHandle anchoredMove(GameObject target, Vec2 to, float seconds, TweenSettings settings = {});
    static TweenHandle scale(GameObject target, Vec3 to, float seconds, TweenSettings settings = {});
    static TweenHandle scale(GameObject target, float uniform, float seconds, TweenSettings settings = {});
    static TweenHandle rotate(GameObject target, float degrees, float seconds, TweenSettings settings = {});
    // `target` must be a Component too; null or not a component: empty handle.
    static TweenHandle fade(Fadeable* target, float alpha, float seconds, TweenSettings settings = {});

    // Stops without writing further values or calling on-complete. Harmless when inert.
    static void kill(TweenHandle handle);
    // Every tween on the object, fades of its components included; returns how many.
    static int killAll(GameObject target);
    static bool isTweening(GameObject target);
};

}  // namespace lq
