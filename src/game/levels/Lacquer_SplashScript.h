#pragma once
// Asks for the banner half a second after the splash shows.
//
// Contract
// - Every enable: ShowBanner 0.5 s later (not when disabled first).
// - Main thread only.
#include "platform/component_type.h"

class Lacquer_SplashScript : public lq::Component {
public:
    static void describe(lq::TypeBuilder<Lacquer_SplashScript>& t);
    void onEnable() override;
    void onDisable() override;

    void ShowBanner();
};
