/*
 * Runs particle systems inside a small headless engine and checks what they emit, how they move,
 * what they draw and how they load from prefab files. A test gets a stopped emitter from
 * ParticleFixture, sets its fields, calls play() and then advances frames with frame() or until(),
 * reading the live particles in between. Time, the random generator and the log are shared by the
 * whole process, so tests seed, scale or capture them around the frames they measure. The scene
 * tests use PrefabFixture instead, which writes its prefabs to a temporary folder before the
 * engine starts.
 */
#include "engine/particles/Particles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <utility>
#include <vector>

#include "app/component_types.h"
#include "engine/draw/DrawFixture.h"
#include "engine/temp_dir.h"
#include "platform/log.h"
#include "platform/particles.h"
#include "platform/random.h"
#include "platform/resources.h"
#include "platform/time.h"

namespace lq::test {
namespace {

// The drawing fixture (8 x 4 pixels, one pixel a unit, world (0, 0) at the centre) with
// particles installed.
struct ParticleFixture : DrawFixture {
    explicit ParticleFixture(int w = 8, int h = 4) : DrawFixture(w, h) { engine::installParticles(engine); }

    // A stopped emitter at (x, y) that spawns still, long-lived particles only when told.
    static ParticleSystem* emitter(float x = 0, float y = 0) {
        GameObject o = GameObject::create("emitter");
        o.transform().setPosition({x, y, 0});
        auto* p = o.addComponent<ParticleSystem>();
        // Stopped before the fields change, so that a test can finish its settings and start the
        // cycle itself with play().
        p->stop();
        p->rateOverTime = 0;
        p->startSpeed = 0;
        // Ten seconds outlasts the runs that count births, so a count there is not lowered by
        // deaths unless the test sets a shorter lifetime.
        p->startLifetime = 10;
        p->shapeAngle = 0;
        return p;
    }

    // Runs frames until `seconds` of game time have passed since the fixture started.
    void until(double seconds) {
        while (Time::time() < seconds - 1e-6) frame();
    }
};

std::vector<Vec2> worldPositions(const ParticleSystem& p) {
    std::vector<Vec2> out;
    // Particles may be stored relative to the emitter or in world space. Mapping them through
    // simulationToWorld() lets a test compare positions without knowing which.
    const Affine2D toWorld = p.simulationToWorld();
    for (const Particle& q : p.particles()) out.push_back(toWorld.apply(q.position));
    return out;
}

bool samePositions(const std::vector<Vec2>& a, const std::vector<Vec2>& b) {
    // Differing sizes must return here, because the loop indexes b with the bounds of a.
    // Coordinates are then compared exactly, with no tolerance, and in order.
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i].x != b[i].x || a[i].y != b[i].y) return false;
    return true;
}

// ---- emission -----------------------------------------------------------------------------

