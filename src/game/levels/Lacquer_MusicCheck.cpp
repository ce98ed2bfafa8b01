/*
 * Keeps the music button's icon, the listener volume and the shared isSound flag in step. On
 * creation the icon follows the flag, and each accepted tap changes all three.
 */
#include "game/levels/Lacquer_MusicCheck.h"

#include <exception>
#include <string>

#include "game/state/Lacquer_AppController.h"
#include "platform/audio.h"
#include "platform/log.h"
#include "platform/scenes.h"
#include "platform/ui.h"

void Lacquer_MusicCheck::describe(lq::TypeBuilder<Lacquer_MusicCheck>& t) {
    t.field("DailyReward", &Lacquer_MusicCheck::DailyReward)
        .field("On", &Lacquer_MusicCheck::On)
        .field("off", &Lacquer_MusicCheck::off)
        .handler("Music", &Lacquer_MusicCheck::Music)
        .handler("SetMusicImg", &Lacquer_MusicCheck::SetMusicImg);
}

void Lacquer_MusicCheck::awake() {
    // There is no return after this request, so the rest of awake still runs.
    if (DailyReward) lq::SceneManager::loadScene(2);
    MyImages = gameObject().getComponent<lq::Image>();
    if (Lacquer_AppController::isSound) return;
    SetMusicImg(true);
    if (auto* source = gameObject().getComponent<lq::AudioSource>()) source->setEnabled(false);
}

void Lacquer_MusicCheck::Music() {
    if (Lacquer_AppController::IsDialog) return;
    // Read before the flag changes, because the icon and the volume both follow from the old
    // value: true gives volume 0 and leaves isSound false.
    const bool turningOff = Lacquer_AppController::isSound;
    SetMusicImg(turningOff);
    lq::AudioListener::setVolume(turningOff ? 0.0f : 1.0f);
    Lacquer_AppController::isSound = !turningOff;
}

void Lacquer_MusicCheck::SetMusicImg(bool isMusicOff) {
    try {
        // The throw is caught below and logged, so a missing icon does not stop Music from
        // changing the volume and the flag.
        if (!On || !off) throw std::runtime_error("the On or off icon is not set");
        off.setActive(isMusicOff);
        On.setActive(!isMusicOff);
    } catch (const std::exception& e) {
        lq::log::error(std::string("Error SetMusicImg(bool isMusicOff)") + e.what());
    }
}
