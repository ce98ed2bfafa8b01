#pragma once
// The game's own interstitial pacing table, per game type: an interstitial is allowed once
// the type's deadline has passed on the game clock (Time::time(), which stops at time scale
// 0). It sits on top of the ads facade's own gate, which must be open too.
//
// Contract
// - Main thread only.
// - Start: a later copy destroys its own object. The first one becomes Instance, survives
//   scene loads, starts the GameAnalytics SDK, takes Bramble as its game type and its delays
//   from AdConstants (first ad not yet shown), and hands the ads facade its push-back
//   (AdsManager::ExtendInterstitialTimeForAll), run whenever the facade shows a full-screen
//   ad or the networks start. There is no deadline yet: the gate is closed until the first
//   push-back.
// - Entries, once made, are only replaced.
#include <map>
#include <vector>

#include "platform/component_type.h"
#include "platform/ref.h"

enum class GameType { Bramble = 0 };

class AdsTimerAndCallBack : public lq::Component {
public:
    static void describe(lq::TypeBuilder<AdsTimerAndCallBack>& t);
    void start() override;
    void onDestroy() override;

    // The live table, or empty.
    static inline lq::Ref<AdsTimerAndCallBack> Instance;

    // Seconds a deadline lies ahead when pushed back (first ad, regular), and which counts.
    // The deadlines are not touched.
    void SetInterstitialDelay(GameType game, float firstAdDelay, float regularAdDelay, bool HasFirstWatced);
    // Bramble with AdConstants' two delays, first ad not yet shown.
    void SetInterstitialDelayForAllGame();
    // Deadlines = now + the delays; nothing without delays for `game`.
    void ExtendInterstitialTime(GameType game);
    // ExtendInterstitialTime for every game type with delays that is not excluded.
    void ExtendInterstitialTimeForAll(const std::vector<GameType>& excludedGames = {});
    // False without deadlines; else now is strictly past the deadline that counts: the
    // first-ad one until the first ad is marked shown, then the regular one.
    bool ReadyForNextInterstitials(GameType game) const;
    bool ShouldShowAd(GameType game) const { return ReadyForNextInterstitials(game); }
    void SetInterstitialFirstAdsWatchedStatus(GameType game) { hasFirstAdBeenShown_[game] = true; }
    bool ISFirstAdWatch(GameType game) const;

    GameType gametype() const { return Gametype; }
    void setGametype(GameType game) { Gametype = game; }

    GameType Gametype = GameType::Bramble;

private:
    struct Pair {
        double firstAd = 0, regular = 0;
    };
    std::map<GameType, Pair> interstitialDelays_;
    std::map<GameType, Pair> interstitialTimers_;
    std::map<GameType, bool> hasFirstAdBeenShown_;
};
