#pragma once
// A pair of sound buttons, one showing while sound is on and one while it is off. They set
// only the listener's master volume (the game's sound flag stays as it is).
//
// Contract
// - val is shared by every pair and lives for the run: 2 at launch, 1 after SoundOn, 0
//   after SoundOff.
// - The pair shows soundOnBtn while the master volume is 1 and soundOffBtn otherwise: at
//   start, after its own taps, and in the frame after anything else (the music toggle, the
//   menu's sound switch) changed the volume. So it never shows "on" over a silent game, nor
//   "off" while sound plays. With val alone that happens once another switch has moved the
//   volume.
// - Main thread only.
//
// Scene fields: "soundOffBtn", "soundOnBtn" (objects). Handlers: "SoundOff", "SoundOn".
#include "platform/component_type.h"
#include "platform/scene.h"

class SOUNDBTN : public lq::Component {
public:
    static void describe(lq::TypeBuilder<SOUNDBTN>& t);
    void start() override;
    void update() override;

    void SoundOff();
    void SoundOn();

    static inline int val = 2;
    lq::GameObject soundOffBtn, soundOnBtn;

private:
    void show(bool on);
    bool shown_ = true;
};
