/*
 * Polls the touch state every frame and forwards a hit as a named message, so the receiver needs
 * no input code.
 */
#include "game/adglue/Lacquer_AdsClick.h"

#include "game/state/Lacquer_Utility.h"
#include "platform/input.h"

void Lacquer_AdsClick::describe(lq::TypeBuilder<Lacquer_AdsClick>& t) {
    t.field("TragetObject", &Lacquer_AdsClick::TragetObject)
        .field("SendMessageToTraget", &Lacquer_AdsClick::SendMessageToTraget);
}

void Lacquer_AdsClick::update() {
    // Only the Began phase passes, so a finger held down sends one message.
    if (lq::Input::touchCount() == 0 || lq::Input::getTouch(0).phase != lq::TouchPhase::Began) return;
    if (!Lacquer_Utility::isClicked_2D(gameObject())) return;
    if (TragetObject && !SendMessageToTraget.empty()) TragetObject.sendMessage(SendMessageToTraget);
}
