/*
 * Copies each reported exception into an in-memory journal, in order of arrival, and writes a log
 * line for it. Entries stay until the journal is cleared, and one mutex guards reporting, reading
 * and clearing.
 */
#include <mutex>

#include "platform/log.h"
#include "platform/sdk/appmetrica.h"
#include "sdk/appmetrica/appmetrica_stand_in.h"

namespace lq::appmetrica {
namespace {

struct Journal {
    std::mutex mutex;
    std::vector<UnhandledExceptionReport> unhandled;
};

Journal& journal() {
    static Journal j;
    return j;
}

}  // namespace

void AppMetrica::reportUnhandledException(std::string_view type, std::string_view message,
                                          std::string_view stackTrace) {
    {
        Journal& j = journal();
        std::lock_guard lock(j.mutex);
        j.unhandled.push_back({std::string(type), std::string(message), std::string(stackTrace)});
    }
    // Runs after the lock is released. The stack trace is kept in the journal but left out of the
    // log.
    log::info("AppMetrica unhandled exception: " + std::string(type) + ": " + std::string(message));
}

std::vector<UnhandledExceptionReport> recordedUnhandledExceptions() {
    Journal& j = journal();
    std::lock_guard lock(j.mutex);
    return j.unhandled;
}

void clearRecorded() {
    Journal& j = journal();
    std::lock_guard lock(j.mutex);
    j.unhandled.clear();
}

}  // namespace lq::appmetrica
