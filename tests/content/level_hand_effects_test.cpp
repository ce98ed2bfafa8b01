// The effects every level hand carries, in the hand the build makes ("01 puppy" from
// content/levels/hand.template.json), driven frame by frame: the first tap's pointer, the
// polish bottle that swings, the sparkle of a lit marker, the glitter brush's flecks and the
// cheering lines between steps.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

#include "app/component_types.h"
#include "engine/Engine.h"
#include "engine/animation/Animators.h"
#include "engine/audio/Audio.h"
#include "engine/draw/Drawing.h"
#include "engine/input/InputSystem.h"
#include "engine/particles/Particles.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/tween/Tweens.h"
#include "game/completion/Lacquer_MatchComplete.h"
#include "game/manicure/Lacquer_NailClick.h"
#include "platform/animation.h"
#include "platform/audio.h"
#include "platform/drawing.h"
#include "platform/particles.h"
#include "platform/physics2d.h"
#include "platform/random.h"
#include "platform/resources.h"
#include "platform/scene.h"

namespace lq::test {
namespace {

// Builds a fresh engine, camera and hand for each test, and runs one frame before the test body
// starts. The component types and systems are in place before the prefab is loaded, and the camera
// carries its tag before Camera::main() is asked for it.
struct LevelHand : ::testing::Test {
    LevelHand() {
        app::registerComponentTypes(engine.registry());
        engine::installInput(engine);
        engine::installDrawing(engine);
        engine::installTweens(engine);
        engine::installAnimators(engine);
        engine::installParticles(engine);
        engine::installPhysics2D(engine);
        engine::installAudio(engine, {});
        GameObject cam = GameObject::create("Main Camera");
        cam.setTag("MainCamera");
        cam.transform().setPosition({0, 0, -10});
        cam.addComponent<Camera>()->orthographicSize = 6.4f;
        const GameObject prefab = Resources::loadPrefab("Lacquer/03 Level/01 puppy");
        hand = GameObject::instantiate(prefab);
        hand.getComponent<Canvas>()->worldCamera = Camera::main();
        // A fixed seed makes the random choices in these tests repeat from run to run.
        Random::seed(5);
        engine.step();
    }
    // ClickedOnNail is static and outlives the fixture, so it is cleared here; otherwise a
    // callback set by this hand could be called in a later test.
    ~LevelHand() override { Lacquer_NailClick::ClickedOnNail = nullptr; }

    // Counts on 60 steps to the second. Adding 0.5 rounds to the nearest step instead of cutting
    // off a product that lands just under a whole number: 0.1 s gives 6 steps and 1.1 s gives 66.
    void run(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5f); ++i) engine.step();
    }
    // Searches depth first and returns the first match; the starting object itself is not
    // compared. Active state is not looked at, so objects that are switched off can be found too.
    // An empty GameObject means no match.
    static GameObject below(Transform t, std::string_view name) {
        for (int i = 0; i < t.childCount(); ++i) {
            if (t.child(i).gameObject().name() == name) return t.child(i).gameObject();
            if (GameObject found = below(t.child(i), name)) return found;
        }
        return {};
    }
    GameObject named(const char* name) const {
        const GameObject found = below(hand.transform(), name);
        // A fatal assertion cannot be used in a function that returns a value, so this records the
        // failure and the test carries on with an empty object.
        if (!found) ADD_FAILURE() << "the hand has no " << name;
        return found;
    }
    engine::InputQueue& input() { return engine::InputSystem::current()->queue(); }
    // Holds for the fixture's camera at x 0, y 0: half its height is 6.4 units, which at 100
    // pixels a unit is the 640 added here. World (1, -2) becomes pixel (460, 440).
    static Vec2 screenOf(Vec2 world) { return {360 + world.x * 100, 640 + world.y * 100}; }

    engine::Engine engine;
    GameObject hand;
};

TEST_F(LevelHand, ThePointerPulsesUnderTheFirstNailUntilANailIsChosen) {
    GameObject pointer = named("Pointer");
    const GameObject ring = named("ring");
    run(0.1f);
    EXPECT_TRUE(pointer.activeInHierarchy()) << "a level's hand has its tone: no tone to wait for";
    const float from = pointer.transform().lossyScale().x;
    run(0.5f);
    EXPECT_GT(pointer.transform().lossyScale().x, from * 1.2f) << "it pulses";
    EXPECT_NEAR(pointer.transform().position().x, ring.transform().position().x, 0.3f);
    EXPECT_LT(pointer.transform().position().y, ring.transform().position().y);
    // Checked fatally because the next line calls it directly, standing in for a tap on a nail.
    ASSERT_TRUE(Lacquer_NailClick::ClickedOnNail);
    Lacquer_NailClick::ClickedOnNail();
    EXPECT_FALSE(pointer.activeSelf());
    run(1);
    EXPECT_FALSE(pointer.activeSelf()) << "it does not come back";
}

