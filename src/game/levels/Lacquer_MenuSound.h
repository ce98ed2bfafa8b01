#pragma once
// A menu's sound: MenuSoundPlay plays its own AudioSource from the start while the game's
// sound flag is on, restarting it if it plays; nothing without a source. Main thread only.
// Scene fields: none. Handlers: "MenuSoundPlay".
#include "platform/component_type.h"

class Lacquer_MenuSound : public lq::Component {
public:
    static void describe(lq::TypeBuilder<Lacquer_MenuSound>& t);
    void MenuSoundPlay();
};
