#pragma once
// An eraser surface: at first start its picture is cut to the outline of a reference
// picture; strokes with a round tip then erase it, counting the erased pixels.
//
// Contract
// - Main thread; driven by the engine (start, update).
// - Scene fields: "car" (the SpriteRenderer of the reference picture, of the same size as
//   this object's picture), "erSize" (tip radius in texture pixels). The object needs a
//   SpriteRenderer with a picture and, to be driven by touch, a 2D collider and a main camera.
// - UpdateTexture() erases one stroke step at `hit`: the point is mapped into texture pixels
//   through the hit collider's bounding box (truncated toward zero), then erased as
//   painting::Eraser does, a dot when Drawing is false and the segment from the previous
//   point when it is true; one upload.
// - Touch driving (each frame, one finger, no dialog): a touch that begins or moves over this
//   object's collider fills `hit` and runs UpdateTexture, Drawing set after the first step of
//   a stroke; the stroke ends (Drawing false) when the touch ends or leaves the collider,
//   when another finger comes or a dialog opens. A resting finger erases nothing more.
// - Failures: a missing picture, reference picture, collider or hit collider, pictures of
//   different sizes, or a hit that maps to no finite point end that step with one warning per
//   piece (painting::SurfaceLog); nothing is erased.
#include <memory>

#include "game/painting/Eraser.h"
#include "game/painting/SurfaceParts.h"
#include "platform/component_type.h"
#include "platform/drawing.h"
#include "platform/math.h"
#include "platform/physics2d.h"
#include "platform/ref.h"
#include "platform/scene.h"
#include "platform/texture.h"

class DrawLines : public lq::Component {
public:
    // Where the stroke touches the object: a world point on `collider`.
    struct Hit {
        lq::Vec2 point{};
        lq::Ref<lq::Collider2D> collider;
    };

    static void describe(lq::TypeBuilder<DrawLines>& t);
    void start() override;
    void update() override;

    void UpdateTexture();

    // Erased pixels so far, and the pixels inside the reference outline (0 before the cut).
    int pixelCount() const { return eraser_ ? eraser_->pixelCount() : 0; }
    int totalPixel() const { return eraser_ ? eraser_->totalPixel() : 0; }

    lq::Ref<lq::SpriteRenderer> car;
    int erSize = 0;
    Hit hit;
    bool Drawing = false;
    // The erasable copy as drawn; null until the cut.
    std::shared_ptr<lq::Texture2D> m_Texture;

private:
    std::shared_ptr<painting::Eraser> eraser_;
    painting::SurfaceLog log_{"DrawLines"};
};
