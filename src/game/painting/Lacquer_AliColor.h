#pragma once
// A colour-over surface: its picture stays visible and a dragged brush paints the fixed
// colour C over it.
//
// Contract
// - Main thread; driven by the engine (onEnable, start, update) and by handlers called by name.
// - Scene fields: "burshDrag" (the brush, with a 2D collider), "dummyTexture" (the
//   footprint: pixels of alpha exactly 1). The surface needs a SpriteRenderer with a picture,
//   its own 2D collider and a main camera.
// - Handlers: "CreateDummySprite", "BurshDelay" (shows the brush).
// - Enable: ca = this, the brush at (-2.6, -1.3, 0). First start: CreateDummySprite (an
//   unchanged copy of the picture, shown with the picture's rectangle; rectPositionMin from
//   the object's screen position).
// - Touch only, one finger, nothing while Lacquer_AppController::IsDialog is set:
//   began: a click on the active brush holds it (its sound plays) and puts it under the
//   finger (y held to [-5, 9], the surface's z); then, with the brush active, this surface's
//   collider under the finger and the two collider boxes overlapping, the colour goes on at
//   the finger. Moved: a held brush goes 0.7 units left of and above the finger; when the
//   boxes overlap, the colour goes on at the brush's screen position. Ended or cancelled: a
//   held brush snaps to (-2.6, -1.3, 0).
// - EatIt (screen pixels): the surface's sound through soundCheck, then C under the
//   footprint (mapping and edge rules of painting::BrushFootprint), one upload.
// - Failures: a missing picture, camera, footprint, collider or working copy ends that step
//   there with one warning per piece (painting::SurfaceLog).
#include <memory>

#include "game/painting/BrushFootprint.h"
#include "game/painting/SurfaceParts.h"
#include "platform/component_type.h"
#include "platform/drawing.h"
#include "platform/math.h"
#include "platform/ref.h"
#include "platform/scene.h"
#include "platform/texture.h"

class Lacquer_AliColor : public lq::Component {
public:
    static void describe(lq::TypeBuilder<Lacquer_AliColor>& t);
    void onEnable() override;
    void start() override;
    void update() override;

    void CreateDummySprite();
    void EatIt(lq::Vec2 screen);
    void BurshDelay();

    // The paint colour; nothing in the game changes it.
    static inline lq::Color C{1, 0, 0, 1};
    // The surface enabled last.
    static inline lq::Ref<Lacquer_AliColor> ca;

    lq::GameObject burshDrag;
    std::shared_ptr<lq::Texture2D> dummyTexture;

    std::shared_ptr<lq::Sprite> originalSprite;
    std::shared_ptr<lq::Texture2D> originalSpriteTexture;
    std::shared_ptr<lq::Texture2D> maskedSpriteTexture;  // the working copy, as drawn
    lq::Vec2 rectPositionMin{};                          // screen pixels, set once at start
    bool detected = false;                               // the brush is held

private:
    painting::ByTexture<painting::BrushFootprint> footprint_;
    painting::SurfaceLog log_{"Lacquer_AliColor"};
};
