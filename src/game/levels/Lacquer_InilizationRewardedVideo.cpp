/*
 * Hands the ads facade a placement and the game manager's static grant method; the manager is
 * looked up at each request, and without one the request still goes out with an empty placement.
 */
#include "game/levels/Lacquer_InilizationRewardedVideo.h"

#include <string>

#include "game/state/Lacquer_GameManager.h"
#include "monetization/monetization_services.h"

void Lacquer_InilizationRewardedVideo::describe(lq::TypeBuilder<Lacquer_InilizationRewardedVideo>&) {}

void Lacquer_InilizationRewardedVideo::CallingRewardedVideo() {
    const Lacquer_GameManager* manager = Lacquer_GameManager::Instance.get();
    const std::string placement = manager ? manager->rewardPlacement : std::string();
    monetization::MonetizationServices::Ads::showRewarded(
        &Lacquer_GameManager::OnRewardGrantMethodForGlossbay, placement);
}
