/*
 * Runs the shared paint surface under its default rules and registers its scene description.
 */
#include "game/painting/Lacquer_ColorAppear.h"

void Lacquer_ColorAppear::describe(lq::TypeBuilder<Lacquer_ColorAppear>& t) { describeSurface(t); }

Lacquer_ColorAppear::Lacquer_ColorAppear() : PaintSurface(painting::SurfaceRules{}) {}
