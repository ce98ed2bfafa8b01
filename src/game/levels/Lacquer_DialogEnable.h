#pragma once
// Marks a dialog as open while its object is enabled, so paint surfaces and menu buttons
// ignore touches behind it and the banner components know a dialog is up.
//
// Contract
// - Enabled: IsSetTopBanner cleared, IsDialog set. Disabled: IsSetTopBanner set, IsDialog
//   cleared. It keeps no state: the last dialog to close clears the flags, whatever else is
//   still open.
// - Main thread only.
//
// Scene fields: none.
#include "platform/component_type.h"

class Lacquer_DialogEnable : public lq::Component {
public:
    static void describe(lq::TypeBuilder<Lacquer_DialogEnable>& t);
    void onEnable() override;
    void onDisable() override;
};
