#pragma once
// Background music: at creation (awake) its own AudioSource starts through soundCheck, so
// the music plays only while the game's sound flag is on. The source's clip and loop are
// scene settings (playOnAwake off).
//
// Contract
// - While it lives it follows the flag: the frame after the music toggle turns the flag off
//   the music stops, after it turns it on again it starts from the top. So the toggle stops
//   the music on the screen it is pressed on too, and a sound button that sets the master
//   volume back to 1 meanwhile does not bring it back.
// - Main thread only. Scene fields: none.
#include "platform/component_type.h"

class Lacquer_BgMusic : public lq::Component {
public:
    static void describe(lq::TypeBuilder<Lacquer_BgMusic>& t);
    void awake() override;
    void update() override;

private:
    bool musicOn_ = false;  // the flag as this music last followed it
};
