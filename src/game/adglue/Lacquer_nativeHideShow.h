#pragma once
// Keeps the native-ad slot off a panel while it is shown: shown, Native is hidden; hidden,
// Native is shown again.
//
// Contract: main thread only. Scene fields: "Native" (object).
#include "platform/component_type.h"
#include "platform/scene.h"

class Lacquer_nativeHideShow : public lq::Component {
public:
    static void describe(lq::TypeBuilder<Lacquer_nativeHideShow>& t);
    void onEnable() override;
    void onDisable() override;

    lq::GameObject Native;
};
