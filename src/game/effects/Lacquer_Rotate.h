#pragma once
// An object the player swings with a finger: pressed on its collider, it turns with the
// pointer (10 degrees per world unit of the pointer's x); released, it swings back to its
// resting angle of -23 degrees.
//
// Contract
// - Start: _rotation = (0, 0, -23), the object turned to it.
// - A press (mouse button 0, which mirrors the first touch) on a point of its own collider
//   sets _isRotating. Every frame while rotating: _mouseOffset = the pointer's world point
//   x 10, the rotation = 10 x the pointer's world x degrees.
// - Release, or the component disabled: a 0.1 s turn back to -23 degrees, _isRotating
//   cleared.
// - World points through the main camera (manicure::pointerWorld); without one it does not
//   turn. Main thread only.
//
// Scene fields: none.
#include "platform/component_type.h"
#include "platform/math.h"

class Lacquer_Rotate : public lq::Component {
public:
    static void describe(lq::TypeBuilder<Lacquer_Rotate>& t);
    void start() override;
    void update() override;
    void onDisable() override;

    lq::Vec3 _rotation;
    lq::Vec3 _mouseOffset;
    bool _isRotating = false;

private:
    bool pressedOnMe() const;
    void swingBack();
};
