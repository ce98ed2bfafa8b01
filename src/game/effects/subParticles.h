#pragma once
// parentParticles under the name the child effects of a particle group carry; see there.
#include "game/effects/parentParticles.h"

class subParticles : public parentParticles {
public:
    static void describe(lq::TypeBuilder<subParticles>& t) { t.base<parentParticles>(); }
};
