/*
 * Delays a scene change: start queues Load by its registered name, and Load hides the MREC before
 * it opens the chosen scene or the selection screen.
 */
#include "game/levels/Lacquer_LoadingScripts.h"

#include "game/levels/SceneNames.h"
#include "monetization/monetization_services.h"
#include "platform/scenes.h"

void Lacquer_LoadingScripts::describe(lq::TypeBuilder<Lacquer_LoadingScripts>& t) {
    t.handler("Load", &Lacquer_LoadingScripts::Load);
}

void Lacquer_LoadingScripts::start() { invoke("Load", kWaitSeconds); }

void Lacquer_LoadingScripts::Load() {
    monetization::MonetizationServices::Ads::hideMrec();
    lq::SceneManager::loadScene(SceneName.empty() ? SceneNames::kScreenSelection : std::string_view(SceneName));
}
