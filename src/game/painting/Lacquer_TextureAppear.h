#pragma once
// A pattern or glitter surface: hides its picture at first start and shows it again under
// the brush footprint wherever the finger is on the surface while the brush's box overlaps
// it. It counts nothing, never finishes by itself, keeps no undo and raises no brush events.
//
// Contract
// - Main thread; driven by the engine (start, update) and by handlers called by name.
// - Scene fields: "burshDrag" (the brush, with a 2D collider), "blush" (the picture is a UI
//   Image on this object, else its SpriteRenderer), "dummyTexture" (the footprint: pixels of
//   alpha exactly 1), "glitter" (the source after changeTexture). The surface needs a 2D
//   collider of its own and a main camera.
// - Handlers: "CreateDummySprite", "changeTexture", "NullWork", "BrushFalse", "doneWork".
// - Touch only, one finger, nothing while Lacquer_AppController::IsDialog is set:
//   began: a click on the active brush holds it (its sound plays); moved: a held brush goes
//   under the finger (y held to [-5, 9], the surface's z); on both, with the brush active on
//   a began, when this surface's collider is under the finger and the two collider boxes
//   overlap, the reveal runs at the finger. Ended or cancelled: a held brush snaps to
//   (-2.6, -0.3, 0).
// - Reveal (EatIt, screen pixels): the surface's sound through soundCheck, then the source's
//   pixels of alpha > 0 under the footprint are written into the working copy (mapping and
//   edge rules of painting::BrushFootprint), one upload.
// - Failures: a missing picture, camera, footprint, collider, working copy or glitter texture
//   ends that step there with one warning per piece (painting::SurfaceLog) and leaves the
//   state as far as it got; changeTexture without a glitter texture keeps the source.
#include <memory>

#include "game/painting/BrushFootprint.h"
#include "game/painting/SurfaceParts.h"
#include "platform/component_type.h"
#include "platform/drawing.h"
#include "platform/math.h"
#include "platform/scene.h"
#include "platform/texture.h"

class Lacquer_TextureAppear : public lq::Component {
public:
    static void describe(lq::TypeBuilder<Lacquer_TextureAppear>& t);
    void start() override;
    void update() override;

    // The working copy: the picture's W x H pixels with every alpha 0, shown on the drawer
    // with the picture's rectangle; rectPositionMin from the object's screen position.
    void CreateDummySprite();
    // Later reveals copy glitter pixels.
    void changeTexture();
    // The source's pixels over the copy with every alpha 0.
    void NullWork();
    // Hides the brush (the message "BrushFalse").
    void BrushFalse();
    // The source's pixels over the copy, its transparent ones made opaque.
    void doneWork();
    void EatIt(lq::Vec2 screen);

    lq::GameObject burshDrag;
    bool blush = false;
    std::shared_ptr<lq::Texture2D> dummyTexture;
    std::shared_ptr<lq::Texture2D> glitter;

    std::shared_ptr<lq::Sprite> originalSprite;
    std::shared_ptr<lq::Texture2D> originalSpriteTexture;  // source of revealed pixels
    std::shared_ptr<lq::Texture2D> maskedSpriteTexture;    // the working copy, as drawn
    lq::Vec2 rectPositionMin{};                            // screen pixels, set once at start
    bool detected = false;                                 // the brush is held

private:
    void paintTest(lq::Vec2 world, lq::Vec2 screen);
    lq::Texture2D* workingCopy();

    painting::ByTexture<painting::BrushFootprint> footprint_;
    painting::SurfaceLog log_{"Lacquer_TextureAppear"};
};
