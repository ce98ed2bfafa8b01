#pragma once
// A screen part that brings the MREC: shown, the banner is asked for and 0.2 s later the
// MREC at the top; hidden, the MREC goes, and the banner is asked for except in the play and
// free-hand scenes and the special selection.
//
// Contract: main thread only; a failure of the facade is logged ("BiggBanner: " + message).
// Logs "BiggBanner: " + the object's name when it shows the MREC and when it is hidden.
// Scene fields: none.
#include "platform/component_type.h"

class Lacquer_ShowBigBanner : public lq::Component {
public:
    static void describe(lq::TypeBuilder<Lacquer_ShowBigBanner>& t);
    void onEnable() override;
    void onDisable() override;

private:
    void ShowMrec();
};
