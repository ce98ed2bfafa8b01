/*
 * Asks for a rewarded video on a tap and pays out one of four rewards for it. Both watch calls
 * store this object in the static callBackObject, so one button at a time is pending and a later
 * tap replaces it. The payout enters through VideoWatches, and GiveReward picks the reward from
 * the HomeDialog, SelectionCoin and skip flags. Level rewards read and replace the shared
 * Lacquer_AppController::levelName, while item rewards are kept in the saved preferences, where
 * start finds those of SelfReward buttons again.
 */
#include "game/levels/Lacquer_RewardedVideoAdCaller.h"

#include <charconv>
#include <string>

#include "game/adglue/GameplayEvents.h"
#include "game/levels/Lacquer_CasualSelect.h"
#include "game/levels/Lacquer_CoinAdding.h"
#include "game/levels/Lacquer_InilizationRewardedVideo.h"
#include "game/levels/Lacquer_QuizAnalytics.h"
#include "game/levels/SceneNames.h"
#include "game/levels/StaticRef.h"
#include "game/state/Lacquer_AppController.h"
#include "game/state/Lacquer_GameManager.h"
#include "game/state/Progress.h"
#include "game/state/SavedKeys.h"
#include "monetization/monetization_services.h"
#include "platform/button.h"
#include "platform/device.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/scenes.h"

namespace {

constexpr float kPressAgainSeconds = 0.2f;

std::string text(bool b) { return b ? "True" : "False"; }

// Any state other than NotReachable counts as online, whatever the kind of connection.
bool online() { return lq::Application::internetReachability() != lq::NetworkReachability::NotReachable; }

void setPlacement(const std::string& placement) {
    if (Lacquer_GameManager::Instance) Lacquer_GameManager::Instance->rewardPlacement = placement;
}

// Keeps a leading zero, so a name starting with "07" gives "07" for the event names. A shorter
// name gives what there is, and an empty one gives empty text.
std::string levelNumberText() { return Lacquer_AppController::levelName.substr(0, 2); }

// The level number in the first two characters of the level name; -1 when there is none.
int levelNumber() {
    // The whole text has to be digits: "07" gives 7, while "7a" stops at the letter, leaves end
    // short of the text's end and gives -1.
    const std::string t = levelNumberText();
    int n = -1;
    const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), n);
    return ec == std::errc() && end == t.data() + t.size() ? n : -1;
}

}  // namespace

// The names given here are the ones used as strings elsewhere: openItem invokes "RewardAction" by
// this name, so the two must change together.
void Lacquer_RewardedVideoAdCaller::describe(lq::TypeBuilder<Lacquer_RewardedVideoAdCaller>& t) {
    t.field("HomeDialog", &Lacquer_RewardedVideoAdCaller::HomeDialog)
        .field("SelectionCoin", &Lacquer_RewardedVideoAdCaller::SelectionCoin)
        .field("skip", &Lacquer_RewardedVideoAdCaller::skip)
        .field("SelfReward", &Lacquer_RewardedVideoAdCaller::SelfReward)
        .handler("rewardPlacement", &Lacquer_RewardedVideoAdCaller::rewardPlacement)
        .handler("WatchRewardedVideo", &Lacquer_RewardedVideoAdCaller::WatchRewardedVideo)
        .handler("WatchRewardedVideo1", &Lacquer_RewardedVideoAdCaller::WatchRewardedVideo1)
        .handler("VideoWatches", &Lacquer_RewardedVideoAdCaller::VideoWatches)
        .handler("RewardAction", &Lacquer_RewardedVideoAdCaller::RewardAction);
}

void Lacquer_RewardedVideoAdCaller::start() {
    if (!SelfReward) return;
    // Any value but 1 means the item needs no video: the lock is hidden and nothing is saved.
    if (lq::PlayerPrefs::getInt(SavedKeys::kRewardAdsOnSpecialLvl) != 1) {
        if (lq::GameObject lock = transform().child(0).gameObject()) lock.setActive(false);
        return;
    }
    // openItem saved this 1 under the object's name. With HomeDialog and skip off, GiveReward
    // leads there again, hides the lock and writes the same 1; SelfReward leaves out the delayed
    // press, so start does not click the button.
    if (lq::PlayerPrefs::getInt(gameObject().name()) == 1) GiveReward();
}

// With skip set, the watch methods write their own placement over this one.
void Lacquer_RewardedVideoAdCaller::rewardPlacement(const std::string& Placement) { setPlacement(Placement); }

// Scaling to zero hides the button but leaves the object active, so it can still serve as the
// pending callBackObject.
void Lacquer_RewardedVideoAdCaller::shrinkOnDialog() {
    if (HomeDialog && !SelectionCoin) transform().setLocalScale({0, 0, 1});
}

// The skip steps come before the connection test, so placement, sound and level event also happen
// for a tap that ends offline.
void Lacquer_RewardedVideoAdCaller::WatchRewardedVideo() {
    if (skip) {
        setPlacement("lvlSkip_reward");
        Lacquer_AppController::soundCheck(gameObject());
        GameplayEvents::sendLevelStep(GameplayEvents::kSkipToNextLvl);
    }
    if (!online()) {
        lq::log::info("ShowNoInternet");
        return;
    }
    lq::log::info("WatchRewardedVideo " + std::string(gameObject().name()));
    // Stored before the request, so the pending object is in place by the time WatchVideoSure
    // runs.
    Lacquer_InilizationRewardedVideo::callBackObject = gameObject();
    StaticRef::WatchVideoSure();
    shrinkOnDialog();
}

