#pragma once
// The play scene's gameplay events: the level's start and completion, and the steps on each
// finger as GameAnalytics design events (ids and paths: GameplayEvents.h).
//
// Contract
// - Start: registers as Instance; with isDesignEventShowingOnStart sends DesignEventStart;
//   with isPrgessionStart takes Lvl (the first two characters of the level name), logs
//   "Match Level Started" / "Special Level Started" + Lvl, sends the progression start
//   ("matching_Level" / "special_Level" + Lvl) and "GameDataProduction" with "Modes", mode,
//   "Gameplay", "Lvl_" + Lvl, "Start". Lvl is taken at start in any case.
// - ProgressionComplete(), only with isProgressionComplete: the same for the completion
//   ("Match Level Completed" / "Special Level Completed", progression complete, "Complete");
//   a failure on the way is logged with its message.
// - Disabled with isDesingEventComplateOnDisable: sends DesignEventComplete.
// - The finger events: "prefix" is "match_L", or for a special level "spcl_L" (SubmitEvents:
//   "spcil_L"); "without spaces" removes every space.
// - Main thread only.
//
// Scene fields: "DesignEventStart", "DesignEventComplete" (strings), "isPrgessionStart",
// "isProgressionComplete", "isDesingEventComplateOnDisable", "isDesignEventShowingOnStart"
// (bools). Handlers: "SubmitEvents", "SubmitEventsFinger", "SubmitEventsWitoutFinger",
// "SubmitEventsFingerFreeStlye", "SubmitEventsFreeStyle", "DesignEventWithStr" (string),
// "DesignEventCompleteFun", "ProgressionComplete".
#include <string>
#include <vector>

#include "platform/component_type.h"
#include "platform/ref.h"

class Lacquer_GameEvents : public lq::Component {
public:
    static void describe(lq::TypeBuilder<Lacquer_GameEvents>& t);
    void start() override;
    void onDisable() override;

    // The scene's component, or empty.
    static inline lq::Ref<Lacquer_GameEvents> Instance;

    // "spcil_L" / "match_L" + Lvl + "_" + the game manager's FingerName + "_" + EvenName,
    // without spaces. Without a game manager FingerName reads "".
    void SubmitEvents(const std::string& EvenName);
    // prefix + Lvl + "_" + EvenName, spaces kept.
    void SubmitEventsWitoutFinger(const std::string& EvenName);
    // "freestyle_" + FingerName + "_" + EvenName, without spaces.
    void SubmitEventsFreeStyle(const std::string& EvenName);
    // A finger was chosen: the game manager's FingerName (if there is one) becomes EvenName
    // without spaces; the event is prefix + Lvl + "_" + that name.
    void SubmitEventsFinger(const std::string& EvenName);
    // The same in free hand: the event is "freestyle_" + that name.
    void SubmitEventsFingerFreeStlye(const std::string& EvenName);
    void DesignEventWithStr(const std::string& Designevent);
    void DesignEventCompleteFun();
    void ProgressionComplete();

    // Every design event id of the run, oldest first (GameplayEvents::designEvents()).
    static std::vector<std::string>& designEvents();

    std::string DesignEventStart, DesignEventComplete;
    bool isPrgessionStart = false;
    bool isProgressionComplete = false;
    bool isDesingEventComplateOnDisable = false;
    bool isDesignEventShowingOnStart = false;
    // The first two characters of Lacquer_AppController::levelName, taken at start.
    std::string Lvl;
};
