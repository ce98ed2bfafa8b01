/*
 * Pays coin awards and animates a counter to match. An entry method sets coinAdding and calls
 * begin(), which saves the whole sum at once; the counting that follows is display alone. Each
 * kind of award has a step method that calls tick() and schedules itself again by name until
 * tick() returns false. The run then closes through end(), which frees the panel for the next
 * award, and in most cases fades to another scene. The field f holds the number on show, which
 * trails the saved balance while the count runs.
 */
#include "game/levels/Lacquer_CoinAdding.h"

#include <string>

#include "game/levels/Lacquer_FadeSceneLoad.h"
#include "game/levels/Lacquer_QuizAnalytics.h"
#include "game/levels/SceneNames.h"
#include "game/state/Lacquer_AppController.h"
#include "game/state/Lacquer_GameManager.h"
#include "game/state/Progress.h"
#include "game/state/SavedKeys.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/tween.h"
#include "platform/ui.h"

namespace {

constexpr int kTicks = 16, kDailyTicks = 20;
// The counter rises during the paying ticks, and any ticks after them send coins alone. An
// ordinary award has 16 ticks, of which the last 6 leave the number unchanged; a daily one pays on
// all 20.
constexpr int kPayingTicks = 10, kDailyPayingTicks = 20;
constexpr float kPause = 0.1f, kDoubledPause = 0.3f;
constexpr float kEndDelay = 1, kDailyEndDelay = 2;
constexpr float kCoinSeconds = 0.5f;

void show(lq::GameObject object) {
    if (object) object.setActive(true);
}

}  // namespace

void Lacquer_CoinAdding::describe(lq::TypeBuilder<Lacquer_CoinAdding>& t) {
    t.field("chestBox", &Lacquer_CoinAdding::chestBox)
        .field("coin", &Lacquer_CoinAdding::coin)
        .field("coin1", &Lacquer_CoinAdding::coin1)
        .field("particals", &Lacquer_CoinAdding::particals)
        .field("watchVideo", &Lacquer_CoinAdding::watchVideo)
        .field("drag", &Lacquer_CoinAdding::drag)
        .field("sound", &Lacquer_CoinAdding::sound)
        .field("ClamBtn", &Lacquer_CoinAdding::ClamBtn)
        .field("RateUs", &Lacquer_CoinAdding::RateUs)
        .field("DailyReward", &Lacquer_CoinAdding::DailyReward)
        .field("levelSelection", &Lacquer_CoinAdding::levelSelection)
        .field("levelComplete", &Lacquer_CoinAdding::levelComplete)
        .handler("CollectMoreCoin", &Lacquer_CoinAdding::CollectMoreCoin)
        .handler("NoThanks", &Lacquer_CoinAdding::NoThanks)
        .handler("StartSelectionCoin", &Lacquer_CoinAdding::StartSelectionCoin)
        .handler("StartDailyReward", &Lacquer_CoinAdding::StartDailyReward)
        .handler("delay", &Lacquer_CoinAdding::delay)
        .handler("delay2", &Lacquer_CoinAdding::delay2)
        .handler("SelectionCoin", &Lacquer_CoinAdding::SelectionCoin)
        .handler("DailRewardCall", &Lacquer_CoinAdding::DailRewardCall)
        .handler("CoinMinus", &Lacquer_CoinAdding::CoinMinus)
        .handler("flaseMe", &Lacquer_CoinAdding::flaseMe)
        .handler("flaseDailyReward", &Lacquer_CoinAdding::flaseDailyReward);
}

void Lacquer_CoinAdding::start() {
    // Publishes the selection screen's panel, through which BuyDesign() refreshes the coin
    // display.
    if (levelSelection) CoinAd = lq::Ref<Lacquer_CoinAdding>(this);
    if (RateUs) {
        if (drag) drag.setActive(false);
    } else if (DailyReward) {
        showBalance();
    }
}

void Lacquer_CoinAdding::onEnable() {
    first = true;
    if (!levelComplete) return;
    show(watchVideo);
    showBalance();
}

