/*
 * Paces interstitials with three maps keyed by game type: the delays, the deadlines worked out
 * from them, and whether the first ad was shown. Setting delays leaves the deadlines alone; an
 * extend call turns delays into absolute game-clock times, which the ready check then compares
 * with the clock. Start publishes the table through Instance and a callback held by the ads
 * facade, and onDestroy withdraws that callback.
 */
#include "game/adglue/AdsTimerAndCallBack.h"

#include <algorithm>

#include "game/adglue/AdConstants.h"
#include "monetization/ads/ads_manager.h"
#include "platform/scene.h"
#include "platform/sdk/gameanalytics.h"
#include "platform/time.h"

void AdsTimerAndCallBack::describe(lq::TypeBuilder<AdsTimerAndCallBack>&) {}

void AdsTimerAndCallBack::start() {
    if (Instance && Instance.get() != this) {
        lq::GameObject::destroy(gameObject());
        // Leaving here keeps a duplicate from replacing Instance or the facade's callback.
        return;
    }
    Instance = this;
    lq::GameObject::dontDestroyOnLoad(gameObject());
    lq::gameanalytics::GameAnalytics::initialize();
    Gametype = GameType::Bramble;
    SetInterstitialDelayForAllGame();
    // Captures nothing and looks Instance up on each call, so a call without a live table does
    // nothing.
    monetization::AdsManager::ExtendInterstitialTimeForAll = [] {
        if (AdsTimerAndCallBack* table = Instance.get()) table->ExtendInterstitialTimeForAll();
    };
}

void AdsTimerAndCallBack::onDestroy() {
    // The check matters for duplicates: one being destroyed must not remove the live table's
    // callback.
    if (Instance.get() == this) monetization::AdsManager::ExtendInterstitialTimeForAll = nullptr;
}

void AdsTimerAndCallBack::SetInterstitialDelay(GameType game, float firstAdDelay, float regularAdDelay,
                                               bool HasFirstWatced) {
    interstitialDelays_[game] = {firstAdDelay, regularAdDelay};
    // Passing false makes the first-ad deadline count again, even if an ad was already marked as
    // shown.
    hasFirstAdBeenShown_[game] = HasFirstWatced;
}

void AdsTimerAndCallBack::SetInterstitialDelayForAllGame() {
    SetInterstitialDelay(GameType::Bramble, AdConstants::NextInterstitialDelayFirstAd,
                         AdConstants::NextInterstitialDelay, false);
}

void AdsTimerAndCallBack::ExtendInterstitialTime(GameType game) {
    const auto delays = interstitialDelays_.find(game);
    if (delays == interstitialDelays_.end()) return;
    const double now = lq::Time::time();
    // Both deadlines are stored because the shown mark may change later. At 100 s with delays 45
    // and 30 they become 145 and 130.
    interstitialTimers_[game] = {now + delays->second.firstAd, now + delays->second.regular};
}

void AdsTimerAndCallBack::ExtendInterstitialTimeForAll(const std::vector<GameType>& excludedGames) {
    for (const auto& [game, delays] : interstitialDelays_)
        if (std::find(excludedGames.begin(), excludedGames.end(), game) == excludedGames.end())
            ExtendInterstitialTime(game);
}

bool AdsTimerAndCallBack::ReadyForNextInterstitials(GameType game) const {
    const auto timers = interstitialTimers_.find(game);
    if (timers == interstitialTimers_.end()) return false;
    return lq::Time::time() > (ISFirstAdWatch(game) ? timers->second.regular : timers->second.firstAd);
}

bool AdsTimerAndCallBack::ISFirstAdWatch(GameType game) const {
    // Without a deadline the answer is false, even when the first ad is marked as shown.
    if (!interstitialTimers_.contains(game)) return false;
    const auto shown = hasFirstAdBeenShown_.find(game);
    return shown != hasFirstAdBeenShown_.end() && shown->second;
}
