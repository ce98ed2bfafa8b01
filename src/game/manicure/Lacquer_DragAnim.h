#pragma once
// Grab-and-enlarge drag: a tap that begins on the object's 2D collider lifts it to scale
// (x, y, 1); it follows the single touch, keeping its offset, until touch 0 ends or is
// cancelled, then takes its first scale back and stays where it was let go.
//
// Contract
// - World units through the main camera (Lacquer_Utility). A done object (isDone) cannot
//   be grabbed. The scale restored is the one the object had when the component awoke.
// - Main thread only.
//
// Scene fields: "x", "y" (float, 1 by default), "isDone" (bool).
#include "platform/component_type.h"
#include "platform/math.h"

class Lacquer_DragAnim : public lq::Component {
public:
    static void describe(lq::TypeBuilder<Lacquer_DragAnim>& t);

    void awake() override;
    void update() override;

    float x = 1, y = 1;
    bool detected = false;
    lq::Vec2 offset;
    lq::Vec3 initialScale;
    bool isDone = false;
};
