#pragma once
// The panel that sells one locked palette item for coins.
//
// Contract
// - BuyItem(): with fewer coins than myCoinValue nothing is spent and one line is logged (the
//   balance never goes negative); otherwise the click sound, particals shown, the price taken,
//   the new balance written into coinMinus, 1 stored under path + ObjectName, the requesting
//   button's lock (its first child) hidden, and the panel closes (Cross).
// - Cross(), Cross1(): the panel closes (its pop-out when it has one). FalseMe(): its own
//   object hides. ResetMyPos(): local position (-1100, 0, 0).
// - While shown, IsDialog is set and IsSetTopBanner cleared; hidden, both flip back and, with
//   bannerDisable, the banner is asked for again.
// - Main thread only.
//
// Scene fields: "bannerDisable" (bool), "myCoinValue" (int), "path", "ObjectName" (strings),
// "RequestingObject", "particals" (objects), "coinMinus" (Text).
#include <string>

#include "platform/component_type.h"
#include "platform/ref.h"
#include "platform/scene.h"
#include "platform/ui.h"

class Lacquer_CoinSalePurchase : public lq::Component {
public:
    static void describe(lq::TypeBuilder<Lacquer_CoinSalePurchase>& t);
    void onEnable() override;
    void onDisable() override;

    void BuyItem();
    void Cross();
    void Cross1() { Cross(); }
    void FalseMe();
    void ResetMyPos();

    bool bannerDisable = false;
    int myCoinValue = 0;
    std::string path, ObjectName;
    lq::GameObject RequestingObject, particals;
    lq::Ref<lq::Text> coinMinus;
};
