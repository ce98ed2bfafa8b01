#pragma once
// Shows a companion object exactly while the object's own sprite drawing has a sprite.
//
// Contract
// - Checked every frame: ToolFalse is active when a SpriteRenderer on this object has a
//   sprite, inactive otherwise (no drawer included).
// - Main thread only.
//
// Scene fields: "ToolFalse" (object).
#include "platform/component_type.h"

class Lacquer_ToolShow : public lq::Component {
public:
    static void describe(lq::TypeBuilder<Lacquer_ToolShow>& t);

    void update() override;

    lq::GameObject ToolFalse;
};
