#pragma once
// The ads around a loading overlay: an MREC at the top while it shows, the banner again
// when it goes.
//
// Contract
// - Enabled outside the splash: ShowMrec(Top); in the free-hand scene also ShowBanner.
// - Disabled: outside the splash HideMrec; in every scene ShowBanner.
// - Main thread only.
#include "platform/component_type.h"

class Lacquer_InGameLoadingScript : public lq::Component {
public:
    static void describe(lq::TypeBuilder<Lacquer_InGameLoadingScript>& t);
    void onEnable() override;
    void onDisable() override;
};
