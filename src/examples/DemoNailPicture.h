#pragma once
// Demo: draws a nail design into a new texture when it awakes and shows it on its object's
// SpriteRenderer (before the paint surface there makes its working copy) and SpriteMask, gives the paint
// surface on its object a round brush footprint, and gives `brush` a round brush picture.
//
// Scene fields: "width", "height" (nail pixels, 100 a world unit), "footprint" (diameter in
// pixels), "brush" (object). Nothing is drawn for a size below 8 pixels (one warning).
#include "platform/component_type.h"
#include "platform/scene.h"

class DemoNailPicture : public lq::Component {
public:
    static void describe(lq::TypeBuilder<DemoNailPicture>& t);
    void awake() override;

    int width = 160, height = 240;
    int footprint = 48;
    lq::GameObject brush;
};
