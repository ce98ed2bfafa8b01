/*
 * Runs the shared paint surface under a changed set of rules, handed to the base constructor.
 */
#include "game/painting/Lacquer_ColorAppearBackUp.h"

namespace {

painting::SurfaceRules backUpRules() {
    // Starting from the defaults means that a rule not named here follows any change made to them.
    painting::SurfaceRules r;
    r.mouse = false;
    r.soundOnlyWhenActive = false;
    r.footprintOptional = false;
    r.guardedCompletion = true;
    r.adAndNameOnStop = false;
    r.gameplayEvents = false;
    r.logStartFailure = false;
    r.createPrefix = r.updatePrefix = r.eatPrefix = r.undoPrefix = "";
    return r;
}

}  // namespace

void Lacquer_ColorAppearBackUp::describe(lq::TypeBuilder<Lacquer_ColorAppearBackUp>& t) {
    describeSurface(t);
}

Lacquer_ColorAppearBackUp::Lacquer_ColorAppearBackUp() : PaintSurface(backUpRules()) {}
