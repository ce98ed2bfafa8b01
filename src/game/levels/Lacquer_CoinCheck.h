#pragma once
// A coin display: writes "totalCoin" into the Text of its first child when enabled, and
// again whenever the balance changes while it is shown.
//
// Scene fields: none. Main thread only.
#include "platform/component_type.h"

class Lacquer_CoinCheck : public lq::Component {
public:
    static void describe(lq::TypeBuilder<Lacquer_CoinCheck>& t);
    void onEnable() override;
    void update() override;

private:
    void show();
    int shown_ = -1;
};
