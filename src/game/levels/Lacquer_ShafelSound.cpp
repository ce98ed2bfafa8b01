/*
 * Queues one delayed call that starts two separate tweens together, so both objects arrive after
 * the same second.
 */
#include "game/levels/Lacquer_ShafelSound.h"

#include "platform/tween.h"

namespace {
constexpr float kSlideAfter = 3.5f, kSlideSeconds = 1;
constexpr float kG1X = 0, kG2X = -10;
}  // namespace

void Lacquer_ShafelSound::describe(lq::TypeBuilder<Lacquer_ShafelSound>& t) {
    t.field("g1", &Lacquer_ShafelSound::g1).field("g2", &Lacquer_ShafelSound::g2).handler("Slide", &Lacquer_ShafelSound::Slide);
}

// The string must match the handler name registered in describe.
void Lacquer_ShafelSound::awake() { invoke("Slide", kSlideAfter); }

void Lacquer_ShafelSound::Slide() {
    lq::Tween::moveX(g1, kG1X, kSlideSeconds);
    lq::Tween::moveX(g2, kG2X, kSlideSeconds);
}
