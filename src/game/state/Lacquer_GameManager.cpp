/*
 * Keeps one manager object across scene loads, puts interstitials behind the pacing check and
 * hands out the reward of a rewarded video. The reward callback is a chain of separately guarded
 * steps, and the active scene and the pending button decide which of them act. The
 * selection-screen steps read the level from the live manager, so nextMatchThisLevel has to be set
 * before the callback runs.
 */
#include "game/state/Lacquer_GameManager.h"

#include <exception>
#include <stdexcept>

#include "game/adglue/AdsTimerAndCallBack.h"
#include "game/adglue/RewardAdLoading.h"
#include "game/levels/Lacquer_InilizationRewardedVideo.h"
#include "game/levels/Lacquer_RewardedVideoAdCaller.h"
#include "game/levels/SceneNames.h"
#include "game/state/SavedKeys.h"
#include "monetization/ads/ads_manager.h"
#include "monetization/monetization_services.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/scenes.h"

namespace {

// Stops only exceptions derived from std::exception; one of another type would leave the callback
// and skip the steps after it.
template <class Step>
void guarded(Step step) {
    try {
        step();
    } catch (const std::exception& e) {
        lq::log::error(std::string("OnRewardGrantMethodForGlossbay: ") + e.what());
    }
}

// Throws rather than falling back to a default level, so the caller's guard logs the failure and
// no wrong unlock is stored.
int levelToUnlock() {
    const Lacquer_GameManager* manager = Lacquer_GameManager::Instance.get();
    if (!manager) throw std::runtime_error("no game manager to say which level to open");
    return manager->nextMatchThisLevel;
}

void reloadActiveScene() { lq::SceneManager::loadScene(lq::SceneManager::activeSceneName()); }

}  // namespace

void Lacquer_GameManager::describe(lq::TypeBuilder<Lacquer_GameManager>&) {}

void Lacquer_GameManager::start() {
    // The second test keeps the current instance from destroying itself if start() runs on it
    // again.
    if (Instance && Instance.get() != this) {
        lq::GameObject::destroy(gameObject());
        return;
    }
    Instance = this;
    lq::GameObject::dontDestroyOnLoad(gameObject());
}

bool Lacquer_GameManager::ShouldShowAd() {
    const AdsTimerAndCallBack* pacing = AdsTimerAndCallBack::Instance.get();
    return pacing && pacing->ShouldShowAd(GameType::Bramble);
}

void Lacquer_GameManager::ShowInterstitial(const std::string& eventName, const std::function<void()>&) {
    if (!ShouldShowAd()) return;
    if (monetization::AdsManager::OnFullScreenAdShown) monetization::AdsManager::OnFullScreenAdShown();
    monetization::MonetizationServices::Ads::showInterstitial(eventName, nullptr);
}

void Lacquer_GameManager::OnRewardGrantMethodForGlossbay() {
    guarded([] {
        if (RewardAdLoading* loading = RewardAdLoading::instance.get()) loading->HideLoadingScreen();
    });
    guarded([] {
        if (lq::SceneManager::activeSceneName() != SceneNames::kMatchingSelection) return;
        // Read before either key is written, so a missing manager leaves both as they were.
        const int level = levelToUnlock();
        lq::PrefsBatch batch;
        lq::PlayerPrefs::setInt(SavedKeys::kLevelName1, level);
        lq::PlayerPrefs::setInt(SavedKeys::kLevelName, level);
        reloadActiveScene();
    });
    guarded([] {
        if (lq::SceneManager::activeSceneName() != SceneNames::kSpecialSelection) return;
        // The argument is evaluated first, so without a manager the throw comes before the key is
        // written or the scene reloaded.
        lq::PlayerPrefs::setInt(SavedKeys::kCandy, levelToUnlock());
        reloadActiveScene();
    });
    guarded([] {
        // A copy of the handle, because the static is emptied before the button is looked up on
        // it.
        const lq::GameObject pending = Lacquer_InilizationRewardedVideo::callBackObject;
        if (!pending) return;
        lq::log::info("rewarded given");
        // Cleared before granting: a button that fails half-way must not be granted again
        // by the next, unrelated reward.
        Lacquer_InilizationRewardedVideo::callBackObject = {};
        auto* button = pending.getComponent<Lacquer_RewardedVideoAdCaller>();
        if (!button)
            throw std::runtime_error("no rewarded-video button on \"" + std::string(pending.name()) + "\"");
        button->VideoWatches();
    });
    lq::log::info("RewardGranted");
}
