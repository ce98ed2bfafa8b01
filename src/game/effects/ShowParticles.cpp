/*
 * Shows pooled effects at given places and hides the sparkles again when a shared timer runs out.
 * start() copies the scene's list into a static pool, which the static calls then use without an
 * instance; ClickCall restarts the timer and update() advances it.
 */
#include "game/effects/ShowParticles.h"

#include <algorithm>
#include <string>

#include "game/effects/trigerAnim.h"
#include "game/manicure/PointerWorld.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/time.h"

namespace {

constexpr float kSparkleSeconds = 0.5f;

lq::GameObject pooled(int index) {
    if (index >= 0 && index < static_cast<int>(ShowParticles::_particles.size()))
        return ShowParticles::_particles[static_cast<std::size_t>(index)];
    lq::log::warning("ShowParticles: no effect " + std::to_string(index) + " in the pool");
    return {};
}

void showAt(lq::GameObject effect, lq::Vec3 position) {
    effect.transform().setPosition(position);
    effect.setActive(true);
}

}  // namespace

void ShowParticles::describe(lq::TypeBuilder<ShowParticles>& t) {
    t.field("particles", &ShowParticles::particles)
        .handler("SparkleAtPointer", &ShowParticles::SparkleAtPointer)
        .handler("Celebration", &ShowParticles::Celebrate);
}

void ShowParticles::start() {
    if (particles.size() < kCelebration + 1)
        lq::log::warning("ShowParticles: \"" + std::string(gameObject().name()) + "\" has " +
                         std::to_string(particles.size()) + " effects, 9 expected");
    _particles = particles;
    countTime = 0;
}

void ShowParticles::update() {
    if (isDone) return;
    countTime += lq::Time::deltaTime();
    if (countTime < timeTotal) return;
    isDone = true;
    // Stops before object 8, so the celebration stays visible when the sparkles go.
    for (int i = 0; i < kSparkles && i < static_cast<int>(_particles.size()); ++i)
        _particles[static_cast<std::size_t>(i)].setActive(false);
}

void ShowParticles::ClickCall(lq::Vec3 position) {
    timeTotal = kSparkleSeconds;
    const int sparkles = std::min(kSparkles, static_cast<int>(_particles.size()));
    // With five effects in the pool the draw is from 0 to 4; with none, index 0 makes pooled log
    // its warning and return an empty object.
    showAt(pooled(sparkles > 0 ? lq::Random::range(0, sparkles) : 0), position);
    // One timer serves all sparkles: after taps at 0 and 0.3 s, both hide at about 0.8 s.
    countTime = 0;
    isDone = false;
}

// Does not start the timer, but one already running still hides a sparkle shown this way.
void ShowParticles::ClickCall(lq::Vec3 position, int index) { showAt(pooled(index), position); }

void ShowParticles::Celebration() {
    pooled(kCelebration).setActive(true);
    trigerAnim::PlayCheer();
}

void ShowParticles::SparkleAtPointer() {
    if (const auto at = manicure::pointerWorld(lq::Input::mousePosition())) ClickCall({at->x, at->y, 0});
}
