/*
 * Ties a press handler and a release handler to one audio source; each asks whether it is playing
 * first, so a repeated press does not restart the sound.
 */
#include "game/levels/Lacquer_playsound.h"

void Lacquer_playsound::describe(lq::TypeBuilder<Lacquer_playsound>& t) {
    t.field("Audio", &Lacquer_playsound::Audio)
        .handler("PlaySoundOnDown", &Lacquer_playsound::PlaySoundOnDown)
        .handler("StopSoundOnUp", &Lacquer_playsound::StopSoundOnUp);
}

void Lacquer_playsound::PlaySoundOnDown() {
    if (lq::AudioSource* source = Audio.get(); source && !source->isPlaying()) source->play();
}

void Lacquer_playsound::StopSoundOnUp() {
    if (lq::AudioSource* source = Audio.get(); source && source->isPlaying()) source->stop();
}
