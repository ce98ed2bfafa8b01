#pragma once
// Keeps objects hidden while the first-time route into the first level is on.
//
// Contract
// - Every frame, while the game manager's FirsTimeMatchPlay is set, every object of
//   DeactiveObject is hidden. Nothing is shown again when it clears.
// - Main thread only.
//
// Scene fields: "DeactiveObject" (objects).
#include <vector>

#include "platform/component_type.h"
#include "platform/scene.h"

class Lacquer_firstTimeFalse : public lq::Component {
public:
    static void describe(lq::TypeBuilder<Lacquer_firstTimeFalse>& t);
    void update() override;

    std::vector<lq::GameObject> DeactiveObject;
};
