/*
 * Keeps one instance across scene loads and listens for claimed prizes while enabled, with token_
 * linking each subscription to its removal.
 */
#include "game/levels/RewardManager.h"

#include <string>

#include "platform/log.h"
#include "platform/scene.h"

void RewardManager::describe(lq::TypeBuilder<RewardManager>&) {}

void RewardManager::start() {
    if (instance && instance.get() != this) {
        lq::GameObject::destroy(gameObject());
        return;
    }
    instance = lq::Ref<RewardManager>(this);
    lq::GameObject::dontDestroyOnLoad(gameObject());
}

void RewardManager::onEnable() {
    // The callback captures nothing, so it touches no member of this object when a claim arrives.
    token_ = lq::DailyRewards::subscribePrizeClaimed([](int day) {
        lq::log::info("Getting Daily Rewarde Coins././././././ : " + std::to_string(lq::DailyRewards::rewardFor(day)));
    });
}

void RewardManager::onDisable() { lq::DailyRewards::unsubscribePrizeClaimed(token_); }
