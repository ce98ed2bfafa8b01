#include "examples/DemoPulse.h"

#include "platform/tween.h"

void DemoPulse::describe(lq::TypeBuilder<DemoPulse>& t) {
    t.field("scale", &DemoPulse::scale_).field("seconds", &DemoPulse::seconds_);
}

// The tween ends with the object, so nothing needs killing.
void DemoPulse::start() {
    lq::Tween::scale(gameObject(), scale_, seconds_).ease(lq::Ease::InOutSine).loops(-1, lq::LoopKind::Yoyo);
}
