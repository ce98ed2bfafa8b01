#pragma once
// The game's own interstitial pacing table, per game type: an interstitial is allowed once
// the type's deadline has passed on the game clock (Time::time(), which stops at time scale
// 0).
//
// First, minimal version: the table, its deadlines and the gate. Not implemented yet: the
// persistent start-up (registration as Instance when it starts, the default delays, the
// duplicate rule), the first-ad switch-over, extending every game at once, the stored reward
// callback.
//
// Contract: main thread only. Until a deadline is set for a type its gate is closed.
#include <map>

#include "platform/component_type.h"
#include "platform/ref.h"

enum class GameType { Bramble = 0 };

class AdsTimerAndCallBack : public lq::Component {
public:
    static void describe(lq::TypeBuilder<AdsTimerAndCallBack>& t);

    // The live table, or empty.
    static inline lq::Ref<AdsTimerAndCallBack> Instance;

    // Seconds a deadline lies ahead when pushed back (first ad, regular), and which counts.
    void SetInterstitialDelay(GameType game, float firstAdDelay, float regularAdDelay, bool HasFirstWatced);
    // Deadlines = now + the delays; nothing without delays for `game`.
    void ExtendInterstitialTime(GameType game);
    // False without deadlines; else now is strictly past the deadline that counts.
    bool ReadyForNextInterstitials(GameType game) const;
    bool ShouldShowAd(GameType game) const { return ReadyForNextInterstitials(game); }

private:
    struct Pair {
        double firstAd = 0, regular = 0;
    };
    std::map<GameType, Pair> interstitialDelays_;
    std::map<GameType, Pair> interstitialTimers_;
    std::map<GameType, bool> hasFirstAdBeenShown_;
};
