/*
 * Switches a scene object by a saved flag that is read first and then set, so a later start finds
 * 1 instead of 0.
 */
#include "game/adglue/Lacquer_IdolAdOnOff.h"

#include "game/state/SavedKeys.h"
#include "platform/prefs.h"

void Lacquer_IdolAdOnOff::describe(lq::TypeBuilder<Lacquer_IdolAdOnOff>& t) {
    t.field("IdolAd_Obj", &Lacquer_IdolAdOnOff::IdolAd_Obj);
}

void Lacquer_IdolAdOnOff::start() {
    const bool firstLaunch = lq::PlayerPrefs::getInt(SavedKeys::kFirstTimeLaunch) == 0;
    if (firstLaunch) lq::PlayerPrefs::setInt(SavedKeys::kFirstTimeLaunch, 1);
    if (IdolAd_Obj) IdolAd_Obj.setActive(!firstLaunch);
}
