#pragma once
// A sticker on the nail: its drop-in, dragging within the nail's area, selection by touch,
// and standing aside while a brush is carried.
//
// Contract
// - The object is a UI element: a clear hit image (myImg, made transparent white at
//   start), a sprite drawing showing the sticker, an AudioSource (the drag sound), and its
//   edit frame at child 0. A Lacquer_Deco sits beside it.
// - Each enable hides the drawing and every child. The first one drops the sticker in
//   (AnimateBead, 0.01 s later): drawing shown, from anchored position (0, 500) at scale
//   1500 to the local (x, y) it had, at scale 100, over 0.3 s. Later enables show it at
//   once at scale 100.
// - While enabled, Lacquer_ColorAppear's toolPicked turns the hit image's raycastTarget off
//   and toolDropped turns it on again.
// - Pointer down deselects every sibling sticker (this one too; siblings without a
//   Lacquer_Deco are skipped), shows this edit frame, lists it once in
//   Lacquer_NextFingerClick::stickerUiObj and plays the sticker's sound through
//   Lacquer_AppController::soundCheck; this sticker's Lacquer_Deco becomes currentDeco.
// - Drag puts the sticker at the pointer's world point limited to x -1.3..0.3 and y
//   -2.5..0.2 (its z kept); pointer up stops its sound.
// - Main thread only.
//
// Scene fields: "myImg" (Image), "isAnimated" (bool). Handlers: "AnimateBead".
#include "game/painting/ToolEvent.h"
#include "platform/component_type.h"
#include "platform/event_system.h"
#include "platform/ref.h"
#include "platform/ui.h"

class Lacquer_DiamondStickerDrag : public lq::Component,
                                   public lq::PointerDownHandler,
                                   public lq::PointerUpHandler,
                                   public lq::DragHandler,
                                   public lq::EndDragHandler {
public:
    static void describe(lq::TypeBuilder<Lacquer_DiamondStickerDrag>& t);

    void awake() override;
    void start() override;
    void onEnable() override;
    void onDisable() override;
    void onPointerDown(const lq::PointerEventData& event) override;
    void onPointerUp(const lq::PointerEventData& event) override;
    void onDrag(const lq::PointerEventData& event) override;
    // Taken so that the end of a drag stays with the sticker; nothing to do.
    void onEndDrag(const lq::PointerEventData&) override {}

    void AnimateBead();

    lq::Ref<lq::Image> myImg;
    bool isAnimated = false;

private:
    void setTakesTouches(bool on);

    painting::ToolEvent::Token picked_ = 0, dropped_ = 0;
};
