// GameAnalytics stand-in: every event recorded.
#include <atomic>

#include "platform/sdk/gameanalytics.h"
#include "sdk/common/call_journal.h"
#include "sdk/gameanalytics/gameanalytics_stand_in.h"

namespace lq::gameanalytics {
namespace {

constexpr const char* kSdk = "gameanalytics";
std::atomic<bool> gInitialized{false};

void recordEvent(nlohmann::json entry) {
    if (!gInitialized.load()) entry["dropped"] = true;
    sdk::record(kSdk, std::move(entry));
}

}  // namespace

std::string_view progressionStatusName(ProgressionStatus status) {
    switch (status) {
        case ProgressionStatus::Start: return "Start";
        case ProgressionStatus::Complete: return "Complete";
        case ProgressionStatus::Fail: return "Fail";
    }
    return "";
}

void GameAnalytics::initialize() {
    sdk::record(kSdk, {{"call", "initialize"}});
    gInitialized = true;
}

bool GameAnalytics::isInitialized() { return gInitialized.load(); }

void GameAnalytics::newDesignEvent(std::string_view eventId) {
    recordEvent({{"call", "designEvent"}, {"eventId", eventId}});
}

void GameAnalytics::newProgressionEvent(ProgressionStatus status, std::string_view progression01) {
    recordEvent({{"call", "progressionEvent"}, {"status", progressionStatusName(status)}, {"progression", progression01}});
}

void resetGameAnalytics() {
    sdk::clearRecorded(kSdk);
    gInitialized = false;
}

}  // namespace lq::gameanalytics
