// The small effects of the manicure screens: the pulsing hint, the swinging object, the
// timed effect objects, the particle looks, the tap sparkles and the cheering character.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

#include "../state/GameFixture.h"
#include "engine/particles/Particles.h"
#include "engine/tween/Tweens.h"
#include "game/effects/Lacquer_BlinkingEffect.h"
#include "game/effects/Lacquer_ParticlesWorking.h"
#include "game/effects/Lacquer_Rotate.h"
#include "game/effects/ShowParticles.h"
#include "game/effects/parentParticles.h"
#include "game/effects/trigerAnim.h"
#include "game/manicure/Lacquer_NailClick.h"
#include "game/painting/Lacquer_UiButtonClicks.h"
#include "platform/drawing.h"
#include "platform/log.h"
#include "platform/particles.h"
#include "platform/random.h"
#include "platform/tween.h"

namespace lq::test {
namespace {

// Tweens drive the pulsing and particles the glitter, so both systems are installed before the
// scene opens.
struct Effects : GameFixture {
    Effects() {
        engine::installTweens(engine);
        engine::installParticles(engine);
    }
    void SetUp() override { open("Lacquer_05 MatchingPlay"); }
    // These are static and outlive the fixture. Left as they are, the click handler and the lists
    // would still refer to objects of the finished test.
    ~Effects() override {
        Lacquer_NailClick::ClickedOnNail = nullptr;
        ShowParticles::_particles.clear();
        ShowParticles::isDone = true;
        trigerAnim::_transform = {};
        trigerAnim::play = false;
    }
    // Adding a half rounds to the nearest frame, so 0.45 seconds is 27 frames even when the
    // product comes out slightly under 27.
    void run(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5f); ++i) engine.step();
    }
    static GameObject childOf(GameObject parent, const char* name) {
        GameObject o = GameObject::create(name);
        o.transform().setParent(parent.transform(), false);
        return o;
    }
    // A hint with a pointing-hand child, both drawn.
    static Lacquer_BlinkingEffect* hint(bool handIndicator) {
        GameObject o = GameObject::create("Hint");
        // The hint is off while it is put together, so it knows whether it is a hand indicator by
        // the time it is first enabled.
        o.setActive(false);
        o.addComponent<SpriteRenderer>();
        childOf(o, "Hand").addComponent<SpriteRenderer>();
        auto* h = o.addComponent<Lacquer_BlinkingEffect>();
        h->isHandIndicator = handIndicator;
        o.setActive(true);
        return h;
    }
    // Needs both the hint's own picture and its hand. A false result therefore means that at least
    // one is hidden, not necessarily both.
    static bool shown(const Lacquer_BlinkingEffect& h) {
        return h.spriteRenderer->enabled() && h.transform().child(0).gameObject().activeSelf();
    }
    log::Capture log_;
};

TEST_F(Effects, AHintWaitsForTheSkinToneAndPulsesWhileEnabled) {
    auto* h = hint(false);
    EXPECT_FALSE(shown(*h));
    EXPECT_TRUE(h->childSpr->flipX);
    EXPECT_EQ(h->childSpr->sortingOrder, 15);
    // The pulse runs from the moment the hint is enabled, even while it is still hidden and
    // waiting for the tone.
    EXPECT_TRUE(Tween::isTweening(h->gameObject()));
    Lacquer_UiButtonClicks::IsColorToneSelected.raise();
    EXPECT_TRUE(shown(*h));

    // Hidden again and re-enabled: it still answers the tone, and stops pulsing while off.
    h->HideEffect();
    h->gameObject().setActive(false);
    EXPECT_FALSE(Tween::isTweening(h->gameObject()));
    EXPECT_FALSE(Tween::isTweening(h->transform().child(0).gameObject()));
    Lacquer_UiButtonClicks::IsColorToneSelected.raise();
    EXPECT_FALSE(h->spriteRenderer->enabled()) << "a disabled hint does not listen";
    h->gameObject().setActive(true);
    Lacquer_UiButtonClicks::IsColorToneSelected.raise();
    EXPECT_TRUE(shown(*h));
    // The count is taken while the hint is enabled and compared with the count after, so other
    // listeners do not matter. A drop of exactly one shows that the hint left.
    const int listeners = Lacquer_UiButtonClicks::IsColorToneSelected.count();
    h->gameObject().setActive(false);
    EXPECT_EQ(Lacquer_UiButtonClicks::IsColorToneSelected.count(), listeners - 1);
}

