#pragma once
// A screen without the MREC: 1 s after it is shown the MREC is hidden and the banner asked for.
//
// Contract: main thread only. Scene fields: none.
#include "platform/component_type.h"

class Lacquer_HideBanners : public lq::Component {
public:
    static void describe(lq::TypeBuilder<Lacquer_HideBanners>& t);
    void onEnable() override;

private:
    void BannerOnly();
};
