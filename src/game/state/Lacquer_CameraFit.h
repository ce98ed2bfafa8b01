#pragma once
// Fits the play scene's camera to the screen's shape: the 720 x 1280 reference (7.2 x 12.8
// units at 100 pixels a unit) always shows whole. Screens narrower than 9:16 see more height
// instead of losing the sides; wider ones keep the 12.8 units of height.
//
// Contract
// - Awake and every frame the screen's shape changes: the Camera on this object gets
//   orthographicSize = max(kReferenceHalfHeight, kReferenceHalfWidth / aspect).
// - matchFor(aspect): the CanvasScaler weight that keeps a camera canvas of the reference
//   at 100 units a world unit under such a camera: 0 (the width) below 9:16, else 1.
// - Main thread only.
//
// Scene fields: none.
#include "platform/component_type.h"

class Lacquer_CameraFit : public lq::Component {
public:
    static void describe(lq::TypeBuilder<Lacquer_CameraFit>& t);
    void awake() override;
    void update() override;

    static constexpr float kReferenceHalfHeight = 6.4f;
    static constexpr float kReferenceHalfWidth = 3.6f;

    static float sizeFor(float aspect);
    static float matchFor(float aspect);
    // The screen's width / height now.
    static float screenAspect();

private:
    void fit();
    float fitted_ = 0;
};