lq::Text* Lacquer_CoinAdding::counter() const {
    if (!particals) return nullptr;
    // The label is found by position: it must be the first child of the parent that holds
    // particals. Callers accept null when it is absent.
    const lq::GameObject label = particals.transform().parent().child(0).gameObject();
    return label ? label.getComponent<lq::Text>() : nullptr;
}

void Lacquer_CoinAdding::showBalance() {
    f = static_cast<float>(lq::PlayerPrefs::getInt(SavedKeys::kTotalCoin));
    if (lq::Text* text = counter()) text->text = std::to_string(static_cast<int>(f));
}

void Lacquer_CoinAdding::CoinMinus() { showBalance(); }

void Lacquer_CoinAdding::CollectMoreCoin() { show(watchVideo); }

bool Lacquer_CoinAdding::begin(int amount, bool advancesMatching) {
    if (awarding) {
        lq::log::info("Lacquer_CoinAdding: an award is being paid; " + std::to_string(amount) + " more refused");
        return false;
    }
    awarding = awardingHere_ = true;
    // Shows the old balance before the award is saved, so that the counter has the right number to
    // climb from.
    showBalance();
    loop = 1;
    lq::PrefsBatch batch;  // coins paid for a level and the progress past it: both or neither
    lq::PlayerPrefs::setInt(SavedKeys::kTotalCoin, lq::PlayerPrefs::getInt(SavedKeys::kTotalCoin) + amount);
    // Progress moves for matching levels alone; special levels and the selection and daily awards
    // leave it as it is.
    if (advancesMatching && !Lacquer_AppController::specialLevel) advanceMatchingProgress();
    return true;
}

void Lacquer_CoinAdding::NoThanks() {
    coinAdding = kAward;
    Lacquer_AppController::soundCheck(gameObject());
    // Dividing and multiplying again drops what the ticks could not show: 255 would be saved as
    // 250, counted as ten steps of 25. A refused award returns here with the buttons still in
    // place.
    if (!begin(coinAdding / kPayingTicks * kPayingTicks, true)) return;
    // The choice is made: neither button is offered while the coins count.
    if (watchVideo) watchVideo.setActive(false);
    if (drag) drag.setActive(false);
    delay();
}

void Lacquer_CoinAdding::DoubleReward() {
    if (drag) drag.setActive(false);
    lq::log::info("wrong");
    coinAdding *= 2;
    if (begin(coinAdding / kPayingTicks * kPayingTicks, true)) delay2();
}

void Lacquer_CoinAdding::StartSelectionCoin() {
    coinAdding = kAward;
    if (begin(coinAdding / kPayingTicks * kPayingTicks, false)) SelectionCoin();
}

void Lacquer_CoinAdding::StartDailyReward() {
    coinAdding = kAward;
    if (begin(coinAdding / kDailyPayingTicks * kDailyPayingTicks, false)) DailRewardCall();
}

bool Lacquer_CoinAdding::tick(int perTick, int paying, int ticks, bool flying) {
    // loop starts at 1, so with 16 ticks the calls for 1 to 16 return true and the seventeenth
    // returns false without moving anything.
    if (loop > ticks) return false;
    if (loop <= paying) {
        f += static_cast<float>(perTick);
        if (lq::Text* text = counter()) text->text = std::to_string(static_cast<int>(f));
    }
    if (flying) flyCoin();
    else shrinkCoin();
    ++loop;
    return true;
}

void Lacquer_CoinAdding::delay() {
    // The first tick is immediate and the seventeenth call comes after about 1.6 s; flaseMe()
    // follows 1 s later, which leaves the last coins time to land.
    if (tick(coinAdding / kPayingTicks, kPayingTicks, kTicks, true)) invoke("delay", kPause);
    else invoke("flaseMe", kEndDelay);
}

