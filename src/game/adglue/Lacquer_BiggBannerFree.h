#pragma once
// The free-hand scene's MREC switch: its handler Hide_MRECT() hides the MREC.
//
// Contract: main thread only. Scene fields: none. Handlers: "Hide_MRECT".
#include "platform/component_type.h"

class Lacquer_BiggBannerFree : public lq::Component {
public:
    static void describe(lq::TypeBuilder<Lacquer_BiggBannerFree>& t);
    void Hide_MRECT();
};
