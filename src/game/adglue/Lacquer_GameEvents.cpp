/*
 * Builds analytics ids from the current level, its special flag and the chosen finger, then passes
 * them to GameplayEvents. Choosing a finger stores its name in the game manager, and later step
 * events read it back from there, so the choice has to come before the steps it should label. The
 * step ids use Lvl, which start() fills, while reportLevel() works the level number out afresh on
 * each call.
 */
#include "game/adglue/Lacquer_GameEvents.h"

#include <algorithm>
#include <exception>

#include "game/adglue/GameplayEvents.h"
#include "game/state/Lacquer_AppController.h"
#include "game/state/Lacquer_GameManager.h"
#include "platform/log.h"

namespace {

std::string withoutSpaces(std::string s) {
    // Drops the space character only; tabs and other whitespace stay.
    std::erase(s, ' ');
    return s;
}

std::string fingerName() {
    const Lacquer_GameManager* manager = Lacquer_GameManager::Instance.get();
    return manager ? manager->FingerName : std::string();
}

// Records the chosen finger for the step events that follow it; returns its name.
std::string chooseFinger(const std::string& name) {
    std::string finger = withoutSpaces(name);
    // Without a game manager the name is still returned for this event but is not remembered, so
    // later step events carry an empty finger name.
    if (Lacquer_GameManager* manager = Lacquer_GameManager::Instance.get()) manager->FingerName = finger;
    return finger;
}

std::string fingerPrefix() { return Lacquer_AppController::specialLevel ? "spcl_L" : "match_L"; }

// The level's start or completion: log line, progression event, runtime event.
void reportLevel(bool completed) {
    // Flag and level name are read now, not at start, so a completion report follows whatever the
    // app controller holds at that moment.
    const bool special = Lacquer_AppController::specialLevel;
    const std::string nn = GameplayEvents::levelNumber(Lacquer_AppController::levelName);
    const char* kind = special ? "Special Level " : "Match Level ";
    // No separator is put before the number: for level "07" the line reads "Match Level
    // Started07".
    lq::log::info(kind + std::string(completed ? "Completed" : "Started") + nn);
    const std::string id = GameplayEvents::progressionId(special, nn);
    if (completed)
        GameplayEvents::progressionComplete(id);
    else
        GameplayEvents::progressionStart(id);
    GameplayEvents::send(
        GameplayEvents::level(GameplayEvents::levelMode(special), nn,
                              completed ? GameplayEvents::kComplete : GameplayEvents::kStart));
}

}  // namespace

void Lacquer_GameEvents::describe(lq::TypeBuilder<Lacquer_GameEvents>& t) {
    t.field("DesignEventStart", &Lacquer_GameEvents::DesignEventStart)
        .field("DesignEventComplete", &Lacquer_GameEvents::DesignEventComplete)
        .field("isPrgessionStart", &Lacquer_GameEvents::isPrgessionStart)
        .field("isProgressionComplete", &Lacquer_GameEvents::isProgressionComplete)
        .field("isDesingEventComplateOnDisable", &Lacquer_GameEvents::isDesingEventComplateOnDisable)
        .field("isDesignEventShowingOnStart", &Lacquer_GameEvents::isDesignEventShowingOnStart)
        .handler("SubmitEvents", &Lacquer_GameEvents::SubmitEvents)
        .handler("SubmitEventsFinger", &Lacquer_GameEvents::SubmitEventsFinger)
        .handler("SubmitEventsWitoutFinger", &Lacquer_GameEvents::SubmitEventsWitoutFinger)
        .handler("SubmitEventsFingerFreeStlye", &Lacquer_GameEvents::SubmitEventsFingerFreeStlye)
        .handler("SubmitEventsFreeStyle", &Lacquer_GameEvents::SubmitEventsFreeStyle)
        .handler("DesignEventWithStr", &Lacquer_GameEvents::DesignEventWithStr)
        .handler("DesignEventCompleteFun", &Lacquer_GameEvents::DesignEventCompleteFun)
        .handler("ProgressionComplete", &Lacquer_GameEvents::ProgressionComplete);
}

void Lacquer_GameEvents::start() {
    Instance = this;
    if (isDesignEventShowingOnStart) GameplayEvents::design(DesignEventStart);
    // Step events sent before this line runs would have an empty level part.
    Lvl = GameplayEvents::levelNumber(Lacquer_AppController::levelName);
    if (isPrgessionStart) reportLevel(false);
}

void Lacquer_GameEvents::onDisable() {
    if (isDesingEventComplateOnDisable) GameplayEvents::design(DesignEventComplete);
}

void Lacquer_GameEvents::ProgressionComplete() {
    // The flag comes from the scene, so a component without it can still receive the handler call
    // and send nothing.
    if (!isProgressionComplete) return;
    try {
        reportLevel(true);
    } catch (const std::exception& e) {
        lq::log::warning(e.what());
    }
}

void Lacquer_GameEvents::SubmitEvents(const std::string& EvenName) {
    const char* prefix = Lacquer_AppController::specialLevel ? "spcil_L" : "match_L";
    // With Lvl "07", finger "Thumb" and EvenName "Nail Done" on a normal level the id is
    // "match_L07_Thumb_NailDone". Spaces are removed from the joined string, so those in the
    // finger name go too.
    GameplayEvents::design(withoutSpaces(prefix + Lvl + "_" + fingerName() + "_" + EvenName));
}

void Lacquer_GameEvents::SubmitEventsWitoutFinger(const std::string& EvenName) {
    // The same input gives "match_L07_Nail Done" here, since the text is not passed through
    // withoutSpaces().
    GameplayEvents::design(fingerPrefix() + Lvl + "_" + EvenName);
}

void Lacquer_GameEvents::SubmitEventsFreeStyle(const std::string& EvenName) {
    GameplayEvents::design(withoutSpaces("freestyle_" + fingerName() + "_" + EvenName));
}

void Lacquer_GameEvents::SubmitEventsFinger(const std::string& EvenName) {
    // chooseFinger() both stores the name and returns it, so "Ring Finger" gives
    // "match_L07_RingFinger" and later calls of SubmitEvents() use "RingFinger".
    GameplayEvents::design(fingerPrefix() + Lvl + "_" + chooseFinger(EvenName));
}

void Lacquer_GameEvents::SubmitEventsFingerFreeStlye(const std::string& EvenName) {
    GameplayEvents::design("freestyle_" + chooseFinger(EvenName));
}

void Lacquer_GameEvents::DesignEventWithStr(const std::string& Designevent) {
    GameplayEvents::design(Designevent);
}

void Lacquer_GameEvents::DesignEventCompleteFun() { GameplayEvents::design(DesignEventComplete); }

// Hands out a reference to the shared list, so a change made by the caller changes the list
// itself.
std::vector<std::string>& Lacquer_GameEvents::designEvents() { return GameplayEvents::designEvents(); }