TEST(Particles, BurstsEmitTheirCountAtTheirTime) {
    struct Case {
        const char* name;
        ParticleBurst burst;
        bool loop;
        std::vector<std::pair<double, int>> counts;  // (seconds since play, live particles)
    };
    // In the looping case a burst of 2 at 0.25 s in a 1 s cycle fires at 0.25, 1.25 and 2.25 s.
    // With a 10 s lifetime the births add up: 2 at 1.2 s, 4 at 1.3 s and 6 at 2.3 s. In the last
    // case the burst time of 1.5 s lies past the end of the 1 s cycle, so no cycle reaches it.
    const Case cases[] = {
        {"at the start, in the first frame", {0, 5}, false, {{1.0 / 60, 5}, {2, 5}}},
        {"at its time", {0.5f, 3}, false, {{0.45, 0}, {0.55, 3}, {2, 3}}},
        {"again each cycle when looping",
         {0.25f, 2},
         true,
         {{0.2, 0}, {0.3, 2}, {1.2, 2}, {1.3, 4}, {2.3, 6}}},
        {"never when outside the cycle", {1.5f, 4}, true, {{3, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new fixture for each case starts game time afresh, so the seconds in the table also
        // count from play().
        ParticleFixture f;
        ParticleSystem* p = f.emitter();
        p->duration = 1;
        p->loop = c.loop;
        p->bursts = {c.burst};
        p->play();
        for (auto [seconds, count] : c.counts) {
            f.until(seconds);
            EXPECT_EQ(p->particleCount(), count) << "at " << seconds << " s";
        }
    }
}

TEST(Particles, RateEmitsAboutRateTimesSeconds) {
    struct Case {
        float rate;
        double seconds;
    };
    for (const Case c : {Case{10, 1}, Case{30, 2}, Case{45, 0.5}, Case{0.5f, 4}}) {
        SCOPED_TRACE(c.rate);
        ParticleFixture f;
        ParticleSystem* p = f.emitter();
        p->rateOverTime = c.rate;
        p->play();
        f.until(c.seconds);
        // The product need not be whole: 45 a second for 0.5 s gives 22.5, hence a tolerance of
        // one particle. The longest run is 4 s, shorter than the lifetime, so the live count
        // equals the births.
        EXPECT_NEAR(p->particleCount(), c.rate * c.seconds, 1.0);
    }
}

TEST(Particles, MaxParticlesCapsEverySpawn) {
    ParticleFixture f;
    ParticleSystem* p = f.emitter();
    p->maxParticles = 10;
    // The burst alone asks for five times the cap, so the first frame must already cut it to 10.
    p->bursts = {{0, 50}};
    p->rateOverTime = 100;
    p->play();
    f.frame();
    EXPECT_EQ(p->particleCount(), 10);
    // A second at rate 100 would add about 100 more. Nothing has died to make room, so the count
    // must not move.
    f.until(1);
    EXPECT_EQ(p->particleCount(), 10);
}

// ---- life and control ---------------------------------------------------------------------

TEST(Particles, ParticlesDieAfterTheirLifetimeAndANonLoopingSystemThenEnds) {
    ParticleFixture f;
    ParticleSystem* p = f.emitter();
    p->loop = false;
    p->duration = 1;
    // The lifetime is half the cycle, which separates the two endings: the particles are gone soon
    // after 0.5 s, while the system plays on until 1 s.
    p->startLifetime = 0.5f;
    p->bursts = {{0, 4}};
    p->play();
    f.until(0.45);
    EXPECT_EQ(p->particleCount(), 4);
    f.until(0.55);
    EXPECT_EQ(p->particleCount(), 0);
    EXPECT_TRUE(p->isPlaying());  // the cycle has not ended yet
    f.until(1.05);
    EXPECT_FALSE(p->isPlaying());
    // With emission over and no particle left, neither reason to count as alive remains.
    EXPECT_FALSE(p->isAlive());
}

TEST(Particles, StopLetsTheLivingDieAndClearRemovesThem) {
    ParticleFixture f;
    ParticleSystem* p = f.emitter();
    p->rateOverTime = 20;
    p->startLifetime = 1;
    p->play();
    f.until(0.5);
    const int living = p->particleCount();
    // 20 a second for 0.5 s gives about 10. The lower bound makes sure the checks after stop()
    // have particles to work on.
    ASSERT_GT(living, 5);
    p->stop();
    EXPECT_FALSE(p->isPlaying());
    // A stopped system still counts as alive while particles from before the stop live out their
    // time.
    EXPECT_TRUE(p->isAlive());
    f.until(0.6);
    EXPECT_LE(p->particleCount(), living);  // none new
    EXPECT_GT(p->particleCount(), 0);
    // The last birth was at about 0.5 s and lives 1 s, so by 1.6 s the youngest has died too.
    f.until(1.6);
    EXPECT_EQ(p->particleCount(), 0);
    EXPECT_FALSE(p->isAlive());

    p->play();
    f.until(2.1);
    ASSERT_GT(p->particleCount(), 0);
    // The count must be zero straight after the call, without waiting for a frame.
    p->clear();
    EXPECT_EQ(p->particleCount(), 0);
    EXPECT_TRUE(p->isPlaying());  // emitting goes on
    f.until(2.3);
    EXPECT_GT(p->particleCount(), 0);
}

// The methods are reached through their string names, as a message to the game object, and each
// message must report one receiver.
TEST(Particles, PlayAndStopRunByName) {
    ParticleFixture f;
    ParticleSystem* p = f.emitter();
    EXPECT_EQ(p->gameObject().sendMessage("Play"), 1);
    EXPECT_TRUE(p->isPlaying());
    EXPECT_EQ(p->gameObject().sendMessage("Stop"), 1);
    EXPECT_FALSE(p->isPlaying());
}

// A one-shot effect object is switched off and on again: each time it runs afresh.
TEST(Particles, DisablingClearsAndReEnablingPlaysFromTheStart) {
    ParticleFixture f;
    ParticleSystem* p = f.emitter();
    // Set after emitter() has stopped the system, so it matters for the later setActive(true),
    // which must start play without a call to play().
    p->playOnAwake = true;
    p->loop = false;
    p->duration = 1;
    p->bursts = {{0, 3}};
    p->play();
    // This is past the 1 s cycle, so emission has ended, but the 3 particles with their 10 s
    // lifetime are still there for setActive(false) to clear.
    f.until(1.5);
    EXPECT_EQ(p->particleCount(), 3);
    p->gameObject().setActive(false);
    EXPECT_EQ(p->particleCount(), 0);
    EXPECT_FALSE(p->isAlive());
    // Game time moves on while the object is off. That gap must not show in the system's own clock
    // afterwards.
    f.until(2);
    p->gameObject().setActive(true);
    EXPECT_TRUE(p->isPlaying());
    f.frame();
    EXPECT_EQ(p->particleCount(), 3);
    // One frame after the restart the clock should be near 1/60 s. Resuming the old cycle would
    // leave it past 1 s.
    EXPECT_LT(p->time(), 0.1f);
}

TEST(Particles, TimeScaleZeroHoldsThem) {
    ParticleFixture f;
    ParticleSystem* p = f.emitter();
    // Speed, spread, gravity and emission are all switched on, so that each of them would disturb
    // the positions if the pause let it through.
    p->startSpeed = 2;
    p->shapeAngle = 45;
    p->gravityModifier = 1;
    p->rateOverTime = 20;
    p->play();
    f.until(0.5);
    const std::vector<Vec2> before = worldPositions(*p);
    const float time = p->time();
    Time::setTimeScale(0);
    // Frames are counted here because until() would never return: it waits for game time, which
    // stands still at scale 0.
    for (int i = 0; i < 30; ++i) f.frame();
    EXPECT_TRUE(samePositions(worldPositions(*p), before));
    EXPECT_EQ(p->time(), time);
    Time::setTimeScale(1);
    // A single frame at normal scale must move the particles again, which shows that the earlier
    // match came from the pause.
    f.frame();
    EXPECT_FALSE(samePositions(worldPositions(*p), before));
}

// ---- motion -------------------------------------------------------------------------------

TEST(Particles, TheSameSeedGivesTheSamePositions) {
    auto run = [](uint64_t seed) {
        // Seeding comes before the emitter exists, so every random draw of the run starts from the
        // same state. Only the seed differs between runs.
        Random::seed(seed);
        ParticleFixture f;
        ParticleSystem* p = f.emitter(1, 2);
        p->shape = ParticleShape::Circle;
        p->shapeRadius = 2;
        p->startSpeed = 3;
        p->rateOverTime = 30;
        p->play();
        f.until(1);
        return worldPositions(*p);
    };
    const std::vector<Vec2> first = run(7);
    // About 30 births are expected in the second. Without this bound two empty lists would count
    // as the same positions.
    ASSERT_GT(first.size(), 20u);
    EXPECT_TRUE(samePositions(run(7), first));
    EXPECT_FALSE(samePositions(run(8), first));
}

TEST(Particles, ShapesAimWhereTheySay) {
    Random::seed(3);
    ParticleFixture f;
    ParticleSystem* cone = f.emitter();
    cone->shapeAngle = 30;
    cone->startSpeed = 1;
    cone->bursts = {{0, 40}};
    cone->transform().setRotation(90);  // up is now world -x
    // World space stores velocities along the world axes, so the emitter's rotation shows in them
    // directly. A speed of 1 within 30 degrees of world -x then has an x of at most -0.866.
    cone->simulationSpace = SimulationSpace::World;
    ParticleSystem* circle = f.emitter(5, 0);
    circle->shape = ParticleShape::Circle;
    circle->shapeRadius = 2;
    circle->startSpeed = 1;
    circle->bursts = {{0, 40}};
    cone->play();
    circle->play();
    f.frame();
    const float cos30 = std::cos(30 * 3.14159265f / 180);
    for (const Particle& q : cone->particles())
        EXPECT_LE(q.velocity.x, -cos30 + 1e-4f);  // within 30 degrees of world -x
    // The circle emitter stands at x = 5, yet the distance is measured from (0, 0): these
    // positions are relative to the emitter. They are read in the frame of birth, before any
    // movement could carry a particle past the radius.
    for (const Particle& q : circle->particles()) {
        const float r = std::hypot(q.position.x, q.position.y);
        EXPECT_LE(r, 2 + 1e-3f);
        // Outwards: the velocity points the way of the position.
        EXPECT_GE(q.velocity.x * q.position.x + q.velocity.y * q.position.y, r * (1 - 1e-3f) - 1e-3f);
    }
}

TEST(Particles, LocalParticlesFollowTheEmitterWorldOnesStay) {
    struct Case {
        SimulationSpace space;
        float seenX;  // world x of the particle after the emitter moved from 0 to 3
    };
    for (const Case c : {Case{SimulationSpace::Local, 3}, Case{SimulationSpace::World, 0}}) {
        ParticleFixture f;
        ParticleSystem* p = f.emitter();
        p->simulationSpace = c.space;
        p->bursts = {{0, 1}};
        p->play();
        f.frame();
        // The particle is born with the emitter at 0 and the move comes afterwards. A local
        // particle keeps its offset of 0 and is seen at 3, a world one keeps its position and is
        // seen at 0.
        p->transform().setPosition({3, 0, 0});
        f.frame();
        ASSERT_EQ(p->particleCount(), 1);
        EXPECT_FLOAT_EQ(worldPositions(*p)[0].x, c.seenX);
    }
}

TEST(Particles, GravityPullsDownTheWorldInEitherSpace) {
    for (SimulationSpace space : {SimulationSpace::Local, SimulationSpace::World}) {
        ParticleFixture f;
        ParticleSystem* p = f.emitter();
        // The turn makes the local axes differ from the world's. In local space a downward world
        // pull must be stored as a velocity along local -x; gravity applied along local -y by
        // mistake would show up in v.x.
        p->transform().setRotation(90);
        p->simulationSpace = space;
        p->gravityModifier = 1;
        p->bursts = {{0, 1}};
        p->play();
        f.frame();
        f.until(1 + 1.0 / 60);  // one second of falling after its birth
        ASSERT_EQ(p->particleCount(), 1);
        // applyVector() turns the velocity into world axes, so both spaces can be held to the same
        // expected value.
        const Vec2 v = p->simulationToWorld().applyVector(p->particles()[0].velocity);
        EXPECT_NEAR(v.x, 0, 1e-3);
        EXPECT_NEAR(v.y, -ParticleSystem::kGravity, 1e-2);
    }
}

TEST(Particles, SizeAndColourBlendOverTheLifetime) {
    ParticleFixture f;
    ParticleSystem* p = f.emitter();
    p->startLifetime = 1;
    p->startSize = 2;
    p->startColor = {1, 0.5f, 1, 1};
    p->sizeOverLifetime = {1, 0};
    p->colorOverLifetime = {{1, 1, 1, 1}, {0, 1, 1, 0}};
    p->bursts = {{0, 1}};
    p->play();
    f.frame();
    // The first frame gives birth at age 0, so the extra 1/60 s brings the particle to exactly
    // half its life.
    f.until(0.5 + 1.0 / 60);
    ASSERT_EQ(p->particleCount(), 1);
    const Particle& q = p->particles()[0];
    ASSERT_NEAR(q.age, 0.5f, 1e-4);
    // Halfway from 1 to 0 the size factor is 0.5, and 0.5 times the start size of 2 is 1.
    EXPECT_NEAR(p->sizeOf(q), 1, 1e-3);
    const Color c = p->colorOf(q);
    // Each channel is the start colour times the blended factor: red 1 * 0.5, green 0.5 * 1 and
    // alpha 1 * 0.5. Green differs from red in where its half comes from, so dropping either
    // factor would be noticed.
    EXPECT_NEAR(c.r, 0.5f, 1e-3);
    EXPECT_NEAR(c.g, 0.5f, 1e-3);
    EXPECT_NEAR(c.a, 0.5f, 1e-3);
}

// ---- drawing ------------------------------------------------------------------------------

TEST(ParticleDrawing, AStillParticleDrawsItsSpriteAtTheEmitter) {
    ParticleFixture f;
    // The green square covers the same four pixels as the particle, so the colour of pixel (1, 1)
    // tells which of the two is on top.
    SpriteRenderer* below = f.drawer("green", DrawFixture::plain(2, 2, {0, 1, 0, 1}), -3, -1);
    ParticleSystem* p = f.emitter(-3, -1);   // screen pixel (1, 1)
    p->setSprite(DrawFixture::plain(1, 1));  // pivot at its lower-left corner
    // Size 2 scales the one-pixel sprite to 2 x 2. With its lower-left corner at (-3, -1) it fills
    // columns 1 and 2 and rows 1 and 2 of the picture.
    p->startSize = 2;
    p->startColor = {1, 0, 0, 1};
    p->sortingOrder = 1;
    p->bursts = {{0, 1}};
    p->play();
    f.frame();
    EXPECT_EQ(DrawFixture::rows(),
              (std::vector<std::string>{"........", ".RR.....", ".RR.....", "........"}));

    p->sortingOrder = -1;  // now below the drawer
    f.frame();
    EXPECT_EQ(DrawFixture::pixel(1, 1), 0x00ff00u);

    p->sortingOrder = 0;
    below->sortingLayerName = "Background";  // the layer counts before the order
    p->setSprite(DrawFixture::plain(1, 1, {0, 0, 1, 1}));
    p->startColor = {1, 1, 1, 1};  // only for particles born from now on
    f.frame();
    // The new blue sprite reaches the living particle, but its tint stays red, and (0, 0, 1) times
    // (1, 0, 0) is black. Blue would mean the new start colour was applied to it, green that the
    // layer was ignored.
    EXPECT_EQ(DrawFixture::pixel(1, 1), 0x000000u);  // red over blue: the living one's tint

    p->gameObject().setActive(false);
    // Switching the object off must also repaint the area the particle covered, which uncovers the
    // green square.
    f.frame();
    EXPECT_EQ(DrawFixture::pixel(1, 1), 0x00ff00u);
}

TEST(ParticleDrawing, ADyingParticleRedrawsOnlyItsOwnArea) {
    // The seed fixes the two random places in the circle, so the redrawn area is the same in each
    // run.
    Random::seed(11);
    ParticleFixture f(32, 32);
    ParticleSystem* p = f.emitter();
    p->setSprite(DrawFixture::plain(1, 1));
    p->shape = ParticleShape::Circle;
    p->shapeRadius = 12;
    p->startLifetime = 1;
    // With a 1 s lifetime both particles are alive at 0.75 s, and the first dies around 1 s, well
    // before the second.
    p->bursts = {{0, 1}, {0.5f, 1}};
    p->play();
    f.until(0.75);
    ASSERT_EQ(p->particleCount(), 2);
    f.frame();
    EXPECT_EQ(f.drawing->compositor().lastStats().pixelsRedrawn, 0);  // still ones stay put
    // The loop ends on the very frame the count drops, so lastStats() below describes the frame of
    // the death. The limit of 30 frames keeps a particle that never dies from hanging the test.
    for (int i = 0; i < 30 && p->particleCount() == 2; ++i) f.frame();
    ASSERT_EQ(p->particleCount(), 1);
    const auto redrawn = f.drawing->compositor().lastStats().pixelsRedrawn;
    EXPECT_GT(redrawn, 0);
    // A one-pixel square at a fractional place touches at most two columns and two rows. Redrawing
    // the whole picture would be 32 * 32 = 1024 pixels.
    EXPECT_LE(redrawn, 2 * 2);  // the first one's area: the second kept its key
}

// ---- scene files --------------------------------------------------------------------------

struct PrefabFixture {
    PrefabFixture() : engine(config(dir)) {
        app::registerComponentTypes(engine.registry());
        engine::installDrawing(engine);
        engine::installParticles(engine);
    }
    // Static because it runs in the initializer list, before the engine member exists. It fills
    // the folder with files and returns a configuration that points at it.
    static engine::EngineConfig config(const TempDir& dir) {
        const std::filesystem::path art = dir.path() / "resources" / "Fx";
        std::filesystem::create_directories(art);
        std::filesystem::create_directories(dir.path() / "scenes");
        const std::vector<std::uint8_t> png = encodePng(Texture2D(2, 2));
        writeFile(art / "spark.png", std::string(png.begin(), png.end()));
        // Most values are chosen to be recognisable when read back. Enums are written as numbers:
        // shape 1 is read as Circle and simulationSpace 1 as World.
        writeFile(art / "Confetti.prefab", R"({"object": {"name": "Confetti", "components": [
            {"type": "ParticleSystem", "fields": {
                "loop": false, "duration": 2, "startLifetime": 1.5, "startSpeed": 4, "startSize": 0.3,
                "startColor": [1, 0, 0, 1], "gravityModifier": 0.5, "rateOverTime": 0,
                "bursts": [{"time": 0, "count": 30}, {"time": 0.5, "count": 10}],
                "shape": 1, "shapeRadius": 0.5, "sizeOverLifetime": [1, 0],
                "colorOverLifetime": [[1, 1, 1, 1], [1, 1, 1, 0]], "maxParticles": 200,
                "simulationSpace": 1, "sprite": "Fx/spark", "sortingLayerName": "Effects",
                "sortingOrder": 15}}]}})");
        // Well-formed but out of range: the load must succeed and the values be corrected.
        writeFile(art / "Odd.prefab", R"({"object": {"name": "Odd", "components": [
            {"type": "ParticleSystem", "fields": {"rateOverTime": -3, "duration": 0,
                "bursts": [{"time": 0, "count": -2}, {"time": 0.5, "count": -1}]}}]}})");
        // This prefab and the next two are malformed: a number in place of a burst, a misspelt
        // key, and three entries where a pair belongs. These must fail the load instead of being
        // corrected.
        writeFile(art / "BadBurst.prefab", R"({"object": {"name": "Bad", "components": [
            {"type": "ParticleSystem", "fields": {"bursts": [5]}}]}})");
        writeFile(art / "BadKey.prefab", R"({"object": {"name": "Bad", "components": [
            {"type": "ParticleSystem", "fields": {"bursts": [{"time": 0, "cout": 3}]}}]}})");
        writeFile(art / "BadPair.prefab", R"({"object": {"name": "Bad", "components": [
            {"type": "ParticleSystem", "fields": {"sizeOverLifetime": [1, 2, 3]}}]}})");
        engine::EngineConfig c;
        c.contentDir = dir.path().string();
        return c;
    }
    // Must stay declared before the engine. Members are built in this order, and the engine's
    // configuration is made from the folder; on destruction the engine goes first, while its
    // content still exists.
    TempDir dir;
    engine::Engine engine;
};

