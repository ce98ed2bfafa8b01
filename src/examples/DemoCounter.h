#pragma once
// Demo: counts "Count" calls (a button's persistent call), shows "Taps: N" in its label
// and saves N under the preference key. Each run counts from 0, so a script can expect 1
// after one tap whatever earlier runs saved.
//
// Scene fields: "label" (a Text; none: only the preference), "prefKey".
#include <string>

#include "platform/component_type.h"
#include "platform/ref.h"
#include "platform/scene.h"
#include "platform/ui.h"

class DemoCounter : public lq::Component {
public:
    static void describe(lq::TypeBuilder<DemoCounter>& t);

    void count();
    int taps() const { return taps_; }

private:
    lq::Ref<lq::Text> label_;
    std::string prefKey_ = "ShowcaseTaps";
    int taps_ = 0;
};
