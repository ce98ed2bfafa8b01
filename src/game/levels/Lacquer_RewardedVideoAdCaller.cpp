#include "game/levels/Lacquer_RewardedVideoAdCaller.h"

#include <string>

#include "platform/log.h"

namespace {

std::string text(bool b) { return b ? "True" : "False"; }

}  // namespace

void Lacquer_RewardedVideoAdCaller::describe(lq::TypeBuilder<Lacquer_RewardedVideoAdCaller>& t) {
    t.field("HomeDialog", &Lacquer_RewardedVideoAdCaller::HomeDialog)
        .field("SelectionCoin", &Lacquer_RewardedVideoAdCaller::SelectionCoin)
        .field("skip", &Lacquer_RewardedVideoAdCaller::skip)
        .field("SelfReward", &Lacquer_RewardedVideoAdCaller::SelfReward)
        .handler("VideoWatches", &Lacquer_RewardedVideoAdCaller::VideoWatches);
}

void Lacquer_RewardedVideoAdCaller::VideoWatches() { GiveReward(); }

void Lacquer_RewardedVideoAdCaller::GiveReward() {
    lq::log::info("HomeDialog:" + text(HomeDialog) + ": SelectionCoin: " + text(SelectionCoin) +
                  " : skip: " + text(skip));
}
