#pragma once
// The GameAnalytics stand-in's records (sdk/common/call_journal.h, SDK "gameanalytics"):
// "initialize", "designEvent" {eventId}, "progressionEvent" {status, progression}; events
// before initialize carry dropped = true.
//
// Contract: callable from any thread.
namespace lq::gameanalytics {

// Forgets the records and the start.
void resetGameAnalytics();

}  // namespace lq::gameanalytics
