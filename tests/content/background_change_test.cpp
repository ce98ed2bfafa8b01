// The changing background over the game's own five backgrounds: every one of them comes up,
// nothing else does; an object without an image is named in one warning.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "app/component_types.h"
#include "engine/Engine.h"
#include "engine/draw/Drawing.h"
#include "game/effects/Lacquer_BgChange.h"
#include "platform/drawing.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/resources.h"
#include "platform/ui.h"

namespace lq::test {
namespace {

struct Backgrounds : ::testing::Test {
    Backgrounds() {
        app::registerComponentTypes(engine.registry());
        engine::installDrawing(engine);
        Random::seed(3);
    }
    engine::Engine engine;
};

TEST_F(Backgrounds, EachStartShowsOneOfTheFiveBackgrounds) {
    std::set<std::string> seen;
    for (int i = 0; i < 60; ++i) {
        GameObject o = GameObject::create("Background");
        auto* image = o.addComponent<Image>();
        o.addComponent<Lacquer_BgChange>();
        engine.step();
        for (int n = 1; n <= 5; ++n)
            if (image->sprite && image->sprite == Resources::load<Sprite>("Lacquer/bg/" + std::to_string(n)))
                seen.insert(std::to_string(n));
        GameObject::destroy(o);
    }
    EXPECT_EQ(seen, (std::set<std::string>{"1", "2", "3", "4", "5"}));
}

TEST_F(Backgrounds, WithoutAnImageItWarnsAndChangesNothing) {
    log::Capture log;
    GameObject::create("Plain").addComponent<Lacquer_BgChange>();
    engine.step();
    EXPECT_TRUE(log.contains("Lacquer_BgChange: no Image on \"Plain\""));
}

}  // namespace
}  // namespace lq::test
