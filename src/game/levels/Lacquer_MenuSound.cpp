/*
 * Plays a menu sound on request: the handler checks the shared sound flag first, then looks up the
 * object's AudioSource on each call.
 */
#include "game/levels/Lacquer_MenuSound.h"

#include "game/state/Lacquer_AppController.h"
#include "platform/audio.h"

void Lacquer_MenuSound::describe(lq::TypeBuilder<Lacquer_MenuSound>& t) {
    t.handler("MenuSoundPlay", &Lacquer_MenuSound::MenuSoundPlay);
}

void Lacquer_MenuSound::MenuSoundPlay() {
    if (!Lacquer_AppController::isSound) return;
    if (auto* source = gameObject().getComponent<lq::AudioSource>()) source->play();
}
