#pragma once
// A step button between the steps of a finger, and the free-hand done button. Completing a
// step (a tap on the button, or the paint surface reporting enough coverage) hides the
// surface's brush and either shows the next step or ends the finger: one more marker of the
// progress bar is lit, the fifth sending "MatchingComplete" to the bar.
//
// Contract
// - Main thread only; the statics are shared and not guarded.
// - The tap trigger (a single touch beginning over the button's 2D collider) completes the
//   step once; AutoCall completes it whenever it is called. Neither does anything on an
//   `isFree` button.
// - Completing plays the button's AudioSource clip once through the
//   Lacquer_AnimationFunctionCalling of its own object; without that component the sound is
//   skipped with one warning and the step still completes.
// - One second after completing, the button's object is deactivated (a named call, which
//   runs although the object may be inactive by then).
// - Markers only go from inactive to active; with every marker lit nothing is lit or sent,
//   and the finger still ends.
// - The brush icons are the sprites "Lacquer/GamePlay/nail slim brush/1" (finger ended) and
//   ".../2" (next step without animation); a missing one leaves the icon empty.
// - NextFingerFree counts free-hand fingers in freeShare, which wraps to 0 on the fifth; the
//   "GameDataProduction" event it sends then cannot stop the finger from ending.
//
// Scene fields: "nextSticker", "circleAnimate", "TopBar", "matchingHide", "share",
// "burshFalse" (objects), "nextFinger", "nextStep", "isFree" (bools).
// Handlers: "AutoCall", "AutoCall1", "NextFingerFree", "ObjectFalseDelay", "CloseStickerUi".
// Main thread only.
#include <vector>

#include "platform/component_type.h"
#include "platform/scene.h"

class Lacquer_NextFingerClick : public lq::Component {
public:
    static void describe(lq::TypeBuilder<Lacquer_NextFingerClick>& t);
    void update() override;

    // Sticker option panels opened during the level, without duplicates; never emptied.
    // Entries whose objects are gone are skipped.
    static inline std::vector<lq::GameObject> stickerUiObj;
    // Free-hand fingers finished since the last reset.
    static inline int freeShare = 0;

    void AutoCall();
    // AutoCall 3 s later.
    void AutoCall1();
    // Ends a free-hand finger: its two colour surfaces stop painting and their brushes hide,
    // the fifth finger opens the share panel, the holder gets "fingerComplete" and this
    // object hides; 0.05 s later the sticker panels close.
    void NextFingerFree();
    void ObjectFalseDelay();
    void CloseStickerUi();

    lq::GameObject nextSticker, circleAnimate, TopBar, matchingHide, share;
    bool nextFinger = false;
    bool nextStep = false;
    bool isFree = false;
    // The surface whose brush is hidden at completion; the surface sets it before AutoCall.
    lq::GameObject burshFalse;
    // The step has completed; taps are ignored from then on.
    bool clickFalse = false;

private:
    void complete(bool tapped);
    void endFinger();
    void lightMarker() const;
    void setIcon(const char* path) const;
    void restartIndicator(const char* state) const;
    void hideSelf();
};
