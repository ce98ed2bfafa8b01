#include "game/manicure/Lacquer_NextFingerClick.h"

#include "game/painting/Lacquer_ColorAppear.h"

void Lacquer_NextFingerClick::describe(lq::TypeBuilder<Lacquer_NextFingerClick>& t) {
    t.field("burshFalse", &Lacquer_NextFingerClick::burshFalse)
        .field("isFree", &Lacquer_NextFingerClick::isFree)
        .handler("AutoCall", &Lacquer_NextFingerClick::AutoCall);
}

void Lacquer_NextFingerClick::AutoCall() {
    if (isFree) return;
    if (Lacquer_ColorAppear* surface = Lacquer_ColorAppear::ca.get()) surface->setEnabled(false);
    burshFalse.sendMessage("BrushFalse");
}