TEST(ParticleScenes, FieldsComeFromTheFile) {
    PrefabFixture f;
    GameObject o = Resources::loadPrefab("Fx/Confetti");
    ASSERT_TRUE(o);
    const auto* p = o.getComponent<ParticleSystem>();
    ASSERT_TRUE(p);
    EXPECT_FALSE(p->loop);
    EXPECT_EQ(p->duration, 2);
    EXPECT_EQ(p->startLifetime, 1.5f);
    EXPECT_EQ(p->startSize, 0.3f);
    EXPECT_EQ(p->startColor.g, 0);
    EXPECT_EQ(p->gravityModifier, 0.5f);
    ASSERT_EQ(p->bursts.size(), 2u);
    EXPECT_EQ(p->bursts[1].time, 0.5f);
    EXPECT_EQ(p->bursts[1].count, 10);
    EXPECT_EQ(p->shape, ParticleShape::Circle);
    EXPECT_EQ(p->sizeOverLifetime.end, 0);
    EXPECT_EQ(p->colorOverLifetime.end.a, 0);
    EXPECT_EQ(p->maxParticles, 200);
    EXPECT_EQ(p->simulationSpace, SimulationSpace::World);
    EXPECT_EQ(p->sprite(), Resources::load<Sprite>("Fx/spark"));
    EXPECT_EQ(p->sortingLayerName, "Effects");
    EXPECT_EQ(p->sortingOrder, 15);
    EXPECT_FALSE(p->isPlaying());  // a prefab is not in the scene

    // A copy takes the fields, plays on awake, and its bursts fire.
    auto* copy = GameObject::instantiate(o).getComponent<ParticleSystem>();
    EXPECT_EQ(copy->bursts.size(), 2u);
    EXPECT_TRUE(copy->isPlaying());
    f.engine.step();
    // One step fires only the burst at time 0. The other 10 particles are due at 0.5 s.
    EXPECT_EQ(copy->particleCount(), 30);
}

