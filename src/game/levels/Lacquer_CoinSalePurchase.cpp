/*
 * Sells a single item against the saved coin balance. A purchase reads the balance once, compares
 * it with the price, writes the reduced balance and the item's ownership mark, and then closes
 * through the shared dialog helper. Enabling and disabling drive the static dialog flags in
 * Lacquer_AppController, which other dialogs write too, so these are plain values and not a count
 * of open panels.
 */
#include "game/levels/Lacquer_CoinSalePurchase.h"

#include "game/levels/Lacquer_DialogueBaseClass.h"
#include "game/state/Lacquer_AppController.h"
#include "game/state/SavedKeys.h"
#include "monetization/monetization_services.h"
#include "platform/log.h"
#include "platform/prefs.h"

void Lacquer_CoinSalePurchase::describe(lq::TypeBuilder<Lacquer_CoinSalePurchase>& t) {
    t.field("bannerDisable", &Lacquer_CoinSalePurchase::bannerDisable)
        .field("myCoinValue", &Lacquer_CoinSalePurchase::myCoinValue)
        .field("path", &Lacquer_CoinSalePurchase::path)
        .field("ObjectName", &Lacquer_CoinSalePurchase::ObjectName)
        .field("RequestingObject", &Lacquer_CoinSalePurchase::RequestingObject)
        .field("particals", &Lacquer_CoinSalePurchase::particals)
        .field("coinMinus", &Lacquer_CoinSalePurchase::coinMinus)
        .handler("BuyItem", &Lacquer_CoinSalePurchase::BuyItem)
        .handler("Cross", &Lacquer_CoinSalePurchase::Cross)
        .handler("Cross1", &Lacquer_CoinSalePurchase::Cross1)
        .handler("FalseMe", &Lacquer_CoinSalePurchase::FalseMe)
        .handler("ResetMyPos", &Lacquer_CoinSalePurchase::ResetMyPos);
}

void Lacquer_CoinSalePurchase::onEnable() {
    Lacquer_AppController::IsDialog = true;
    Lacquer_AppController::IsSetTopBanner = false;
}

void Lacquer_CoinSalePurchase::onDisable() {
    Lacquer_AppController::IsDialog = false;
    Lacquer_AppController::IsSetTopBanner = true;
    if (bannerDisable) monetization::MonetizationServices::Ads::showBanner();
}

void Lacquer_CoinSalePurchase::BuyItem() {
    const int balance = lq::PlayerPrefs::getInt(SavedKeys::kTotalCoin);
    // The comparison is strict, so an exact balance buys: 200 coins at a price of 200 leaves 0,
    // while 199 returns here with nothing changed.
    if (balance < myCoinValue) {
        lq::log::info("Lacquer_CoinSalePurchase: " + std::to_string(balance) + " coins, " + ObjectName + " costs " +
                      std::to_string(myCoinValue) + "; nothing spent");
        return;
    }
    Lacquer_AppController::soundCheck(gameObject());
    if (particals) particals.setActive(true);
    lq::PlayerPrefs::setInt(SavedKeys::kTotalCoin, balance - myCoinValue);
    if (coinMinus) coinMinus->text = std::to_string(balance - myCoinValue);
    lq::PlayerPrefs::setInt(SavedKeys::itemKey(path, ObjectName), 1);
    // The stored 1 does not touch the button already on screen, so its lock is hidden here by
    // hand. Both the button and its first child may be empty.
    if (RequestingObject)
        if (lq::GameObject lock = RequestingObject.transform().child(0).gameObject()) lock.setActive(false);
    Cross();
}

// With a pop-out the object stays active until the closing tween ends, so onDisable() and its flag
// changes come only then.
void Lacquer_CoinSalePurchase::Cross() { Lacquer_DialogueBaseClass::hide(gameObject()); }

void Lacquer_CoinSalePurchase::FalseMe() { gameObject().setActive(false); }

void Lacquer_CoinSalePurchase::ResetMyPos() { transform().setLocalPosition({-1100, 0, 0}); }
