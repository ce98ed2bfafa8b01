/*
 * Picks one of a fixed set of background pictures at random and puts it on the object's Image.
 */
#include "game/effects/Lacquer_BgChange.h"

#include <string>

#include "platform/drawing.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/resources.h"
#include "platform/ui.h"

namespace {
constexpr int kBackgrounds = 5;
}

void Lacquer_BgChange::describe(lq::TypeBuilder<Lacquer_BgChange>&) {}

void Lacquer_BgChange::start() {
    auto* image = gameObject().getComponent<lq::Image>();
    if (!image) {
        lq::log::warning("Lacquer_BgChange: no Image on \"" + std::string(gameObject().name()) + "\"");
        return;
    }
    // The upper bound is exclusive, hence the + 1: range(1, 6) yields 1 to 5.
    const int n = lq::Random::range(1, kBackgrounds + 1);
    image->sprite = lq::Resources::load<lq::Sprite>("Lacquer/bg/" + std::to_string(n));
}
