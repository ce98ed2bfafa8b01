#pragma once
// The idle hint of a tool: shown for 3 s each time the tool is enabled, then hidden while
// a one-second counter runs.
//
// Contract
// - On enable the hint (childObject, child 0 unless the scene sets it) shows; 3 s later,
//   unless the object was deactivated first, it hides and the counter starts (when it does
//   not run already). TimeIncrease adds 1 each second from 1 s after the start; at 4 the
//   count goes back to 0 and, with the hint hidden, the counter stops. The hint is not shown
//   again by the counter.
// - Pointer down, begin drag and drag on the element reset the count; pointer up and end
//   drag reset it and start the counter unless it runs.
// - Main thread only.
//
// Scene fields: "timeToDisplay" (float), "childObject" (object). Handlers: "TimeZero",
// "TimeIncrease".
#include "platform/component_type.h"
#include "platform/event_system.h"

class Lacquer_IndicatorRepeat : public lq::Component,
                                public lq::PointerDownHandler,
                                public lq::PointerUpHandler,
                                public lq::BeginDragHandler,
                                public lq::DragHandler,
                                public lq::EndDragHandler {
public:
    static void describe(lq::TypeBuilder<Lacquer_IndicatorRepeat>& t);

    void awake() override;
    void onEnable() override;
    void onPointerDown(const lq::PointerEventData&) override { TimeZero(); }
    void onBeginDrag(const lq::PointerEventData&) override { TimeZero(); }
    void onDrag(const lq::PointerEventData&) override { TimeZero(); }
    void onPointerUp(const lq::PointerEventData&) override { restart(); }
    void onEndDrag(const lq::PointerEventData&) override { restart(); }

    void TimeZero() { timeToDisplay = 0; }
    void TimeIncrease();

    float timeToDisplay = 0;
    lq::GameObject childObject;

private:
    void restart();
    void startCounter();
};
