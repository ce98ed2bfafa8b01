#pragma once
// GameAnalytics SDK: start, design events, progression events.
//
// Implemented (stand-in, src/sdk/gameanalytics/): every call is recorded
// (sdk/gameanalytics/gameanalytics_stand_in.h); events before initialize() are recorded
// as dropped.
// Not implemented: business and resource events, remote configs, ad impressions.
//
// Contract: callable from any thread; returns at once.
#include <string_view>

namespace lq::gameanalytics {

enum class ProgressionStatus { Start = 1, Complete = 2, Fail = 3 };
std::string_view progressionStatusName(ProgressionStatus status);  // "Start", ...

class GameAnalytics {
public:
    static void initialize();
    static bool isInitialized();
    // `eventId`: parts joined by ':' ("Level:Start:01 puppy").
    static void newDesignEvent(std::string_view eventId);
    static void newProgressionEvent(ProgressionStatus status, std::string_view progression01);
};

}  // namespace lq::gameanalytics
