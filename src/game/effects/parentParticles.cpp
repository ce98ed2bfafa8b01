/*
 * Puts the object's particle system on its drawing layer once, then leaves the choice of picture
 * to ChangeLook(). start() calls it directly for the first picture and by its registered name for
 * the later ones.
 */
#include "game/effects/parentParticles.h"

#include "platform/log.h"
#include "platform/particles.h"
#include "platform/random.h"

void parentParticles::describe(lq::TypeBuilder<parentParticles>& t) {
    using P = parentParticles;
    t.field("sortingLayerName", &P::sortingLayerName)
        .field("sortOrder", &P::sortOrder)
        .field("fleeks", &P::fleeks)
        .field("changeTiming", &P::changeTiming)
        .handler("ChangeLook", &P::ChangeLook);
}

void parentParticles::start() {
    auto* system = gameObject().getComponent<lq::ParticleSystem>();
    if (!system || fleeks.empty()) {
        lq::log::warning(std::string(typeName()) + ": \"" + std::string(gameObject().name()) +
                         "\" needs a ParticleSystem and pictures to change its look");
        return;
    }
    system->sortingLayerName = sortingLayerName;
    system->sortingOrder = sortOrder;
    ChangeLook();
    if (changeTiming > 0) invokeRepeating("ChangeLook", changeTiming, changeTiming);
}

void parentParticles::ChangeLook() {
    auto* system = gameObject().getComponent<lq::ParticleSystem>();
    if (!system || fleeks.empty()) return;
    // The draw takes no account of the picture now showing, so the same one can come up twice
    // running, and a list of one sets that picture again.
    system->setSprite(fleeks[static_cast<std::size_t>(lq::Random::range(0, static_cast<int>(fleeks.size())))]);
}
