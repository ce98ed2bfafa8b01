#pragma once
// A short-lived notice: each time it is shown it hides its own object 2 s later (two waits
// of 1 s).
//
// Contract: start registers Instance (the last one started). Main thread only.
//
// Scene fields: none.
#include "platform/component_type.h"
#include "platform/ref.h"
#include "platform/routine.h"

class Lacquer_AdCountDown : public lq::Component {
public:
    static void describe(lq::TypeBuilder<Lacquer_AdCountDown>& t);
    void start() override;
    void onEnable() override;

    static inline lq::Ref<Lacquer_AdCountDown> Instance;

private:
    lq::Routine hideSoon();
};
