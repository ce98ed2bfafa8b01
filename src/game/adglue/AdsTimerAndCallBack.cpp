/*
 * Paces interstitials per game type in three steps: delays are stored, turned into deadlines
 * counted from the current time, then compared with the clock. Storing delays moves no deadline;
 * ExtendInterstitialTime() has to follow.
 */
#include "game/adglue/AdsTimerAndCallBack.h"

#include "platform/time.h"

void AdsTimerAndCallBack::describe(lq::TypeBuilder<AdsTimerAndCallBack>&) {}

void AdsTimerAndCallBack::SetInterstitialDelay(GameType game, float firstAdDelay, float regularAdDelay,
                                               bool HasFirstWatced) {
    interstitialDelays_[game] = {firstAdDelay, regularAdDelay};
    hasFirstAdBeenShown_[game] = HasFirstWatced;
}

void AdsTimerAndCallBack::ExtendInterstitialTime(GameType game) {
    const auto delays = interstitialDelays_.find(game);
    if (delays == interstitialDelays_.end()) return;
    const double now = lq::Time::time();
    interstitialTimers_[game] = {now + delays->second.firstAd, now + delays->second.regular};
}

bool AdsTimerAndCallBack::ReadyForNextInterstitials(GameType game) const {
    const auto timers = interstitialTimers_.find(game);
    if (timers == interstitialTimers_.end()) return false;
    const auto shown = hasFirstAdBeenShown_.find(game);
    const bool firstShown = shown != hasFirstAdBeenShown_.end() && shown->second;
    // Delays of 30 and 60 extended at time 100 give deadlines 130 and 160, so at 140 the gate is
    // open only while no first ad is marked shown.
    return lq::Time::time() > (firstShown ? timers->second.regular : timers->second.firstAd);
}
