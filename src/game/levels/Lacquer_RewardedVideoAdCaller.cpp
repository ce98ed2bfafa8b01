/*
 * Carries a rewarded-video button from the request to the saved unlock. WatchRewardedVideo records
 * this object as the shared callBackObject and asks for the video; VideoWatches is the way back in
 * and hands over to GiveReward. The item to open is not held here: myPath and myName are static in
 * Lacquer_AppController and are read when the reward is granted, so they must still name the
 * wanted item at that moment.
 */
#include "game/levels/Lacquer_RewardedVideoAdCaller.h"

#include <string>

#include "game/levels/Lacquer_InilizationRewardedVideo.h"
#include "game/state/Lacquer_AppController.h"
#include "game/state/SavedKeys.h"
#include "platform/button.h"
#include "platform/device.h"
#include "platform/log.h"
#include "platform/prefs.h"

namespace {

constexpr float kPressAgainSeconds = 0.2f;

std::string text(bool b) { return b ? "True" : "False"; }

}  // namespace

void Lacquer_RewardedVideoAdCaller::describe(lq::TypeBuilder<Lacquer_RewardedVideoAdCaller>& t) {
    t.field("HomeDialog", &Lacquer_RewardedVideoAdCaller::HomeDialog)
        .field("SelectionCoin", &Lacquer_RewardedVideoAdCaller::SelectionCoin)
        .field("skip", &Lacquer_RewardedVideoAdCaller::skip)
        .field("SelfReward", &Lacquer_RewardedVideoAdCaller::SelfReward)
        .handler("WatchRewardedVideo", &Lacquer_RewardedVideoAdCaller::WatchRewardedVideo)
        .handler("VideoWatches", &Lacquer_RewardedVideoAdCaller::VideoWatches)
        .handler("RewardAction", &Lacquer_RewardedVideoAdCaller::RewardAction);
}

void Lacquer_RewardedVideoAdCaller::WatchRewardedVideo() {
    if (lq::Application::internetReachability() == lq::NetworkReachability::NotReachable) {
        lq::log::info("ShowNoInternet");
        return;
    }
    lq::log::error("WatchRewardedVideo " + std::string(gameObject().name()));
    // Recorded before the request goes out, so that the button to reward is already known whenever
    // the answer comes.
    Lacquer_InilizationRewardedVideo::callBackObject = gameObject();
    Lacquer_InilizationRewardedVideo::CallingRewardedVideo();
}

void Lacquer_RewardedVideoAdCaller::VideoWatches() { GiveReward(); }

void Lacquer_RewardedVideoAdCaller::RewardAction() {
    if (lq::Button* button = gameObject().getComponent<lq::Button>()) button->click();
}

void Lacquer_RewardedVideoAdCaller::GiveReward() {
    lq::log::info("HomeDialog:" + text(HomeDialog) + ": SelectionCoin: " + text(SelectionCoin) +
                  " : skip: " + text(skip));
    if (HomeDialog || skip) return;  // those rewards come with the coin and level flow

    transform().child(0).gameObject().setActive(false);
    if (SelfReward) {
        // The object's own name is the key here, so renaming the object in the scene makes an
        // earlier unlock unreachable.
        lq::PlayerPrefs::setInt(gameObject().name(), 1);
    } else {
        lq::PlayerPrefs::setInt(
            SavedKeys::itemKey(Lacquer_AppController::myPath, Lacquer_AppController::myName), 1);
        // Saved before the press is repeated, so the button's calls already find the 1 stored
        // under the item's key.
        invoke("RewardAction", kPressAgainSeconds);
    }
    lq::log::info("item unlock : " + Lacquer_AppController::myPath + Lacquer_AppController::myName);
}
