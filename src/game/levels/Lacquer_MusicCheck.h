#pragma once
// The music toggle: one button that turns all game sound off or on. It changes both
// switches, the game's sound flag Lacquer_AppController::isSound and the listener's master
// volume; the sound buttons (SOUNDBTN, Lacquer_AnimationFunctionCalling::Sound) change only
// the volume and call SetMusicImg so that its icon follows.
//
// Contract
// - At creation (awake): takes its object's Image and AudioSource; while isSound is false it
//   shows `off` and disables that source. With `DailyReward` set it also loads scene number
//   2 at once.
// - Music() does nothing while a dialog is open (IsDialog). Otherwise: with isSound true it
//   shows `off` and sets the volume to 0, else shows `On` and sets it to 1; then isSound is
//   inverted.
// - SetMusicImg(true) shows `off` and hides `On`, false the reverse.
// - Main thread only.
//
// Scene fields: "DailyReward" (bool), "On", "off" (objects). Handlers: "Music",
// "SetMusicImg" (bool).
#include "platform/component_type.h"
#include "platform/ref.h"
#include "platform/scene.h"

namespace lq {
class Image;
}

class Lacquer_MusicCheck : public lq::Component {
public:
    static void describe(lq::TypeBuilder<Lacquer_MusicCheck>& t);
    void awake() override;

    void Music();
    void SetMusicImg(bool isMusicOff);

    bool DailyReward = false;
    lq::GameObject On, off;
    lq::Ref<lq::Image> MyImages;
};
