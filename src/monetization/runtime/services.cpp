// The runtime's process-wide scheduling services and their failure handling.
#include "monetization/runtime/constants.h"
#include "monetization/runtime/delayed_actions.h"
#include "monetization/runtime/dispatcher.h"
#include "monetization/runtime/logger.h"
#include "platform/sdk/appmetrica.h"

namespace monetization {

CustomDispatcher& ThreadDispatcher::dispatcher() {
    // Never destroyed: SDK threads may still enqueue while the process's statics go away.
    static CustomDispatcher* dispatcher = new CustomDispatcher(reportUncaught);
    return *dispatcher;
}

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
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        report(e);
    } catch (...) {
        report(std::runtime_error("an exception that is not a std::exception"));
    }
}

}  // namespace monetization