TEST_F(Effects, TheLaterHandIndicatorTakesTheNailClickAndKeepsIt) {
    auto* first = hint(true);
    auto* second = hint(true);
    // The nail click holds one handler, so the second call replaces the first hint's. When the
    // first is switched off, it must notice that the handler is no longer its own.
    first->ShowEffect();
    second->ShowEffect();
    first->gameObject().setActive(false);  // must not remove the second's handler
    ASSERT_TRUE(Lacquer_NailClick::ClickedOnNail);
    // The handler empties the slot it is being called from, so a second click finds nothing to
    // call.
    Lacquer_NailClick::ClickedOnNail();
    EXPECT_FALSE(second->transform().child(0).gameObject().activeSelf());
    EXPECT_FALSE(Lacquer_NailClick::ClickedOnNail) << "HideChild removes its handler";
}

TEST_F(Effects, ASwungObjectAlwaysReturnsToItsRestingAngle) {
    GameObject swing = box("Swing", {0, 0, 0});
    auto* rotate = swing.addComponent<Lacquer_Rotate>();
    engine.step();
    // The first frame puts the object at its resting angle of -23, the value it has to come back
    // to after a swing.
    EXPECT_FLOAT_EQ(swing.transform().rotation(), -23);
    for (const float x : {1.5f, -2.0f, 0.0f}) {
        SCOPED_TRACE(x);
        input().fingerDown(1, screenOf({0.2f, 0.2f}));
        engine.step();
        ASSERT_TRUE(rotate->_isRotating);
        input().fingerMove(1, screenOf({x, 0.2f}));
        engine.step();
        // The angle follows the finger's position itself, ten degrees to a unit: 1.5 gives 15 and
        // -2 gives -20. Neither the resting angle nor the press at 0.2 is added in.
        EXPECT_NEAR(swing.transform().rotation(), 10 * x, 1e-3);
        EXPECT_NEAR(rotate->_mouseOffset.x, 10 * x, 1e-3);
        input().fingerUp(1, screenOf({x, 0.2f}));
        // The way back takes some frames; twelve are enough from either side and from the middle.
        run(0.2f);
        EXPECT_FALSE(rotate->_isRotating);
        EXPECT_NEAR(swing.transform().rotation(), -23, 1e-3);
    }
    // A press beside it does not swing it.
    input().fingerDown(1, screenOf({2, 2}));
    engine.step();
    EXPECT_FALSE(rotate->_isRotating);
    input().fingerUp(1, screenOf({2, 2}));
    engine.step();
}

TEST_F(Effects, ATimedEffectEndsAfterItsTimeEachTimeItIsEnabled) {
    struct Case {
        const char* name;
        bool destroy;
    };
    for (const Case c : {Case{"kept", false}, Case{"destroyed", true}}) {
        SCOPED_TRACE(c.name);
        GameObject o = GameObject::create("Burst");
        o.setActive(false);
        auto* effect = o.addComponent<Lacquer_ParticlesWorking>();
        EXPECT_EQ(effect->RestartTime, 3);
        effect->isDistroy = c.destroy;
        o.setActive(true);
        run(2);
        o.setActive(false);  // enabled again before its time: one end, 3 s after this enable
        o.setActive(true);
        // This is 4.5 seconds after the first enable but 2.5 after the second. A timer left over
        // from the first would have ended the effect one second into this stretch.
        run(2.5f);
        ASSERT_TRUE(o.activeSelf());
        run(1);
        if (c.destroy) {
            // A handle to a destroyed object tests false, so there is nothing left to enable again
            // and the case stops here.
            EXPECT_FALSE(o) << "destroyed";
            continue;
        }
        EXPECT_FALSE(o.activeSelf());
        o.setActive(true);
        // The two runs bracket the three seconds: still active at 2.9, gone at 3.1.
        run(2.9f);
        EXPECT_TRUE(o.activeSelf()) << "runs again for its whole time";
        run(0.2f);
        EXPECT_FALSE(o.activeSelf());
    }
}

