#pragma once
// Placed in the first scene: the player's first touch after the first second cancels a
// launch app-open ad not shown yet (once per process); the object shows only until then.
//
// Contract: main thread.
#include "platform/component_type.h"

namespace monetization {

class AvoidAppOpen : public lq::Component {
public:
    static void describe(lq::TypeBuilder<AvoidAppOpen>& t);

    static inline bool flag = true;
    static inline float timer = 0;

    void start() override;
    void update() override;
};

}  // namespace monetization
