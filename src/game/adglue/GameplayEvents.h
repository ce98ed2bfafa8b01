#pragma once
// The catalogue of the game's analytics: the runtime events' parameter paths (sent as
// "GameDataProduction" or "Extras" through the analytics facade) and the GameAnalytics
// design and progression ids. Every sender builds its event here, so the game speaks one
// vocabulary.
//
//   path                                                       sent by
//   Splash, Start|Complete                                     the splash
//   Modes, <mode>, Select                                      mode entry
//   Modes, <mode>, LevelSelection, LevelSelect_<level name>    level buttons
//   Modes, <mode>, Gameplay, Lvl_<nn>, <step>                  play scene (Start, Complete,
//                                                              Skip_Home, Skip_To_NextLvl,
//                                                              ShareClick, NextBtnClick,
//                                                              Skip_To_Selection)
//   Modes, Free_Mode, Gameplay, Start|Complete|Restart|Back    free hand
//   RatePanel, Displayed | RatePanel, Interact, Rated|Ignored  rating panel ("Extras")
//
// <mode> is Match_Mode, Special_Mode or Free_Mode; <nn> the first two characters of the
// level name.
//
// Contract: main thread only. Runtime events are dropped by the runtime until its analytics
// have started; GameAnalytics events before its start are the SDK's to handle.
#include <string>
#include <string_view>
#include <vector>

namespace GameplayEvents {

using Path = std::vector<std::string>;

inline constexpr std::string_view kModes = "Modes";
inline constexpr std::string_view kGameplay = "Gameplay";
inline constexpr std::string_view kMatchMode = "Match_Mode";
inline constexpr std::string_view kSpecialMode = "Special_Mode";
inline constexpr std::string_view kFreeMode = "Free_Mode";

// Steps (the last entry of a path).
inline constexpr std::string_view kStart = "Start";
inline constexpr std::string_view kComplete = "Complete";
inline constexpr std::string_view kSelect = "Select";
inline constexpr std::string_view kSkipHome = "Skip_Home";
inline constexpr std::string_view kSkipToNextLvl = "Skip_To_NextLvl";
inline constexpr std::string_view kShareClick = "ShareClick";
inline constexpr std::string_view kNextBtnClick = "NextBtnClick";
inline constexpr std::string_view kSkipToSelection = "Skip_To_Selection";
inline constexpr std::string_view kRestart = "Restart";
inline constexpr std::string_view kBack = "Back";

// The level number of analytics: the first two characters of a level name ("07 pattern": "07").
std::string levelNumber(std::string_view levelName);
// Match_Mode or Special_Mode.
std::string_view levelMode(bool special);

Path splash(std::string_view step);
Path modeSelect(std::string_view mode);
Path levelSelect(std::string_view mode, std::string_view levelName);
Path level(std::string_view mode, std::string_view nn, std::string_view step);
Path freeHand(std::string_view step);
Path ratePanel(std::string_view step);            // RatePanel, <step>
Path ratePanelInteract(std::string_view answer);  // RatePanel, Interact, <answer>

// The level being played (Lacquer_AppController's levelName and specialLevel).
Path currentLevel(std::string_view step);

// "GameDataProduction" with `path`.
void send(Path path);
// "Extras" with `path` (the rating panel's).
void sendExtras(Path path);
// "GameDataProduction" with currentLevel(step).
void sendLevelStep(std::string_view step);

// GameAnalytics.
void design(const std::string& eventId);
// The level's progression id: "matching_Level" + nn or "special_Level" + nn.
std::string progressionId(bool special, std::string_view nn);
void progressionStart(const std::string& id);
void progressionComplete(const std::string& id);

// Design ids sent outside the play scene's event component.
std::string levelStartDesign(bool special, std::string_view levelName);  // matching_lvl_<name>
std::string skipDesign(bool special, std::string_view nn);               // matching_Level_<nn>skip
std::string homeClickDesign(bool special);                               // matching_levl_home_click
std::string shareClickDesign(bool special);                              // matching_levl_share_click
std::string toSelectionDesign(bool special, std::string_view nn);        // matching_levl_<nn>tolvlSelection

// Every design id sent this run, oldest first (tests clear it).
std::vector<std::string>& designEvents();

}  // namespace GameplayEvents
