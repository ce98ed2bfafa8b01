#pragma once
// Adapts a screen's UI to the screen's aspect ratio, once, when the screen starts.
//
// With aspect = the main camera's width / height (32-bit floats, bounds inclusive):
// - btnPos and aspect >= 0.5: every element of rectTransformpos gets anchored position
//   positionbtn;
// - 0.35 <= aspect <= 0.47: the CanvasScaler on this object matches the width (weight 0);
// - aspect >= 0.7: it matches the height (weight 1);
// - otherwise the scene's weight stays.
// Without a CanvasScaler on the object nothing changes; without a main camera nothing
// changes and one warning is logged.
//
// Scene fields: "btnPos" (bool), "positionbtn" (Vec2), "rectTransformpos" (objects with rect
// transforms).
#include <vector>

#include "platform/component_type.h"
#include "platform/ref.h"
#include "platform/ui.h"

class Lacquer_CameraAspectRatio : public lq::Component {
public:
    static void describe(lq::TypeBuilder<Lacquer_CameraAspectRatio>& t);
    void start() override;

    lq::Ref<lq::CanvasScaler> canvasScaler;  // looked up on this object at start
    bool btnPos = false;
    lq::Vec2 positionbtn;
    std::vector<lq::Transform> rectTransformpos;
};
