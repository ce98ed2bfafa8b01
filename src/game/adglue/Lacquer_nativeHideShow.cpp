/*
 * Gives a scene object the opposite active state to this component, and does nothing when the
 * object is unset.
 */
#include "game/adglue/Lacquer_nativeHideShow.h"

void Lacquer_nativeHideShow::describe(lq::TypeBuilder<Lacquer_nativeHideShow>& t) {
    t.field("Native", &Lacquer_nativeHideShow::Native);
}

void Lacquer_nativeHideShow::onEnable() {
    if (Native) Native.setActive(false);
}

void Lacquer_nativeHideShow::onDisable() {
    if (Native) Native.setActive(true);
}
