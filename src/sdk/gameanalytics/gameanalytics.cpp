// GameAnalytics stand-in: every event recorded.
#include <atomic>

#include "platform/sdk/gameanalytics.h"
#include "sdk/common/records.h"
#include "sdk/gameanalytics/gameanalytics_stand_in.h"

namespace lq::gameanalytics {
namespace {

constexpr const char* kSdk = "gameanalytics";
// Atomic because events and initialize() may come from different threads.
std::atomic<bool> gInitialized{false};

// Takes the fields by value so that it can add the mark. An event before initialize() is recorded
// with it, not held back and sent later.
void recordEvent(std::string_view call, sdk::RecordFields fields) {
    if (!gInitialized.load()) fields["dropped"] = true;
    sdk::recordCall(kSdk, call, fields);
}

}  // namespace

std::string_view progressionStatusName(ProgressionStatus status) {
    switch (status) {
        case ProgressionStatus::Start: return "Start";
        case ProgressionStatus::Complete: return "Complete";
        case ProgressionStatus::Fail: return "Fail";
    }
    // Reached only by a value outside the enumerators, such as one cast from a number.
    return "";
}

void GameAnalytics::initialize() {
    sdk::recordCall(kSdk, "initialize");
    // Set after the record, so an event that goes through unmarked has the initialize call
    // recorded ahead of it.
    gInitialized = true;
}

bool GameAnalytics::isInitialized() { return gInitialized.load(); }

void GameAnalytics::newDesignEvent(std::string_view eventId) {
    recordEvent("addDesignEvent", {{"eventId", eventId}});
}

void GameAnalytics::newProgressionEvent(ProgressionStatus status, std::string_view progression01) {
    recordEvent("addProgressionEvent", {{"status", progressionStatusName(status)}, {"progression", progression01}});
}

void resetGameAnalytics() { gInitialized = false; }

}  // namespace lq::gameanalytics