TEST_F(Effects, AParticleEffectDrawsOneOfItsLooksAndChangesItOnTime) {
    std::vector<std::shared_ptr<Sprite>> looks;
    for (int i = 0; i < 3; ++i)
        looks.push_back(Sprite::create(std::make_shared<Texture2D>(4, 4), {0, 0, 4, 4}, {0.5f, 0.5f}));
    GameObject o = GameObject::create("Glitter");
    auto* system = o.addComponent<ParticleSystem>();
    auto* cycle = o.addComponent<parentParticles>();
    cycle->fleeks = looks;
    cycle->sortingLayerName = "UI";
    cycle->sortOrder = 7;
    cycle->changeTiming = 0.5f;
    engine.step();
    EXPECT_EQ(system->sortingLayerName, "UI");
    EXPECT_EQ(system->sortingOrder, 7);
    std::set<Sprite*> seen;
    // A change may pick the same picture again, so one change proves little. Twenty rounds of half
    // a second give the look many chances to differ, and two different ones are enough.
    for (int i = 0; i < 20; ++i) {
        ASSERT_NE(std::find(looks.begin(), looks.end(), system->sprite()), looks.end());
        seen.insert(system->sprite().get());
        run(0.5f);
    }
    EXPECT_GT(seen.size(), 1u) << "the look changes";

    // This object has a particle system but no pictures, so there is no look to choose, and the
    // message names the object.
    GameObject bare = GameObject::create("Bare");
    bare.addComponent<ParticleSystem>();
    bare.addComponent<parentParticles>();
    engine.step();
    EXPECT_TRUE(log_.contains("\"Bare\" needs a ParticleSystem and pictures"));
}

TEST_F(Effects, TapSparklesStayUntilHalfASecondAfterTheLastTap) {
    GameObject pool = GameObject::create("Sparkles");
    auto* sparkles = pool.addComponent<ShowParticles>();
    for (int i = 0; i < 9; ++i) {
        GameObject s = childOf(pool, "Sparkle");
        s.setActive(false);
        sparkles->particles.push_back(s);
    }
    engine.step();
    auto anyShown = [&] {
        // Looks at the first eight sparkles; the ninth, index 8, is the one the celebration uses.
        for (int i = 0; i < 8; ++i)
            if (sparkles->particles[static_cast<size_t>(i)].activeSelf()) return true;
        return false;
    };
    ShowParticles::ClickCall({1, 2, 0});
    run(0.3f);
    ShowParticles::ClickCall({-1, 0, 0});
    run(0.45f);
    EXPECT_TRUE(anyShown()) << "0.75 s after the first tap, 0.45 s after the second";
    // Now 0.55 seconds after the second tap, just past the half second that this tap started anew.
    run(0.1f);
    EXPECT_FALSE(anyShown());

    ShowParticles::ClickCall({3, 4, 0}, 5);
    EXPECT_TRUE(sparkles->particles[5].activeSelf());
    EXPECT_EQ(sparkles->particles[5].transform().position().x, 3);
    run(1);
    EXPECT_TRUE(sparkles->particles[5].activeSelf()) << "no timer for a chosen sparkle";
    // Nine effects are listed, so index 12 is out of range and has to end in a message instead of
    // a read past the list.
    ShowParticles::ClickCall({0, 0, 0}, 12);
    EXPECT_TRUE(log_.contains("no effect 12"));
}

TEST_F(Effects, TheCelebrationCheersAtEachPlaceInTurn) {
    GameObject pool = GameObject::create("Sparkles");
    auto* sparkles = pool.addComponent<ShowParticles>();
    for (int i = 0; i < 9; ++i) {
        sparkles->particles.push_back(childOf(pool, "Effect"));
        sparkles->particles.back().setActive(false);
    }
    GameObject character = GameObject::create("Cheer");
    auto* cheer = character.addComponent<trigerAnim>();
    cheer->position = {{-2, 1, 0}, {2, 1, 0}};
    // The character is active when created and hides itself once its component has started, which
    // takes a frame.
    engine.step();
    EXPECT_FALSE(character.activeSelf()) << "hidden until a celebration";

    ShowParticles::Celebration();
    EXPECT_TRUE(sparkles->particles[8].activeSelf());
    EXPECT_TRUE(character.activeSelf());
    EXPECT_EQ(character.transform().position().x, -2);
    // Calling end() stands in for a cheer that has run out. With two places the first call moves
    // on to x = 2, and the second finds no place left, stops the play and hides the character.
    cheer->end();
    EXPECT_EQ(character.transform().position().x, 2);
    EXPECT_TRUE(trigerAnim::play);
    cheer->end();
    EXPECT_FALSE(trigerAnim::play);
    EXPECT_FALSE(character.activeSelf());
    ShowParticles::Celebration();
    EXPECT_EQ(character.transform().position().x, -2) << "a new cheer starts at the first place";
}

}  // namespace
}  // namespace lq::test
