#pragma once
// Follow-the-finger drag: while a touch is down the object sits at touch 0 (z 0) on the
// frames it begins or moves, and goes back to where it was when the component awoke on the
// frame touch 0 ends. With no touch nothing happens.
//
// Contract
// - World units through the main camera; the mouse counts as touch 0 (platform/input.h).
// - Main thread only.
//
// Scene fields: none (iniPos is taken at awake).
#include "platform/component_type.h"
#include "platform/math.h"

class Lacquer_DragObject : public lq::Component {
public:
    static void describe(lq::TypeBuilder<Lacquer_DragObject>& t);

    void awake() override;
    void update() override;

    lq::Vec3 iniPos;
};
