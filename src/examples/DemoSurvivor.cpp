/*
 * Keeps its object alive across scene loads and watches the active scene's name, saving a higher
 * count each time the name changes.
 */
#include "examples/DemoSurvivor.h"

#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/scenes.h"

void DemoSurvivor::describe(lq::TypeBuilder<DemoSurvivor>&) {}

void DemoSurvivor::awake() {
    lq::GameObject::dontDestroyOnLoad(gameObject());
    scene_ = lq::SceneManager::activeSceneName();
    scenesSeen_ = 1;
    // Overwrites the count an earlier run left.
    lq::PlayerPrefs::setInt(kDemoScenesSeenKey, scenesSeen_);
}

// Polled: the scene hooks only cover the first scene.
void DemoSurvivor::update() {
    const std::string now = lq::SceneManager::activeSceneName();
    // Names are compared, so reloading the same scene adds nothing.
    if (now == scene_) return;
    scene_ = now;
    lq::PlayerPrefs::setInt(kDemoScenesSeenKey, ++scenesSeen_);
    lq::log::info("DemoSurvivor: still here in " + scene_);
}
