/*
 * Registers two handlers by name, each logging its object's name, and ping its text too, so the
 * log shows which messages arrived.
 */
#include "examples/DemoReceiver.h"

#include "platform/log.h"

void DemoReceiver::describe(lq::TypeBuilder<DemoReceiver>& t) {
    t.handler("ping", &DemoReceiver::ping).handler("MatchingComplete", &DemoReceiver::MatchingComplete);
}

void DemoReceiver::ping(const std::string& text) {
    lq::log::info("DemoReceiver: " + std::string(gameObject().name()) + " got ping: " + text);
}

void DemoReceiver::MatchingComplete() {
    lq::log::info("DemoReceiver: " + std::string(gameObject().name()) + " got MatchingComplete");
}
