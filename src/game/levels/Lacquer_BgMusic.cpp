#include "game/levels/Lacquer_BgMusic.h"

#include "game/state/Lacquer_AppController.h"

void Lacquer_BgMusic::describe(lq::TypeBuilder<Lacquer_BgMusic>&) {}

void Lacquer_BgMusic::awake() { Lacquer_AppController::soundCheck(gameObject()); }
