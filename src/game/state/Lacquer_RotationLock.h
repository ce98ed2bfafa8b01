#pragma once
// Keeps its object upright while its parents turn: after every frame's updates, its world
// rotation is set back to 0. No scene fields.
#include "platform/component_type.h"

class Lacquer_RotationLock : public lq::Component {
public:
    static void describe(lq::TypeBuilder<Lacquer_RotationLock>& t);
    void lateUpdate() override;
};
