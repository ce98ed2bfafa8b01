#include "examples/DemoSparkle.h"

#include <string>

#include "platform/audio.h"
#include "platform/log.h"
#include "platform/particles.h"

void DemoSparkle::describe(lq::TypeBuilder<DemoSparkle>& t) { t.handler("Sparkle", &DemoSparkle::sparkle); }

void DemoSparkle::sparkle() {
    if (auto* source = gameObject().getComponent<lq::AudioSource>()) source->play();
    // play() ignores a system still emitting; a short non-looping cycle has ended by the next call.
    if (auto* particles = gameObject().getComponent<lq::ParticleSystem>()) particles->play();
    lq::log::info("DemoSparkle: " + std::string(gameObject().name()) + " sparkles");
}
