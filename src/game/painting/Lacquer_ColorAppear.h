#pragma once
// The colour paint surface of the play and free-hand scenes (see PaintSurface.h): design
// reveal or free painting under a dragged brush, with the mouse mirror of the first touch,
// the UI hit test on press, the brush events and the gameplay events.
//
// Failure lines: start: the message alone; CreateDummySprite: "Exception in this scripts
// ColorAppear" + message; every frame: "... on Update Method" + message; the reveal step:
// "... on EatIt Method" + message (that step's upload skipped); Undo: "Undo Exception : " +
// message (a warning when there is no earlier stroke to restore: a tap, not a fault).
//
// Scene fields and handlers: those of PaintSurface. Main thread only.
#include "game/painting/PaintSurface.h"
#include "game/painting/ToolEvent.h"

class Lacquer_ColorAppear : public painting::PaintSurface {
public:
    static void describe(lq::TypeBuilder<Lacquer_ColorAppear>& t);
    Lacquer_ColorAppear();

    // The surface enabled most recently.
    static inline lq::Ref<Lacquer_ColorAppear> ca;
    // The paint colour of free painting (the palette sets it); opaque red at launch.
    static inline lq::Color C{1, 0, 0, 1};
    // The undo snapshots of the free-painting surfaces.
    static inline painting::UndoHistory pixSave;
    // Raised when the brush is grabbed and when it is released (every release, held or not).
    static inline painting::ToolEvent toolPicked, toolDropped;

protected:
    void becomeCurrent() override { ca = this; }
    lq::Color paintColour() const override { return C; }
    painting::UndoHistory& history() override { return pixSave; }
    void raiseToolPicked() override { toolPicked.raise(); }
    void raiseToolDropped() override { toolDropped.raise(); }
};
