#pragma once
// A countdown text before an interstitial: while the static onTime is set, every frame
// counts timer down and shows its whole seconds in t; once it is up, logs "adCall in
// Update" (each such frame). Nothing in the game sets onTime.
//
// Contract: enabled, its object becomes the static inter. Main thread only.
//
// Scene fields: "t" (Text), "timer" (float, 3).
#include "platform/component_type.h"
#include "platform/ref.h"
#include "platform/scene.h"
#include "platform/ui.h"

class Lacquer_ShowInterstial : public lq::Component {
public:
    static void describe(lq::TypeBuilder<Lacquer_ShowInterstial>& t);
    void onEnable() override;
    void update() override;

    static inline lq::GameObject inter;
    static inline bool onTime = false;

    lq::Ref<lq::Text> t;
    float timer = 3;
};
