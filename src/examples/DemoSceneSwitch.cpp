/*
 * Start queues one delayed call to switchScene, which logs the target and passes nextScene_ to the
 * scene manager.
 */
#include "examples/DemoSceneSwitch.h"

#include "platform/log.h"
#include "platform/scenes.h"

void DemoSceneSwitch::describe(lq::TypeBuilder<DemoSceneSwitch>& t) {
    t.field("nextScene", &DemoSceneSwitch::nextScene_)
        .field("delay", &DemoSceneSwitch::delay_)
        .handler("switchScene", &DemoSceneSwitch::switchScene);
}

// The string must equal the handler name registered in describe.
void DemoSceneSwitch::start() { invoke("switchScene", delay_); }

void DemoSceneSwitch::switchScene() {
    lq::log::info("DemoSceneSwitch: loading " + nextScene_);
    lq::SceneManager::loadScene(nextScene_);
}
