#pragma once
// Scenes: the scene table, loading by name or number, the active scene, load-time hooks.
//
// Contract
// - Main thread only.
// - The scene table is content/scenes/scenes.json; numbers are positions in it (0 first).
// - loadScene takes effect at the end of the current frame: every object of the old scene
//   is destroyed except those marked with GameObject::dontDestroyOnLoad, then the new
//   scene's objects are created, awoken and enabled; they start on the next frame.
// - loadSceneAsync reads the file over the next frames, reporting progress in 0..1, and
//   switches like loadScene once done. An unknown name or number, or a broken file, logs
//   one line and leaves the current scene as it is.
// - Hooks: beforeFirstScene runs once before the first scene is created; afterFirstScene
//   once after its objects were created and enabled (before their start).
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace lq {

class SceneLoad {
public:
    virtual ~SceneLoad() = default;
    virtual float progress() const = 0;  // 0..1
    virtual bool isDone() const = 0;
    virtual bool failed() const = 0;
};

enum class LoadHook { BeforeFirstScene, AfterFirstScene };

class SceneManager {
public:
    static void loadScene(std::string_view name);
    static void loadScene(int number);
    static std::shared_ptr<const SceneLoad> loadSceneAsync(std::string_view name);
    static std::shared_ptr<const SceneLoad> loadSceneAsync(int number);
    static std::string activeSceneName();
    static int activeSceneNumber();  // -1 before the first scene
    static int sceneCount();         // entries in the scene table
    static std::string sceneName(int number);  // "" if out of range
    static void addHook(LoadHook when, std::function<void()> hook);
};

}  // namespace lq