void Lacquer_CoinAdding::delay2() {
    Lacquer_AppController::soundCheck(sound);
    // Pauses of 0.3 s bring the closing call after about 4.8 s. The last coin has had 0.3 s of its
    // 0.5 s by then, and flaseMe() runs at once.
    if (tick(coinAdding / kPayingTicks, kPayingTicks, kTicks, false)) invoke("delay2", kDoubledPause);
    else flaseMe();
}

void Lacquer_CoinAdding::SelectionCoin() {
    if (tick(coinAdding / kPayingTicks, kPayingTicks, kTicks, true)) {
        invoke("SelectionCoin", kPause);
        return;
    }
    // This award stays on its screen: the state is reset and no scene is loaded.
    end();
}

void Lacquer_CoinAdding::DailRewardCall() {
    if (tick(coinAdding / kDailyPayingTicks, kDailyPayingTicks, kDailyTicks, true)) {
        invoke("DailRewardCall", kPause);
        return;
    }
    Lacquer_AppController::soundCheck(gameObject());
    show(watchVideo);
    // The closing call comes after about 2 s of ticks, and the scene change waits 2 s more while
    // watchVideo is on show.
    invoke("flaseDailyReward", kDailyEndDelay);
}

void Lacquer_CoinAdding::flyCoin() {
    if (!coin) return;
    lq::GameObject flying = lq::GameObject::instantiate(coin, transform());
    flying.setActive(true);
    if (ClamBtn) flying.transform().setPosition(ClamBtn.transform().position());
    const lq::Text* text = counter();
    const lq::Vec3 to = text ? text->transform().position() : transform().position();
    lq::Tween::move(flying, to, kCoinSeconds);
    lq::TweenSettings gone;
    // The copy is destroyed when its scaling ends. The move lasts equally long, so the coin has
    // reached the counter by then; the lambda holds its own handle because this method has long
    // returned.
    gone.onComplete = [flying]() mutable { lq::GameObject::destroy(flying); };
    lq::Tween::scale(flying, 0.5f, kCoinSeconds, gone);
}

void Lacquer_CoinAdding::shrinkCoin() {
    if (!coin1) return;
    lq::GameObject shrinking = lq::GameObject::instantiate(coin1, transform());
    shrinking.setActive(true);
    lq::TweenSettings gone;
    gone.onComplete = [shrinking]() mutable { lq::GameObject::destroy(shrinking); };
    lq::Tween::scale(shrinking, 0.0f, kCoinSeconds, gone);
}

void Lacquer_CoinAdding::end() {
    loop = 1;
    // DoubleReward() multiplies whatever coinAdding holds, so it goes back to the single award
    // after a run.
    coinAdding = kAward;
    // awardingHere_ tells whether this panel took the award, so a panel that ends without one does
    // not release another's.
    if (awardingHere_) awarding = awardingHere_ = false;
}

// A panel destroyed in the middle of a count would otherwise leave awarding set, and begin() would
// refuse later awards. The coins themselves were saved at the start.
void Lacquer_CoinAdding::onDestroy() { end(); }

void Lacquer_CoinAdding::flaseMe() {
    end();
    if (Lacquer_GameManager::Instance) Lacquer_GameManager::Instance->fingerList.clear();
    if (Lacquer_AppController::specialLevel) {
        Lacquer_AppController::specialLevel = false;
        Lacquer_FadeSceneLoad::fadeTo(4);
        return;
    }
    // Read after begin() has moved the saved progress on. An empty name leaves levelName as it
    // was.
    const std::string next = Lacquer_QuizAnalytics::matchingName(lq::PlayerPrefs::getInt(SavedKeys::kLevelName));
    if (!next.empty()) Lacquer_AppController::levelName = next;
    Lacquer_FadeSceneLoad::fadeTo(SceneNames::kMatchingPlay);
}

void Lacquer_CoinAdding::flaseDailyReward() {
    end();
    Lacquer_FadeSceneLoad::fadeTo(SceneNames::kScreenSelection);
    Lacquer_AppController::soundCheck(sound);
}
