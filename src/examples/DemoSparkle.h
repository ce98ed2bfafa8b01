#pragma once
// Demo: the "Sparkle" handler (an animation event, a button call or a message) plays the
// AudioSource's clip and a particle burst of the ParticleSystem on its object, each one
// present, and logs "DemoSparkle: NAME sparkles".
#include "platform/component_type.h"
#include "platform/scene.h"

class DemoSparkle : public lq::Component {
public:
    static void describe(lq::TypeBuilder<DemoSparkle>& t);

    void sparkle();
};
