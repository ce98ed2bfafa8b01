/*
 * Starts a routine that sleeps for the delay, sends the named message with its text as argument,
 * and logs how many handlers it reached.
 */
#include "examples/DemoMessenger.h"

#include "platform/log.h"

void DemoMessenger::describe(lq::TypeBuilder<DemoMessenger>& t) {
    t.field("target", &DemoMessenger::target_)
        .field("message", &DemoMessenger::message_)
        .field("text", &DemoMessenger::text_)
        .field("delay", &DemoMessenger::delay_);
}

void DemoMessenger::start() { startRoutine(deliver()); }

lq::Routine DemoMessenger::deliver() {
    co_await lq::WaitSeconds{delay_};
    const int reached = target_.sendMessage(message_, lq::Arg(text_));
    // Gives "1 handler", but "0 handlers" and "2 handlers".
    lq::log::info("DemoMessenger: sent " + message_ + " to " + std::string(target_.name()) + " (" +
                  std::to_string(reached) + " handler" + (reached == 1 ? "" : "s") + ")");
}
