/*
 * Keeps the table of scene names and swaps the scene in the World for another one. A scene's
 * number is its index in that table. request() and requestAsync() only note what is wanted, and
 * applyPendingLoad() acts on it at one point of the frame, while loadNow() switches at once. Both
 * ways end in switchTo(), which builds the new scene before it destroys the old. The SceneManager
 * functions pass their calls on to the current engine's director.
 */
#include "engine/scene/SceneDirector.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/core/FreedMemory.h"
#include "engine/core/World.h"
#include "engine/resources/ResourceStore.h"
#include "engine/scene/SceneFile.h"
#include "platform/log.h"

namespace lq::engine {

// Shared by the caller, who polls it through SceneLoad, and the director, which writes the fields.
class SceneDirector::AsyncLoad : public SceneLoad {
public:
    explicit AsyncLoad(int number) : number(number) {}
    float progress() const override { return progress_; }
    bool isDone() const override { return done_; }
    bool failed() const override { return failed_; }

    int number;
    float progress_ = 0;
    bool done_ = false, failed_ = false;
};

SceneDirector::SceneDirector(World& world, ResourceStore& resources, std::string scenesDir)
    : world_(world), resources_(resources), dir_(std::move(scenesDir)) {
    std::ifstream in(dir_ + "/scenes.json");
    if (!in) return;  // a program with no scene table (unit tests) loads none
    auto doc = nlohmann::json::parse(in, nullptr, false);
    if (doc.is_discarded() || !doc.contains("scenes") || !doc["scenes"].is_array()) {
        log::error("SceneManager: " + dir_ + "/scenes.json is not a scene table {\"scenes\": [names]}");
        return;
    }
    // Entries that are not strings take no number: ["a", 5, "b"] makes b scene 1.
    for (const auto& name : doc["scenes"])
        if (name.is_string()) table_.push_back(name.get<std::string>());
}

SceneDirector::~SceneDirector() = default;

int SceneDirector::numberOf(std::string_view name) const {
    for (size_t i = 0; i < table_.size(); ++i)
        if (table_[i] == name) return static_cast<int>(i);
    return -1;
}

std::string SceneDirector::activeName() const { return active_ >= 0 ? table_[active_] : std::string(); }

// switchTo() runs both lists only while no scene has loaded yet, so a hook must be added before
// then to run.
void SceneDirector::addHook(LoadHook when, std::function<void()> hook) {
    (when == LoadHook::BeforeFirstScene ? before_ : after_).push_back(std::move(hook));
}

void SceneDirector::request(int number) {
    if (number < 0 || number >= static_cast<int>(table_.size())) {
        log::error("SceneManager: no scene number " + std::to_string(number) + " in the scene table");
        return;
    }
    // A later request replaces an earlier one: after request(2) and request(5) in one frame only 5
    // is loaded.
    pending_ = number;
}

std::shared_ptr<const SceneLoad> SceneDirector::requestAsync(int number) {
    auto op = std::make_shared<AsyncLoad>(number);
    if (number < 0 || number >= static_cast<int>(table_.size())) {
        log::error("SceneManager: no scene number " + std::to_string(number) + " in the scene table");
        // The operation comes back finished and failed rather than null, so a caller waiting for
        // isDone() stops at once.
        op->failed_ = op->done_ = true;
        return op;
    }
    pendingAsync_ = op;
    return op;
}

bool SceneDirector::loadNow(std::string_view name) {
    const int n = numberOf(name);
    if (n < 0) {
        log::error("SceneManager: no scene '" + std::string(name) + "' in the scene table");
        return false;
    }
    return loadNow(n);
}

bool SceneDirector::loadNow(int number) {
    if (number < 0 || number >= static_cast<int>(table_.size())) {
        log::error("SceneManager: no scene number " + std::to_string(number) + " in the scene table");
        return false;
    }
    return switchTo(number);
}

bool SceneDirector::switchTo(int number) {
    if (!firstLoaded_)
        for (auto& hook : before_) hook();
    // Build first: a broken file leaves the current scene untouched.
    BuildResult built = loadObjectFile(world_, resources_, dir_ + "/" + table_[number] + ".scene");
    if (!built.ok()) {
        log::error("SceneManager: " + built.error);
        return false;
    }
    // The new roots are still in Template space, so this list holds only the old scene.
    const std::vector<ObjectId> old = world_.roots(Space::Scene);
    for (ObjectId id : old) world_.destroyNow(id);
    resources_.releaseUnused();  // the new scene holds what it shares with the old one
    releaseFreedMemory();  // the old scene's pictures and sounds are gone by now
    // Set before the roots are attached, so any code that attach() runs sees the new scene as the
    // active one.
    active_ = number;
    for (ObjectId root : built.roots) world_.attach(root, {}, Space::Scene, false);
    if (!firstLoaded_) {
        // Set before the hooks run, so a hook that loads another scene does not start them again.
        firstLoaded_ = true;
        for (auto& hook : after_) hook();
    }
    return true;
}

void SceneDirector::applyPendingLoad() {
    if (pendingAsync_) {
        // Reading "in the background": the switch comes a few frames after the request.
        auto op = pendingAsync_;
        // From 0 the progress goes 0.3, 0.6, 0.9, so the switch happens in the third call after
        // the request.
        op->progress_ = std::min(0.9f, op->progress_ + 0.3f);
        if (op->progress_ >= 0.9f) {
            // Cleared before the switch, so that a request made during it is kept and not wiped
            // afterwards; op keeps the object alive.
            pendingAsync_.reset();
            op->failed_ = !switchTo(op->number);
            op->progress_ = 1.0f;
            op->done_ = true;
        }
    }
    // Comes after the async switch, so with both waiting, a plain request that succeeds decides
    // the final scene.
    if (pending_ >= 0) {
        const int n = pending_;
        pending_ = -1;
        switchTo(n);
    }
}

}  // namespace lq::engine

namespace lq {

namespace {
engine::SceneDirector& director() { return engine::current().scenes(); }
}

void SceneManager::loadScene(std::string_view name) {
    const int n = director().numberOf(name);
    if (n < 0) log::error("SceneManager: no scene '" + std::string(name) + "' in the scene table");
    else director().request(n);
}
void SceneManager::loadScene(int number) { director().request(number); }
std::shared_ptr<const SceneLoad> SceneManager::loadSceneAsync(std::string_view name) {
    const int n = director().numberOf(name);
    if (n < 0) log::error("SceneManager: no scene '" + std::string(name) + "' in the scene table");
    // An unknown name goes on as -1, which requestAsync() turns into an operation that has already
    // failed.
    return director().requestAsync(n);
}
std::shared_ptr<const SceneLoad> SceneManager::loadSceneAsync(int number) { return director().requestAsync(number); }
std::string SceneManager::activeSceneName() { return director().activeName(); }
int SceneManager::activeSceneNumber() { return director().activeNumber(); }
int SceneManager::sceneCount() { return static_cast<int>(director().table().size()); }
std::string SceneManager::sceneName(int number) {
    const auto& t = director().table();
    return number >= 0 && number < static_cast<int>(t.size()) ? t[number] : std::string();
}
void SceneManager::addHook(LoadHook when, std::function<void()> hook) { director().addHook(when, std::move(hook)); }

}  // namespace lq
