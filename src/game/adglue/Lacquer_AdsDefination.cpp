/*
 * Sets up process-wide state once and publishes it through static members, which other code can
 * read without holding the component. The first instance to start wins and persists; later ones
 * leave before touching anything shared.
 */
#include "game/adglue/Lacquer_AdsDefination.h"

#include "game/state/Progress.h"
#include "platform/device.h"
#include "platform/resources.h"

namespace {
constexpr int kFrameRate = 60;
}  // namespace

void Lacquer_AdsDefination::describe(lq::TypeBuilder<Lacquer_AdsDefination>& t) {
    t.field("moreGames", &Lacquer_AdsDefination::moreGames)
        .field("privacypolicy", &Lacquer_AdsDefination::privacypolicy);
}

void Lacquer_AdsDefination::start() {
    if (_instance && _instance.get() != this) {
        lq::GameObject::destroy(gameObject());
        return;
    }
    lq::Application::setTargetFrameRate(kFrameRate);
    writeFirstRunProgress();
    repairProgress();
    _instance = lq::Ref<Lacquer_AdsDefination>(this);
    lq::GameObject::dontDestroyOnLoad(gameObject());
    lq::Application::setSleepTimeout(lq::Application::kNeverSleep);
    deviceMemory = static_cast<float>(lq::Application::systemMemorySize());
    more_games = moreGames;
    rates_us = "https://play.google.com/store/apps/details?id=" + lq::Application::identifier();
    privacy_policy = privacypolicy;
}

bool Lacquer_AdsDefination::IsValidSDK() {
    // The 16 characters compared are exactly the length of "Android OS 8.1.0", so text after the
    // version is ignored. deviceMemory is 0 until start() has filled it.
    return !(lq::Application::operatingSystem().substr(0, 16) == "Android OS 8.1.0" &&
             deviceMemory <= deviceMemoryLimit);
}
