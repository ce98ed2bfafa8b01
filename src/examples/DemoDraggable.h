#pragma once
// Demo: a UI element the player drags around. It follows the pointer while dragged, drawn
// over its siblings and a little larger, and logs "DemoDraggable: NAME dropped at (X, Y)"
// (its anchored position, whole canvas units) when let go.
//
// Needs a rect transform under a root canvas with nothing scaled in between (pointer pixels
// become canvas units by the canvas's scale factor), and an element that takes touches
// (an Image with raycastTarget) on its object.
#include "platform/component_type.h"
#include "platform/event_system.h"
#include "platform/scene.h"

class DemoDraggable : public lq::Component,
                      public lq::BeginDragHandler,
                      public lq::DragHandler,
                      public lq::EndDragHandler {
public:
    static void describe(lq::TypeBuilder<DemoDraggable>& t);

    void onBeginDrag(const lq::PointerEventData& event) override;
    void onDrag(const lq::PointerEventData& event) override;
    void onEndDrag(const lq::PointerEventData& event) override;

private:
    float liftScale_ = 1.15f;  // while held
};
