/*
 * Plays object sounds subject to the shared sound switch and moves an object with the finger. A
 * drag lives in two statics, detaced and offset, that carry it from one dragStrat call to the
 * next, so one drag at a time is possible across all objects.
 */
#include "game/state/Lacquer_AppController.h"

#include "game/state/Lacquer_Utility.h"
#include "platform/audio.h"
#include "platform/drawing.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/physics2d.h"

void Lacquer_AppController::soundCheck(lq::GameObject g) {
    if (!isSound) return;
    lq::AudioSource* source = g.getComponent<lq::AudioSource>();
    // The isPlaying check lets callers ask every frame without restarting the sound.
    if (source && !source->isPlaying()) source->play();
}

void Lacquer_AppController::soundCheckOnColorAppear(lq::GameObject g) {
    if (g.activeSelf()) soundCheck(g);
}

void Lacquer_AppController::soundCheckAndPlay(lq::GameObject obj, std::shared_ptr<lq::AudioClip> clip) {
    lq::AudioSource* source = obj.getComponent<lq::AudioSource>();
    if (!source) {
        lq::log::warning("soundCheckAndPlay: no AudioSource on \"" + std::string(obj.name()) + "\"");
        return;
    }
    source->playOneShot(std::move(clip));
}

float Lacquer_AppController::screenWidth() { return static_cast<float>(lq::Screen::width()); }
float Lacquer_AppController::screenHeight() { return static_cast<float>(lq::Screen::height()); }

void Lacquer_AppController::dragStrat(lq::GameObject play) {
    const bool single = lq::Input::touchCount() == 1;
    if (single && lq::Input::getTouch(0).phase == lq::TouchPhase::Began) {
        const lq::Vec2 touch = Lacquer_Utility::getPositionVector2();
        const lq::Collider2D* collider = play.getComponent<lq::Collider2D>();
        if (collider && lq::Physics2D::overlapPoint(touch) == collider) {
            const lq::Vec3 at = play.transform().position();
            // Keeps the grip point: an object at x 2 touched at 1.5 stores 0.5, and a finger moved
            // to 3 puts it at 3.5. Without it the object's centre would jump to the finger.
            offset = {at.x - touch.x, at.y - touch.y};
            detaced = true;
        }
    }
    // Also runs in the frame the drag starts, where x and y come out unchanged. A second finger
    // pauses the movement without ending the drag.
    if (single && detaced) {
        const lq::Vec2 touch = Lacquer_Utility::getPositionVector2();
        play.transform().setPosition({touch.x + offset.x, touch.y + offset.y, 0});
    }
    // A canceled touch ends the drag too: left on, the next touch anywhere would carry play.
    if (lq::Input::touchCount() > 0) {
        const lq::TouchPhase phase = lq::Input::getTouch(0).phase;
        if (phase == lq::TouchPhase::Ended || phase == lq::TouchPhase::Canceled) detaced = false;
    }
}
