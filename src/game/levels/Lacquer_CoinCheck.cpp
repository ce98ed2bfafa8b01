/*
 * Polls the saved balance every frame and rewrites the label only when the number differs from the
 * last one drawn.
 */
#include "game/levels/Lacquer_CoinCheck.h"

#include <string>

#include "game/state/SavedKeys.h"
#include "platform/prefs.h"
#include "platform/ui.h"

void Lacquer_CoinCheck::describe(lq::TypeBuilder<Lacquer_CoinCheck>&) {}

void Lacquer_CoinCheck::onEnable() {
    // No balance is expected to be -1, so the first show() after enabling writes the label even
    // for 0 coins.
    shown_ = -1;
    show();
}

void Lacquer_CoinCheck::update() { show(); }

void Lacquer_CoinCheck::show() {
    const int balance = lq::PlayerPrefs::getInt(SavedKeys::kTotalCoin);
    if (balance == shown_) return;
    auto* text = transform().child(0).gameObject() ? transform().child(0).gameObject().getComponent<lq::Text>() : nullptr;
    if (!text) return;
    // Recorded only once a Text was found, so a missing label is tried again on the next update.
    shown_ = balance;
    text->text = std::to_string(balance);
}
