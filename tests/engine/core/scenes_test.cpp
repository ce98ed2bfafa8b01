/*
 * Loads scenes, prefabs and records from the test content and checks what then stands in the
 * world. loadNow switches within the call, while loadScene and loadSceneAsync need engine steps
 * before the new scene is active. Loads that must fail are checked from two sides: the log names
 * the problem, and the world keeps the roots it had.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "Probe.h"
#include "engine/scene/SceneDirector.h"
#include "platform/resources.h"
#include "platform/scenes.h"

namespace lq::test {
namespace {

// The test framework builds a new one for each test, so no scene, hook or cached prefab is carried
// over through the engine.
struct Scenes : ::testing::Test {
    EngineFixture f;
    engine::SceneDirector& director() { return f.engine.scenes(); }
};

TEST_F(Scenes, FileFieldsReferencesAndPrefabInstances) {
    ASSERT_TRUE(director().loadNow("First"));
    EXPECT_EQ(SceneManager::activeSceneName(), "First");
    EXPECT_EQ(SceneManager::activeSceneNumber(), 0);
    GameObject keeper = GameObject::find("keeper");
    GameObject plain = GameObject::find("plain");
    ASSERT_TRUE(keeper && plain);
    auto* k = keeper.getComponent<Probe>();
    auto* p = plain.getComponent<Probe>();
    EXPECT_EQ(k->label, "kept");
    // This reference and p->other below point in opposite directions, so whichever object is made
    // first refers to one that does not exist yet. References can only be settled once both are
    // there.
    EXPECT_TRUE(k->target == plain);
    EXPECT_FLOAT_EQ(p->speed, 2.5f);
    EXPECT_EQ(p->other.get(), k);
    EXPECT_EQ(p->numbers, (std::vector<int>{1, 2, 3}));
    EXPECT_FLOAT_EQ(plain.transform().position().y, 2);

    // The prefab instance is a copy whose own references point into it.
    Transform hand = plain.transform().find("hand");
    ASSERT_TRUE(hand);
    EXPECT_FLOAT_EQ(hand.position().x, 11);
    auto* handProbe = hand.gameObject().getComponent<Probe>();
    Transform thumb = hand.find("thumb");
    EXPECT_TRUE(handProbe->target == thumb.gameObject());
    EXPECT_EQ(handProbe->other.get(), thumb.gameObject().getComponent<Probe>());
    // The cached prefab itself stays inactive; only its copies take part in the scene.
    EXPECT_FALSE(Resources::loadPrefab("Test/Hand").activeInHierarchy());
}

TEST_F(Scenes, LoadingDestroysTheOldSceneButKeepsSurvivors) {
    ASSERT_TRUE(director().loadNow("First"));
    GameObject keeper = GameObject::find("keeper");
    GameObject plain = GameObject::find("plain");
    GameObject::dontDestroyOnLoad(keeper);
    f.engine.step();
    SceneManager::loadScene("Second");
    EXPECT_EQ(SceneManager::activeSceneName(), "First");  // switches at the end of the frame
    // Cleared between the request and the step, so the list holds just the events of the switch.
    events().clear();
    f.engine.step();
    EXPECT_EQ(SceneManager::activeSceneName(), "Second");
    EXPECT_TRUE(keeper);
    EXPECT_FALSE(plain);
    EXPECT_TRUE(GameObject::find("second"));
    // Gives the position of an event, or the size of the list if it never happened. The last check
    // uses that to show that the survivor was not disabled.
    auto at = [](const char* e) { return std::find(events().begin(), events().end(), e) - events().begin(); };
    // The old scene has to be taken down before anything in the new one wakes.
    EXPECT_LT(at("plain:onDestroy"), at("second:awake"));
    EXPECT_EQ(at("keeper:onDisable"), static_cast<long>(events().size()));
}

TEST_F(Scenes, AsyncLoadReportsProgressThenSwitches) {
    ASSERT_TRUE(director().loadNow("First"));
    auto op = SceneManager::loadSceneAsync(1);
    // Below any real progress, so the first reading passes even if it is 0.
    float last = -1;
    int frames = 0;
    // The limit of 10 frames turns a load that never finishes into a failed check instead of a
    // hanging test.
    while (!op->isDone() && frames < 10) {
        EXPECT_GE(op->progress(), last);
        last = op->progress();
        f.engine.step();
        ++frames;
    }
    EXPECT_TRUE(op->isDone());
    EXPECT_FALSE(op->failed());
    // More than one step shows that the load is spread over frames.
    EXPECT_GT(frames, 1);
    EXPECT_EQ(SceneManager::activeSceneName(), "Second");
}

struct BadScene {
    const char* scene;
    const char* expected;  // a fragment of the log line
};

class BrokenScenes : public Scenes, public ::testing::WithParamInterface<BadScene> {};

TEST_P(BrokenScenes, LeaveTheCurrentSceneAndNameTheProblem) {
    ASSERT_TRUE(director().loadNow("First"));
    // Counted after the good load, so that objects left over from a half-built scene would show as
    // a difference.
    const size_t before = f.engine.world().roots(engine::Space::Scene).size();
    log::Capture capture;
    EXPECT_FALSE(director().loadNow(GetParam().scene));
    EXPECT_TRUE(capture.contains(GetParam().expected)) << capture.lines().at(0).text;
    EXPECT_EQ(SceneManager::activeSceneName(), "First");
    EXPECT_EQ(f.engine.world().roots(engine::Space::Scene).size(), before);
    EXPECT_TRUE(f.engine.world().roots(engine::Space::Template).size() <= 1u);  // only the cached prefab
}

// The rows fail at different stages: a wrong value inside a file, a file that cannot be read, and
// a name the scene table does not hold.
INSTANTIATE_TEST_SUITE_P(
    Engine, BrokenScenes,
    ::testing::Values(BadScene{"Broken", "Broken.scene: at objects[1].components[0].fields.speed: expected a number"},
                      BadScene{"Missing", "Missing.scene: cannot be read"},
                      BadScene{"Nowhere", "no scene 'Nowhere' in the scene table"}));

TEST_F(Scenes, BrokenPrefabsReturnEmptyWithOneLine) {
    struct Case {
        const char* path;
        const char* expected;
    } cases[] = {
        {"Test/Absent", "no prefab at 'Test/Absent'"},
        {"Test/Loop", "contains itself"},
        {"Test/BadRef", "no object with id 'nowhere' in this file"},
        {"Test/HugeNumber", "HugeNumber.prefab: not valid JSON"},
    };
    for (const Case& c : cases) {
        // A new capture for each case, so a line logged by an earlier one cannot satisfy it.
        log::Capture capture;
        EXPECT_FALSE(Resources::loadPrefab(c.path)) << c.path;
        EXPECT_TRUE(capture.contains(c.expected)) << c.path;
    }
    // No scene was loaded here, so even one template would be a remnant of a refused prefab.
    EXPECT_TRUE(f.engine.world().roots(engine::Space::Template).empty());
}

TEST_F(Scenes, RecordsAreCachedJson) {
    const nlohmann::json* record = Resources::loadJson("Test/Record");
    ASSERT_NE(record, nullptr);
    EXPECT_EQ((*record)["Setting"], 3);
    // The same address, not just equal content: the second call has to come from the cache.
    EXPECT_EQ(Resources::loadJson("Test/Record"), record);
    EXPECT_TRUE(Resources::exists("Test/Hand"));
    log::Capture capture;
    EXPECT_EQ(Resources::loadJson("Test/None"), nullptr);
    EXPECT_TRUE(capture.contains("no record at 'Test/None'"));
}

TEST_F(Scenes, HooksRunAroundTheFirstSceneOnly) {
    std::vector<std::string> order;
    SceneManager::addHook(LoadHook::BeforeFirstScene, [&] { order.push_back("before"); });
    SceneManager::addHook(LoadHook::AfterFirstScene, [&] {
        // Looking for an object of the first scene tells whether the hook ran before or after it
        // was built.
        order.push_back(GameObject::find("keeper") ? "after, scene up" : "after, no scene");
    });
    director().loadNow("First");
    // The second load must add nothing, which the exact comparison of the list proves.
    director().loadNow("Second");
    EXPECT_EQ(order, (std::vector<std::string>{"before", "after, scene up"}));
}

}  // namespace
}  // namespace lq::test
