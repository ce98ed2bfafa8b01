// The runtime's process-wide scheduling services and their failure handling.
#include <atomic>

#include "monetization/runtime/constants.h"
#include "monetization/runtime/delayed_actions.h"
#include "monetization/runtime/dispatcher.h"
#include "monetization/runtime/logger.h"
#include "platform/sdk/appmetrica.h"

namespace monetization {

namespace {

// Work reaches the dispatcher of the newest living Owner through gOwned, or a fallback when there
// is none; both, like the delayed-action service, hand uncaught exceptions to reportUncaught,
// which logs them or sends them to AppMetrica.
std::atomic<CustomDispatcher*> gOwned{nullptr};

}  // namespace

CustomDispatcher& ThreadDispatcher::dispatcher() {
    if (CustomDispatcher* owned = gOwned.load(std::memory_order_acquire)) return *owned;
    // Never deleted, so references to it stay valid even during static destruction.
    static CustomDispatcher* fallback = new CustomDispatcher(reportUncaught);
    return *fallback;
}

ThreadDispatcher::Owner::Owner()
    : dispatcher_(reportUncaught), previous_(gOwned.exchange(&dispatcher_, std::memory_order_acq_rel)) {}

// Owners must end in reverse order: with A then B, ending A first publishes null while B lives,
// and ending B then publishes the dead A.
ThreadDispatcher::Owner::~Owner() { gOwned.store(previous_, std::memory_order_release); }

ConcurrentActions& DelayedActionManager::actionService() {
    static ConcurrentActions actionService(reportUncaught);
    return actionService;
}

namespace {

void report(const std::exception& e) {
    if (MonetizationConstants::useLogs()) Message::logException(Tag::Dispatcher, e);
    else lq::appmetrica::AppMetrica::reportUnhandledException(exceptionTypeName(e), e.what(), {});
}

}  // namespace

void reportUncaught(std::exception_ptr error) {
    try {
        // Rethrowing is how the stored exception's type is recovered; error must not be null.
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        report(e);
    } catch (...) {
        report(std::runtime_error("an exception that is not a std::exception"));
    }
}

}  // namespace monetization