TEST(ParticleScenes, OutOfRangeValuesSettleWithOneLine) {
    PrefabFixture f;
    // The capture starts before the load, so the single expected line covers loading and
    // instantiating together.
    log::Capture quiet;
    GameObject o = GameObject::instantiate(Resources::loadPrefab("Fx/Odd"));
    ASSERT_TRUE(o);
    const auto* p = o.getComponent<ParticleSystem>();
    EXPECT_EQ(p->rateOverTime, 0);
    EXPECT_EQ(p->duration, ParticleSystem::kMinDuration);
    EXPECT_EQ(p->bursts[0].count, 0);
    // Three fields are wrong, and two bursts among them, yet they share one line in which bursts
    // is named once.
    ASSERT_EQ(quiet.lines().size(), 1u);
    EXPECT_TRUE(quiet.contains("ParticleSystem 'Odd"));
    EXPECT_TRUE(
        quiet.contains("out of range: duration, rateOverTime, bursts; using the nearest sound values"));
    for (int i = 0; i < 30; ++i) f.engine.step();  // a tiny looping cycle does not stall
    // The rate and the burst counts were raised to 0, so however often the short cycle repeats,
    // nothing is born.
    EXPECT_EQ(p->particleCount(), 0);
}

TEST(ParticleScenes, MalformedValuesFailTheLoad) {
    PrefabFixture f;
    struct Case {
        const char* prefab;
        const char* line;
    };
    for (const Case c :
         {Case{"Fx/BadBurst", "expected a burst"}, Case{"Fx/BadKey", "unknown key 'cout' in a burst"},
          Case{"Fx/BadPair", "expected [start, end]"}}) {
        // A capture for each case keeps a message from an earlier prefab from satisfying a later
        // check.
        log::Capture quiet;
        EXPECT_FALSE(Resources::loadPrefab(c.prefab));
        EXPECT_TRUE(quiet.contains(c.line)) << c.prefab;
    }
}

}  // namespace
}  // namespace lq::test
