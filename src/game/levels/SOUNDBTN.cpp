#include "game/levels/SOUNDBTN.h"

#include "platform/audio.h"

void SOUNDBTN::describe(lq::TypeBuilder<SOUNDBTN>& t) {
    t.field("soundOffBtn", &SOUNDBTN::soundOffBtn)
        .field("soundOnBtn", &SOUNDBTN::soundOnBtn)
        .handler("SoundOff", &SOUNDBTN::SoundOff)
        .handler("SoundOn", &SOUNDBTN::SoundOn);
}

void SOUNDBTN::start() { show(val != 0); }

void SOUNDBTN::SoundOff() {
    val = 0;
    lq::AudioListener::setVolume(0);
    show(false);
}

void SOUNDBTN::SoundOn() {
    val = 1;
    lq::AudioListener::setVolume(1);
    show(true);
}

void SOUNDBTN::show(bool on) {
    soundOnBtn.setActive(on);
    soundOffBtn.setActive(!on);
}