TEST_F(LevelHand, ThePolishBottleSwingsWithTheFingerAndIsGoneForThePhoto) {
    const GameObject bottle = named("Polish");
    EXPECT_FLOAT_EQ(bottle.transform().rotation(), -23);
    // Brings the colliders up to the current transforms, so that the touch below meets the bottle
    // where it now stands.
    Physics2D::syncTransforms();
    const Vec2 at{bottle.transform().position().x, bottle.transform().position().y + 0.6f};
    const Vec2 left{at.x - 1, at.y};
    input().fingerDown(1, screenOf(at));
    engine.step();
    input().fingerMove(1, screenOf(left));
    engine.step();
    // The angle follows the finger's world x at ten degrees a unit, so a finger at x 1.5 gives 15
    // degrees. The 0.5 degree tolerance allows for 0.05 units, or 5 pixels.
    EXPECT_NEAR(bottle.transform().rotation(), 10 * left.x, 0.5f);
    input().fingerUp(1, screenOf(left));
    run(0.2f);
    EXPECT_NEAR(bottle.transform().rotation(), -23, 1e-3);
    Lacquer_MatchComplete::levelCompleted.raise();
    EXPECT_FALSE(bottle.activeSelf());
}

TEST_F(LevelHand, ALitMarkerSparklesOnceWithItsTwinkle) {
    GameObject marker = named("marker1");
    GameObject pop = named("Pop");
    // Pop must hang under the marker, since the test switches on only the marker and expects Pop
    // to start with it.
    ASSERT_EQ(pop.transform().parent().gameObject(), marker);
    marker.setActive(true);
    engine.step();
    auto* source = pop.getComponent<AudioSource>();
    ASSERT_NE(source, nullptr);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(source->clip()->name(), "Twinkle");
    EXPECT_GT(pop.getComponent<ParticleSystem>()->particleCount(), 0);
    run(1.1f);
    // activeSelf shows that Pop switched itself off, not that it is hidden by its parent, which
    // the next check finds still on.
    EXPECT_FALSE(pop.activeSelf()) << "the one-shot ends itself";
    EXPECT_TRUE(marker.activeSelf());
}

TEST_F(LevelHand, TheGlitterBrushShedsFlecksThatChangeColour) {
    named("GlitterBrush").setActive(true);
    auto* flecks = named("Flecks").getComponent<ParticleSystem>();
    auto* twinkles = named("Twinkles").getComponent<ParticleSystem>();
    // Sprites are compared by address, which relies on a path loading as the same sprite object
    // the particle system uses.
    std::set<const Sprite*> fleeks;
    for (const char* colour : {"Gold", "Pink", "Silver"})
        fleeks.insert(Resources::load<Sprite>(std::string("Lacquer/Effects/Fleck ") + colour).get());
    std::set<const Sprite*> looks;
    // Samples the sprite every 0.4 s, 4.8 s in all; at least two of the three colours must turn
    // up.
    for (int i = 0; i < 12; ++i) {
        run(0.4f);
        looks.insert(flecks->sprite().get());
        EXPECT_TRUE(fleeks.count(flecks->sprite().get()));
    }
    EXPECT_GE(looks.size(), 2u);
    EXPECT_GT(flecks->particleCount(), 0);
    EXPECT_TRUE(twinkles->sprite());
    EXPECT_GT(twinkles->particleCount(), 0);
}

// The indicator's move-on pulse calls RandomCall: a line on about half of the steps, each one
// of the level's voice lines.
TEST_F(LevelHand, AStepMovingOnSpeaksACheeringLineOnAboutHalfTheSteps) {
    const GameObject indicator = named("StepIndicator");
    auto* animator = indicator.getComponent<Animator>();
    auto* voice = indicator.getComponent<AudioSource>();
    ASSERT_TRUE(animator && voice);
    int spoke = 0;
    for (int step = 0; step < 30; ++step) {
        // Silences the line from the previous round, which would otherwise be counted again;
        // rebind then resets the animator so the pulse plays from its start.
        voice->stop();
        animator->rebind();
        animator->play("CircleAniamtion1");
        run(0.3f);
        if (!voice->isPlaying()) continue;
        ++spoke;
        EXPECT_TRUE(Resources::exists("Lacquer/Voice/" + voice->clip()->name())) << voice->clip()->name();
    }
    // At one chance in two, 30 rounds give about 15 lines with a spread of about 2.7. The limits
    // accept 6 to 24, more than three spreads either side.
    EXPECT_GT(spoke, 5);
    EXPECT_LT(spoke, 25);
}

}  // namespace
}  // namespace lq::test