// Here the connection test comes first: an offline tap leaves the placement, the pending object
// and the button's scale as they were.
void Lacquer_RewardedVideoAdCaller::WatchRewardedVideo1() {
    if (!online()) {
        lq::log::info("ShowNoInternet");
        StaticRef::ShowNoInternet();
        return;
    }
    if (skip) setPlacement(Lacquer_AppController::specialLevel ? "skipspeciallvl_reward" : "skipMachingllvl_reward");
    lq::log::info("WatchRewardedVideo " + std::string(gameObject().name()));
    Lacquer_InilizationRewardedVideo::callBackObject = gameObject();
    if (HomeDialog && StaticRef::instnace) StaticRef::instnace->ShowConformationVideoSelectScene();
    shrinkOnDialog();
}

void Lacquer_RewardedVideoAdCaller::VideoWatches() { GiveReward(); }

void Lacquer_RewardedVideoAdCaller::RewardAction() {
    if (lq::Button* button = gameObject().getComponent<lq::Button>()) button->click();
}

// start calls this too for an item that is already open, so a call does not imply that a video has
// just ended.
void Lacquer_RewardedVideoAdCaller::GiveReward() {
    lq::log::info("HomeDialog:" + text(HomeDialog) + ": SelectionCoin: " + text(SelectionCoin) +
                  " : skip: " + text(skip));
    // The order decides when several flags are set: HomeDialog alone would also match a
    // SelectionCoin button, so the pair is tested first. SelectionCoin without HomeDialog has no
    // effect, and skip counts only when HomeDialog is off.
    if (HomeDialog && SelectionCoin) playDesign();
    else if (HomeDialog) doubleCoins();
    else if (skip) skipLevel();
    else openItem();
}

void Lacquer_RewardedVideoAdCaller::playDesign() {
    lq::log::info(std::string(gameObject().name()) + "dke");
    transform().setLocalScale({1, 1, 1});
    if (auto* level = gameObject().getComponent<Lacquer_CasualSelect>()) level->SpecailAfterVideoCall();
    Lacquer_AppController::soundCheck(gameObject());
}

void Lacquer_RewardedVideoAdCaller::doubleCoins() {
    auto* panel = gameObject().getComponent<Lacquer_CoinAdding>();
    // Leaves before the click sound, so without a panel there is neither sound nor award.
    if (!panel) {
        lq::log::error("Lacquer_RewardedVideoAdCaller: no coin panel on \"" + std::string(gameObject().name()) + "\"");
        return;
    }
    Lacquer_AppController::soundCheck(gameObject());
    panel->DoubleReward();
}

std::string Lacquer_RewardedVideoAdCaller::entryAfter(const std::string& name, bool special) {
    const int at = special ? Lacquer_QuizAnalytics::specialNumber(name) : Lacquer_QuizAnalytics::matchingNumber(name);
    // An absent name counts as index -1, so the entry taken is the one at index 0.
    const int next = at + 1;
    return special ? Lacquer_QuizAnalytics::specialName(next) : Lacquer_QuizAnalytics::matchingName(next);
}

// Skipping the newest open level advances the saved progress and takes the next level from it.
// Skipping an older one takes the following table entry and leaves the progress alone.
void Lacquer_RewardedVideoAdCaller::skipLevel() {
    if (Lacquer_GameManager::Instance) Lacquer_GameManager::Instance->fingerList.clear();
    // Taken before levelName is replaced below, so the design event carries the number of the
    // level being left.
    const std::string t = levelNumberText();
    const int n = levelNumber();
    const bool special = Lacquer_AppController::specialLevel;
    std::string next;
    if (special) {
        // A name without a number gives n = -1, which takes the table path unless the saved value
        // is -1 as well.
        if (n == lq::PlayerPrefs::getInt(SavedKeys::kCandy)) {
            advanceSpecialProgress();
            // Read again after the advance, because the index has to come from the new progress
            // and not from the value compared above.
            next = Lacquer_QuizAnalytics::specialName(lq::PlayerPrefs::getInt(SavedKeys::kCandy));
        } else {
            next = entryAfter(Lacquer_AppController::levelName, true);
        }
        GameplayEvents::design(GameplayEvents::skipDesign(true, t));
    } else {
        // Two keys are in use: kLevelName1 is compared with the level number, and kLevelName gives
        // the table index after the advance.
        if (n == lq::PlayerPrefs::getInt(SavedKeys::kLevelName1)) {
            skipMatchingProgress();
            next = Lacquer_QuizAnalytics::matchingName(lq::PlayerPrefs::getInt(SavedKeys::kLevelName));
        } else {
            next = entryAfter(Lacquer_AppController::levelName, false);
        }
        GameplayEvents::design(GameplayEvents::skipDesign(false, t));
    }
    // Set before the load, so the play scene starts with the new name in place.
    Lacquer_AppController::levelName = next;
    lq::SceneManager::loadScene(SceneNames::kMatchingPlay);
}

void Lacquer_RewardedVideoAdCaller::openItem() {
    if (lq::GameObject lock = transform().child(0).gameObject()) lock.setActive(false);
    if (SelfReward) {
        // The object's name is the key that start reads, so renaming the object loses its saved
        // opening, and objects with equal names share one.
        lq::PlayerPrefs::setInt(gameObject().name(), 1);
    } else {
        lq::PlayerPrefs::setInt(SavedKeys::itemKey(Lacquer_AppController::myPath, Lacquer_AppController::myName), 1);
        invoke("RewardAction", kPressAgainSeconds);
    }
    lq::log::info("item unlock : " + Lacquer_AppController::myPath + Lacquer_AppController::myName);
}
