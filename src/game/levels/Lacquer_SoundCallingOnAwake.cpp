/*
 * Plays one sound, or two in a row, each time the object is enabled; the pair needs a routine
 * because the second clip reuses the source of the first.
 */
#include "game/levels/Lacquer_SoundCallingOnAwake.h"

#include "game/state/Lacquer_AppController.h"
#include "platform/audio.h"
#include "platform/ref.h"
#include "platform/ui.h"

void Lacquer_SoundCallingOnAwake::describe(lq::TypeBuilder<Lacquer_SoundCallingOnAwake>& t) {
    t.field("useTwo", &Lacquer_SoundCallingOnAwake::useTwo).field("au", &Lacquer_SoundCallingOnAwake::au);
}

void Lacquer_SoundCallingOnAwake::onEnable() {
    if (!useTwo) {
        Lacquer_AppController::soundCheck(gameObject());
        return;
    }
    if (Lacquer_AppController::isSound && gameObject().getComponent<lq::AudioSource>()) startRoutine(playBoth());
}

lq::Routine Lacquer_SoundCallingOnAwake::playBoth() {
    const lq::Ref<lq::AudioSource> source(gameObject().getComponent<lq::AudioSource>());
    source->play();
    // The source can be gone before the clip ends: the wait then ends too, and the test after it
    // stops the routine before the source is used.
    co_await lq::WaitUntil{[source] { return !source || !source->isPlaying(); }};
    if (!source) co_return;
    if (auto* image = gameObject().getComponent<lq::Image>()) image->setEnabled(true);
    source->setClip(au);
    source->play();
}
