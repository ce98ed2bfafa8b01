#pragma once
// The play scene's gameplay event component: names the steps on each finger as design
// events.
//
// First, minimal version: registration as Instance when it starts, the level number taken
// there, and the two step events the paint surfaces send. The GameAnalytics SDK is not
// reached yet: each design event id is recorded in designEvents() instead. Not implemented
// yet: the progression events, the start and disable events.
//
// Scene fields: none yet. Main thread only.
#include <string>
#include <vector>

#include "platform/component_type.h"
#include "platform/ref.h"

class Lacquer_GameEvents : public lq::Component {
public:
    static void describe(lq::TypeBuilder<Lacquer_GameEvents>& t);
    void start() override;

    // The scene's component, or empty.
    static inline lq::Ref<Lacquer_GameEvents> Instance;

    // "match_L" ("spcil_L" for a special level) + Lvl + "_" + the game manager's FingerName
    // + "_" + EvenName, every space removed. Without a game manager FingerName reads "".
    void SubmitEvents(const std::string& EvenName);
    // "match_L" ("spcil_L") + Lvl + "_" + EvenName, spaces kept.
    void SubmitEventsWitoutFinger(const std::string& EvenName);
    // "freestyle_" + FingerName + "_" + EvenName, every space removed.
    void SubmitEventsFreeStyle(const std::string& EvenName);
    // A finger was chosen: the game manager's FingerName (if there is one) becomes EvenName
    // without spaces, and the event is "match_L" ("spcl_L" for a special level) + Lvl + "_"
    // + that name.
    void SubmitEventsFinger(const std::string& EvenName);
    // The same in free hand: the event is "freestyle_" + that name.
    void SubmitEventsFingerFreeStlye(const std::string& EvenName);

    // Every design event id of the run, oldest first (stand-in for the SDK).
    static std::vector<std::string>& designEvents();

    // The first two characters of Lacquer_AppController::levelName, taken at start.
    std::string Lvl;
};
