#pragma once
// The map's stops: one per matching level, lit up to the player's newest level.
//
// Contract
// - Start: with P = "levelName1" (kept within 1..kMatchingLevelCount), stop n shows its part
//   0 (done) when n < P and its part 1 (here, pulsing) when n = P; the others show neither.
//   `progress` reads "<P - 1> of <count> designs done".
// - Main thread only.
//
// Scene fields: "stops" (objects), "progress" (Text).
#include <vector>

#include "platform/component_type.h"
#include "platform/ref.h"
#include "platform/scene.h"
#include "platform/ui.h"

class Lacquer_MapStops : public lq::Component {
public:
    static void describe(lq::TypeBuilder<Lacquer_MapStops>& t);
    void start() override;

    std::vector<lq::GameObject> stops;
    lq::Ref<lq::Text> progress;
};
