#pragma once
// The GameAnalytics stand-in's records (docs/sdk.md, SDK "gameanalytics"): calls
// "initialize", "addDesignEvent" {eventId}, "addProgressionEvent" {status, progression};
// events before initialize carry dropped = true.
//
// Contract: callable from any thread.
namespace lq::gameanalytics {

// Forgets the start.
void resetGameAnalytics();

}  // namespace lq::gameanalytics
