#pragma once
// A stamp-brush surface: shows its picture in full through a working copy; a finger dragged
// over it stamps a brush texture that clears (and counts) the copy's visible pixels under the
// stamp's opaque part. Past painting::StampBrush::kClearedToFinish cleared pixels the surface
// finishes: the rest of the picture's opaque pixels clear, the sparkle object shows, and 4 s
// later the main selection screen loads.
//
// Contract
// - Main thread; driven by the engine (onEnable, update) and by handlers called by name.
// - Scene fields: "sparcals", "updateDesign" (keep the picture at the finish), "brushTexture"
//   (the stamp), "workOn" (0 CLICK, 1 DRAG: only DRAG paints), "action" (0 APPEAR, 1
//   DISAPPEAR: only APPEAR paints; DISAPPEAR on a new component), "isColor" (strokes change
//   nothing). The surface needs a SpriteRenderer with a picture, its own 2D collider and a
//   main camera.
// - Handlers: "CreateDummySprite", "FirstTime", "doneWork", "Unlock".
// - Every enable sets up from the picture the drawer shows then (after a first enable, the
//   previous working copy): CreateDummySprite, then FirstTime. pixelCount is never reset.
// - Each frame: with touch 0 moving and pixelCount past the threshold, the finish runs and
//   "sparcals" is shown (again on every such frame; each schedules Unlock). Then, with one
//   touch, no dialog (Lacquer_AppController::IsDialog), a moving phase and DRAG, a stamp at
//   the finger when this surface's collider is under it.
// - Stamp (PaintIt, screen pixels): the object's y scale undone around its screen position,
//   then copy pixels (painting::screenPixelsPerCopyPixel on both axes) and painting::StampBrush rules;
//   one upload.
// - Failures: a missing drawer or picture, camera, stamp, collider, working copy or sparkle
//   object ends that step there with one warning per piece (painting::SurfaceLog); a finish
//   without a working copy schedules nothing.
#include <memory>

#include "game/painting/StampBrush.h"
#include "game/painting/SurfaceParts.h"
#include "platform/component_type.h"
#include "platform/drawing.h"
#include "platform/math.h"
#include "platform/scene.h"
#include "platform/texture.h"

class Lacquer_newColoring : public lq::Component {
public:
    enum class WORK_ON { CLICK = 0, DRAG = 1 };
    enum class ACTION { APPEAR = 0, DISAPPEAR = 1 };

    static constexpr float kUnlockDelay = 4;  // seconds from the finish to the scene load

    static void describe(lq::TypeBuilder<Lacquer_newColoring>& t);
    void onEnable() override;
    void update() override;

    // The working copy of the drawer's picture (alpha 0 unless updateDesign), shown with the
    // picture's rectangle; the mapping origin from the object's local position on screen.
    void CreateDummySprite();
    // The picture's pixels unchanged over the working copy.
    void FirstTime();
    // The finish: the picture over the copy, its opaque pixels cleared unless updateDesign;
    // Unlock after kUnlockDelay.
    void doneWork();
    // Loads "Lacquer_03 ScreenSelection".
    void Unlock();
    void PaintIt(lq::Vec2 screen);

    lq::GameObject sparcals;
    bool updateDesign = false;
    std::shared_ptr<lq::Texture2D> brushTexture;
    WORK_ON workOn = WORK_ON::CLICK;
    ACTION action = ACTION::DISAPPEAR;
    std::shared_ptr<lq::Texture2D> originalSpriteTexture;  // W x H, source for restored pixels
    lq::Vec2 targetRectPosition_BottomLeft{};              // screen pixels
    bool isColor = false;
    int pixelCount = 0;                                  // pixels cleared so far
    std::shared_ptr<lq::Texture2D> maskedSpriteTexture;  // the working copy, as drawn
    std::shared_ptr<lq::Sprite> originalSprite;
    lq::Vec2 transformPixelPosition{};  // screen pixels

private:
    painting::ByTexture<painting::StampBrush> stamp_;
    painting::SurfaceLog log_{"Lacquer_newColoring"};
};
