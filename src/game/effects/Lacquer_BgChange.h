#pragma once
// A background that changes with every visit: at start its object's Image gets the picture
// "Lacquer/bg/" + n, n drawn uniformly from 1 to 5 (lq::Random).
//
// Contract: without an Image on its object it logs one warning and changes nothing; a
// missing picture leaves the Image without one (Resources logs the path). Main thread only.
// Scene fields: none.
#include "platform/component_type.h"

class Lacquer_BgChange : public lq::Component {
public:
    static void describe(lq::TypeBuilder<Lacquer_BgChange>& t);
    void start() override;
};
