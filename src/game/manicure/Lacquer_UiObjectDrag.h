#pragma once
// The nail clipper: drops into view, follows the primary pointer while held, and cuts the
// nail piece by piece through its 2D trigger area.
//
// Contract
// - Positions are world units of the play screen; the pointer goes through the main camera.
// - Arrival (each enable): from (x, 3.3, 0) to (x, 2.3, 0) over 0.5 s; the idle counter
//   starts; "NailCutstart" goes to Lacquer_GameEvents::Instance when there is one. Leaving
//   (each disable): back to iniPos at its z; "NailCutend".
// - Dragging: nothing while the pointer is over a UI element. A press records iniPos (the
//   rest the tool returns to; a press during a move records that move's end instead) and
//   tilts the tool 9 degrees; while held the tool sits at pointer + (0.5, 2); a release
//   returns it to iniPos over 0.3 s with an elastic ease. A hold that began over a UI
//   element (an overlay that has gone since) is not the tool's: it neither moves nor
//   returns it. Press, hold, release, begin drag and end drag reset the idle count.
// - Cutting: each contact starting with an object tagged "Player" while the tool is active
//   counts once per piece (its collider is destroyed). The first NailPats pieces fly off:
//   a rigid body, when present, turns dynamic with 1.2 times its gravity scale and gets an
//   impulse s * (d + (0, 0.5)), d a random unit direction, s in [2, 10], and an angular
//   impulse in [-5, 5]. The next contact completes the cut: that piece hides, the tool
//   deactivates, HideNailParts runs 3 s later, and the nail's colour surface (the piece's
//   grandparent's child 0) gets its sprite drawing and paint surface enabled and local z 0;
//   CircleAnimate's animator is enabled, rebound and plays "CircleAniamtion". A nail laid
//   out otherwise logs one warning and is left as it is.
// - Idle hint: TimeIncrease runs every second from 1 s after the counter starts; at 4 the
//   counter stops, the count resets and the hint (child 0) shows.
// - Main thread only; contacts come from the frame's physics step.
//
// Scene fields: "CircleAnimate", "g" (objects), "iniPos" (Vec2), "timeToDisplay" (float),
// "NailPats", "nailPartsCount" (int), "nailPartsList" (objects). Handlers: "FreeHand"
// (object), "NailDrop", "TimeZero", "HideNailParts", "TimeIncrease".
#include <vector>

#include "platform/component_type.h"
#include "platform/event_system.h"
#include "platform/math.h"
#include "platform/physics2d.h"
#include "platform/tween.h"

class Lacquer_UiObjectDrag : public lq::Component,
                             public lq::TriggerHandler2D,
                             public lq::BeginDragHandler,
                             public lq::EndDragHandler {
public:
    static void describe(lq::TypeBuilder<Lacquer_UiObjectDrag>& t);

    void onEnable() override;
    void update() override;
    void onDisable() override;
    void onTriggerEnter2D(lq::Collider2D& other) override;
    void onBeginDrag(const lq::PointerEventData& event) override;
    void onEndDrag(const lq::PointerEventData& event) override;

    // Activates gn's child 2 and sets gn's child 0's local z to 0 (the free-hand nail).
    void FreeHand(lq::GameObject gn);
    // Deactivates g.
    void NailDrop();
    void TimeZero() { timeToDisplay = 0; }
    // Deactivates every listed piece, then empties the list.
    void HideNailParts();
    // One second of the idle count.
    void TimeIncrease();

    lq::GameObject CircleAnimate;
    lq::Vec2 iniPos;
    float timeToDisplay = 0;
    lq::GameObject g;
    int NailPats = 0;
    int nailPartsCount = 0;
    std::vector<lq::GameObject> nailPartsList;

private:
    void startCounter();
    void press(lq::Vec2 touch);
    void follow(lq::Vec2 touch);
    void release();
    void moveTo(lq::Vec3 to, float seconds, lq::Ease ease);
    void cut(lq::GameObject piece, lq::Collider2D& collider);
    void complete(lq::GameObject piece);
    lq::GameObject hint() const;

    lq::TweenHandle move_;
    lq::Vec2 moveEnd_;
    bool held_ = false;  // the pointer now down was pressed on the tool's side, not on UI
};
