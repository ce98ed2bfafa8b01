#pragma once
// The sound line of a settings panel: when enabled, its child 0 (the sound-on look) shows
// while the master volume is exactly 1, its child 1 (the sound-off look) otherwise. A
// missing child is skipped. Main thread only. Scene fields: none.
#include "platform/component_type.h"

class Lacquer_SettingSound : public lq::Component {
public:
    static void describe(lq::TypeBuilder<Lacquer_SettingSound>& t);
    void onEnable() override;
};
