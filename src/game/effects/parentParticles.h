#pragma once
// A particle effect that changes its look: at start its ParticleSystem is put on the drawing
// layer sortingLayerName at drawing order sortOrder and given a picture drawn uniformly from
// `fleeks` (lq::Random), then a new draw every changeTiming seconds.
//
// Contract
// - Without a ParticleSystem on its object, or with no pictures, it logs one warning at
//   start and changes nothing; a changeTiming of 0 or less keeps the first picture.
// - subParticles is the same component under the name the child effects use.
// - Main thread only.
//
// Scene fields: "sortingLayerName", "sortOrder", "fleeks" (sprites), "changeTiming"
// (seconds). Handlers: "ChangeLook".
#include <memory>
#include <string>
#include <vector>

#include "platform/component_type.h"
#include "platform/drawing.h"

class parentParticles : public lq::Component {
public:
    static void describe(lq::TypeBuilder<parentParticles>& t);
    void start() override;
    void ChangeLook();

    std::string sortingLayerName = "Default";
    int sortOrder = 0;
    std::vector<std::shared_ptr<lq::Sprite>> fleeks;
    float changeTiming = 1;
};
