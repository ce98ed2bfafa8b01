/*
 * Treats the listener's master volume as the one source of truth: the handlers write it, and
 * update compares it with the state last drawn and switches the two buttons when they differ.
 */
#include "game/levels/SOUNDBTN.h"

#include "platform/audio.h"

namespace {
// An exact test: a volume of 0.5 counts as off.
bool soundOn() { return lq::AudioListener::volume() == 1.0f; }
}  // namespace

void SOUNDBTN::describe(lq::TypeBuilder<SOUNDBTN>& t) {
    t.field("soundOffBtn", &SOUNDBTN::soundOffBtn)
        .field("soundOnBtn", &SOUNDBTN::soundOnBtn)
        .handler("SoundOff", &SOUNDBTN::SoundOff)
        .handler("SoundOn", &SOUNDBTN::SoundOn);
}

void SOUNDBTN::start() { show(soundOn()); }

void SOUNDBTN::update() {
    if (soundOn() != shown_) show(soundOn());
}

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
    shown_ = on;
    soundOnBtn.setActive(on);
    soundOffBtn.setActive(!on);
}
