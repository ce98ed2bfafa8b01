/*
 * Copies whether this object's own SpriteRenderer holds a sprite onto the active state of
 * ToolFalse, frame by frame.
 */
#include "game/manicure/Lacquer_ToolShow.h"

#include "platform/drawing.h"

void Lacquer_ToolShow::describe(lq::TypeBuilder<Lacquer_ToolShow>& t) {
    t.field("ToolFalse", &Lacquer_ToolShow::ToolFalse);
}

void Lacquer_ToolShow::update() {
    const auto* drawing = gameObject().getComponent<lq::SpriteRenderer>();
    ToolFalse.setActive(drawing && drawing->sprite);
}
