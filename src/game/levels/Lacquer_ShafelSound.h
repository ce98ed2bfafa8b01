#pragma once
// Two objects that slide into place 3.5 s after creation: `g1` to world x 0 and `g2` to
// world x -10 (y and z kept), each over 1 s with the tween library's default ease. Main
// thread only. Scene fields: "g1", "g2" (objects). Handlers: "Slide".
#include "platform/component_type.h"
#include "platform/scene.h"

class Lacquer_ShafelSound : public lq::Component {
public:
    static void describe(lq::TypeBuilder<Lacquer_ShafelSound>& t);
    void awake() override;
    void Slide();

    lq::GameObject g1, g2;
};
