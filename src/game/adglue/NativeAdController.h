#pragma once
// The native-ad slot, kept off: when it starts it registers as Instance, then at once
// clears Instance and hides its own object, so no native ad is requested or shown.
//
// Contract: main thread only. Scene fields: none.
#include "platform/component_type.h"
#include "platform/ref.h"

class NativeAdController : public lq::Component {
public:
    static void describe(lq::TypeBuilder<NativeAdController>& t);
    void start() override;

    static inline lq::Ref<NativeAdController> Instance;
};
