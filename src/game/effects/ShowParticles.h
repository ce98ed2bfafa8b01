#pragma once
// The tap-sparkle pool of a screen, with its celebration: objects 0-7 of `particles` are
// sparkles, object 8 the celebration. A tap shows one sparkle at the tapped place for half a
// second; a celebration shows object 8 and starts the cheering character (trigerAnim).
//
// Contract
// - At start the pool (the statics) becomes this object's list: the last one started is the
//   one the static calls act on. A list shorter than 9 logs one warning and the calls use
//   what there is.
// - ClickCall(position): one of sparkles 0-7, drawn uniformly (lq::Random), moves to
//   `position` and shows; every sparkle hides 0.5 s after the last tap (game time).
// - ClickCall(position, index): sparkle `index` moves there and shows, without the timer
//   (an index outside the pool logs one warning).
// - SparkleAtPointer(): ClickCall at the pointer's world point (main camera, z 0): the
//   handler a tap on a screen calls.
// - Celebration(): object 8 shows; trigerAnim::PlayCheer(). Its handler is "Celebration".
// - Main thread only.
//
// Scene fields: "particles" (objects). Handlers: "SparkleAtPointer", "Celebration".
#include <vector>

#include "platform/component_type.h"
#include "platform/math.h"
#include "platform/scene.h"

class ShowParticles : public lq::Component {
public:
    static void describe(lq::TypeBuilder<ShowParticles>& t);
    void start() override;
    void update() override;

    static void ClickCall(lq::Vec3 position);
    static void ClickCall(lq::Vec3 position, int index);
    static void Celebration();
    void SparkleAtPointer();
    void Celebrate() { Celebration(); }

    std::vector<lq::GameObject> particles;

    static constexpr int kSparkles = 8, kCelebration = 8;
    static inline std::vector<lq::GameObject> _particles;
    static inline bool isDone = true;
    static inline float countTime = 0;
    static inline float timeTotal = 0;
};
