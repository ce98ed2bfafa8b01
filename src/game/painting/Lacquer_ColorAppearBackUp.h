#pragma once
// The older variant of the colour paint surface (see PaintSurface.h): touch only (no mouse
// mirror, no UI hit test; a resting finger does nothing), no brush or gameplay events, and
// "EndP1" required at completion (its absence is logged, the design still shown).
//
// Failure lines: the failure's message alone in every step; a failure at start is not
// logged. A missing footprint or working copy fails the reveal step (no upload).
//
// Scene fields and handlers: those of PaintSurface. Main thread only.
#include "game/painting/PaintSurface.h"

class Lacquer_ColorAppearBackUp : public painting::PaintSurface {
public:
    static void describe(lq::TypeBuilder<Lacquer_ColorAppearBackUp>& t);
    Lacquer_ColorAppearBackUp();

    // The surface of this class enabled most recently.
    static inline lq::Ref<Lacquer_ColorAppearBackUp> ca;
    // Its paint colour; opaque red at launch.
    static inline lq::Color C{1, 0, 0, 1};
    // Its undo snapshots.
    static inline painting::UndoHistory pixSave;

protected:
    void becomeCurrent() override { ca = this; }
    lq::Color paintColour() const override { return C; }
    painting::UndoHistory& history() override { return pixSave; }
};
