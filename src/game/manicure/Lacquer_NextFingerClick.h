#pragma once
// A step button between the steps of a finger: completes the step when the paint surface
// reports enough coverage.
//
// First, minimal version: AutoCall's first step and the brush hand-over: it disables the
// current colour surface (Lacquer_ColorAppear::ca) and sends "BrushFalse" to burshFalse.
// Not implemented yet: the tap trigger, the step sound, the progress bar, switching to the
// next step or ending the finger, the indicator.
//
// Scene fields: "burshFalse" (object), "isFree" (bool). Handlers: "AutoCall".
// Main thread only.
#include <vector>

#include "platform/component_type.h"

class Lacquer_NextFingerClick : public lq::Component {
public:
    static void describe(lq::TypeBuilder<Lacquer_NextFingerClick>& t);

    // Nothing when isFree. Else disables the current colour surface, if any, and sends
    // "BrushFalse" to burshFalse.
    void AutoCall();

    // The edit frames of the stickers touched on the current finger, each once, for hiding
    // when the finger ends; a deleted sticker takes its frame off.
    static inline std::vector<lq::GameObject> stickerUiObj;

    // The surface whose brush is hidden at completion; the surface sets it before AutoCall.
    lq::GameObject burshFalse;
    bool isFree = false;
};
