/*
 * Picks one of two looks on each enable; a volume change while it stays enabled shows at the next
 * enable.
 */
#include "game/levels/Lacquer_SettingSound.h"

#include "platform/audio.h"

void Lacquer_SettingSound::describe(lq::TypeBuilder<Lacquer_SettingSound>&) {}

void Lacquer_SettingSound::onEnable() {
    const bool on = lq::AudioListener::volume() == 1.0f;
    transform().child(0).gameObject().setActive(on);
    transform().child(1).gameObject().setActive(!on);
}
