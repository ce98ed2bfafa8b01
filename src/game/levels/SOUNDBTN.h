#pragma once
// A pair of sound buttons, one showing while sound is on and one while it is off. They set
// only the listener's master volume (the game's sound flag stays as it is).
//
// Contract
// - val is shared by every pair and lives for the run: 2 at launch (shown as on), 1 after
//   SoundOn, 0 after SoundOff. At start a pair shows soundOnBtn for 1 or 2, soundOffBtn
//   for 0.
// - Main thread only.
//
// Scene fields: "soundOffBtn", "soundOnBtn" (objects). Handlers: "SoundOff", "SoundOn".
#include "platform/component_type.h"
#include "platform/scene.h"

class SOUNDBTN : public lq::Component {
public:
    static void describe(lq::TypeBuilder<SOUNDBTN>& t);
    void start() override;

    void SoundOff();
    void SoundOn();

    static inline int val = 2;
    lq::GameObject soundOffBtn, soundOnBtn;

private:
    void show(bool on);
};
