/*
 * Registers "ping" as a handler and logs its text with the receiving object's name.
 */
#include "game/demo/DemoReceiver.h"

#include "platform/log.h"

void DemoReceiver::describe(lq::TypeBuilder<DemoReceiver>& t) { t.handler("ping", &DemoReceiver::ping); }

void DemoReceiver::ping(const std::string& text) {
    lq::log::info("DemoReceiver: " + std::string(gameObject().name()) + " got ping: " + text);
}
