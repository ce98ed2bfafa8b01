/*
 * Builds the event paths and ids that the game's analytics use and forwards them to two receivers.
 * Path builders return lists of strings, which send and sendExtras pass to the monetization
 * analytics under different event types. Id builders return plain strings for GameAnalytics design
 * and progression events. Builders for the current level read the app controller's static state at
 * the moment of the call, so that state must still describe the level being reported.
 */
#include "game/adglue/GameplayEvents.h"

#include "game/state/Lacquer_AppController.h"
#include "monetization/monetization_services.h"
#include "platform/sdk/gameanalytics.h"

namespace GameplayEvents {

namespace {
using lq::gameanalytics::GameAnalytics;
using lq::gameanalytics::ProgressionStatus;
using monetization::MonetizationServices::Analytics;
using monetization::MonetizationServices::AnalyticsType;

// Copies both views into a new string, so the result does not depend on the lifetime of its
// arguments.
std::string cat(std::string_view a, std::string_view b) { return std::string(a) + std::string(b); }
}  // namespace

// A shorter name comes back whole and an empty one stays empty; substr from position 0 does not
// throw.
std::string levelNumber(std::string_view levelName) { return std::string(levelName.substr(0, 2)); }
std::string_view levelMode(bool special) { return special ? kSpecialMode : kMatchMode; }

Path splash(std::string_view step) { return {"Splash", std::string(step)}; }
Path modeSelect(std::string_view mode) {
    return {std::string(kModes), std::string(mode), std::string(kSelect)};
}
// Uses the whole level name, unlike level(): "07 pattern" gives "LevelSelect_07 pattern" here and
// "Lvl_07" there.
Path levelSelect(std::string_view mode, std::string_view levelName) {
    return {std::string(kModes), std::string(mode), "LevelSelection", cat("LevelSelect_", levelName)};
}
Path level(std::string_view mode, std::string_view nn, std::string_view step) {
    return {std::string(kModes), std::string(mode), std::string(kGameplay), cat("Lvl_", nn),
            std::string(step)};
}
Path freeHand(std::string_view step) {
    return {std::string(kModes), std::string(kFreeMode), std::string(kGameplay), std::string(step)};
}
Path ratePanel(std::string_view step) { return {"RatePanel", std::string(step)}; }
Path ratePanelInteract(std::string_view answer) { return {"RatePanel", "Interact", std::string(answer)}; }
// For the special level "07 pattern" and step "Start" this gives Modes, Special_Mode, Gameplay,
// Lvl_07, Start.
Path currentLevel(std::string_view step) {
    return level(levelMode(Lacquer_AppController::specialLevel),
                 levelNumber(Lacquer_AppController::levelName), step);
}

void send(Path path) { Analytics::sendEvent(AnalyticsType::GameDataProduction, std::move(path)); }
void sendExtras(Path path) { Analytics::sendEvent(AnalyticsType::Extras, std::move(path)); }
void sendLevelStep(std::string_view step) { send(currentLevel(step)); }

// The id is recorded before it is sent, so the list holds it whatever the SDK does with the event.
void design(const std::string& eventId) {
    designEvents().push_back(eventId);
    GameAnalytics::newDesignEvent(eventId);
}

std::string progressionId(bool special, std::string_view nn) {
    return cat(special ? "special_Level" : "matching_Level", nn);
}
void progressionStart(const std::string& id) {
    GameAnalytics::newProgressionEvent(ProgressionStatus::Start, id);
}
// Pass the id used for progressionStart, so that the two events refer to the same level.
void progressionComplete(const std::string& id) {
    GameAnalytics::newProgressionEvent(ProgressionStatus::Complete, id);
}

std::string levelStartDesign(bool special, std::string_view levelName) {
    return cat(special ? "special_lvl_" : "matching_lvl_", levelName);
}
// The two forms differ by an underscore before the number: "special_Level07skip" but
// "matching_Level_07skip". That is why the prefix is not chosen inside one cat call.
std::string skipDesign(bool special, std::string_view nn) {
    return special ? cat("special_Level", nn) + "skip" : cat("matching_Level_", nn) + "skip";
}
std::string homeClickDesign(bool special) {
    return special ? "special_levl_home_click" : "matching_levl_home_click";
}
std::string shareClickDesign(bool special) {
    return special ? "special_levl_share_click" : "matching_levl_share_click";
}
std::string toSelectionDesign(bool special, std::string_view nn) {
    return cat(special ? "special_levl_" : "matching_levl_", nn) + "tolvlSelection";
}

// Created on first use and returned by reference, so a caller's changes, such as clearing it,
// affect the list that design() appends to.
std::vector<std::string>& designEvents() {
    static std::vector<std::string> all;
    return all;
}

}  // namespace GameplayEvents
