/*
 * Overwrites in lateUpdate whatever world rotation the frame's updates left, so no state is kept.
 */
#include "game/state/Lacquer_RotationLock.h"

void Lacquer_RotationLock::describe(lq::TypeBuilder<Lacquer_RotationLock>&) {}

void Lacquer_RotationLock::lateUpdate() { transform().setRotation(0); }
