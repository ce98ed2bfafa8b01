/*
 * Starts the object's sound at creation, then compares the shared sound flag with its own copy and
 * acts when they differ.
 */
#include "game/levels/Lacquer_BgMusic.h"

#include "game/state/Lacquer_AppController.h"
#include "platform/audio.h"

void Lacquer_BgMusic::describe(lq::TypeBuilder<Lacquer_BgMusic>&) {}

void Lacquer_BgMusic::awake() {
    musicOn_ = Lacquer_AppController::isSound;
    Lacquer_AppController::soundCheck(gameObject());
}

void Lacquer_BgMusic::update() {
    // Without this test the source would be started or stopped again on every frame.
    if (musicOn_ == Lacquer_AppController::isSound) return;
    musicOn_ = Lacquer_AppController::isSound;
    if (musicOn_)
        Lacquer_AppController::soundCheck(gameObject());
    else if (auto* source = gameObject().getComponent<lq::AudioSource>())
        source->stop();
}
