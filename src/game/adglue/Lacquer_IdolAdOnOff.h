#pragma once
// The idle ad is off during the first launch after installation: at start, when
// "FirstTimeLaunch" is 0 it becomes 1 and IdolAd_Obj (the idle-ad holder) is hidden;
// otherwise IdolAd_Obj is shown.
//
// Contract: main thread only. Scene fields: "IdolAd_Obj" (object).
#include "platform/component_type.h"
#include "platform/scene.h"

class Lacquer_IdolAdOnOff : public lq::Component {
public:
    static void describe(lq::TypeBuilder<Lacquer_IdolAdOnOff>& t);
    void start() override;

    lq::GameObject IdolAd_Obj;
};
