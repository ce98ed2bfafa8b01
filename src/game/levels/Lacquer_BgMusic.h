#pragma once
// Background music: at creation (awake) its own AudioSource starts through soundCheck, so
// the music plays only while the game's sound flag is on. The source's clip and loop are
// scene settings (playOnAwake off). Main thread only. Scene fields: none.
#include "platform/component_type.h"

class Lacquer_BgMusic : public lq::Component {
public:
    static void describe(lq::TypeBuilder<Lacquer_BgMusic>& t);
    void awake() override;
};
