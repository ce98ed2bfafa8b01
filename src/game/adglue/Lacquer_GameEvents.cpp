/*
 * Builds the ids of gameplay events and appends them to one list shared by the whole process. The
 * level part is fixed in start(), while the finger part is read from the game manager at each
 * event. A finger must therefore be chosen before its step events, as choosing stores the name
 * they read.
 */
#include "game/adglue/Lacquer_GameEvents.h"

#include <algorithm>

#include "game/state/Lacquer_AppController.h"
#include "game/state/Lacquer_GameManager.h"

namespace {

std::string withoutSpaces(std::string s) {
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
    if (Lacquer_GameManager* manager = Lacquer_GameManager::Instance.get()) manager->FingerName = finger;
    return finger;
}

}  // namespace

void Lacquer_GameEvents::describe(lq::TypeBuilder<Lacquer_GameEvents>&) {}

void Lacquer_GameEvents::start() {
    Instance = this;
    // A name shorter than two characters is taken whole. This is a copy, so a later change of
    // levelName does not reach it.
    Lvl = Lacquer_AppController::levelName.substr(0, 2);
}

void Lacquer_GameEvents::SubmitEvents(const std::string& EvenName) {
    const char* prefix = Lacquer_AppController::specialLevel ? "spcil_L" : "match_L";
    // Lvl "3", finger "Ring" and "Base Coat" give "match_L3_Ring_BaseCoat"; an empty finger name
    // leaves two underscores in a row.
    designEvents().push_back(withoutSpaces(prefix + Lvl + "_" + fingerName() + "_" + EvenName));
}

void Lacquer_GameEvents::SubmitEventsWitoutFinger(const std::string& EvenName) {
    const char* prefix = Lacquer_AppController::specialLevel ? "spcil_L" : "match_L";
    designEvents().push_back(prefix + Lvl + "_" + EvenName);
}

void Lacquer_GameEvents::SubmitEventsFreeStyle(const std::string& EvenName) {
    designEvents().push_back(withoutSpaces("freestyle_" + fingerName() + "_" + EvenName));
}

void Lacquer_GameEvents::SubmitEventsFinger(const std::string& EvenName) {
    const char* prefix = Lacquer_AppController::specialLevel ? "spcl_L" : "match_L";
    // chooseFinger() also updates FingerName, so this call changes later ids as well as adding its
    // own.
    designEvents().push_back(prefix + Lvl + "_" + chooseFinger(EvenName));
}

void Lacquer_GameEvents::SubmitEventsFingerFreeStlye(const std::string& EvenName) {
    designEvents().push_back("freestyle_" + chooseFinger(EvenName));
}

std::vector<std::string>& Lacquer_GameEvents::designEvents() {
    static std::vector<std::string> all;
    return all;
}
