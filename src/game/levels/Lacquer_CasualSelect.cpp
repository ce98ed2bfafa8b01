/*
 * Turns saved progress into the look and the tap behaviour of a level button. start() calls
 * setUp(), which works out the button's number from its place in the scene, asks state() how that
 * compares with progress(), and dresses the child parts to match. At a tap, LevelClick() and
 * SpecialLevelClick() compare the stored childNumber with the saved values afresh and end in
 * startLevel(), askForVideo() or showLocked(). On a container of buttons start() leaves the parts
 * alone, and BuyDesign() works on the children.
 */
#include "game/levels/Lacquer_CasualSelect.h"

#include "game/adglue/GameplayEvents.h"
#include "game/levels/Lacquer_CoinAdding.h"
#include "game/levels/Lacquer_FadeSceneLoad.h"
#include "game/levels/SceneNames.h"
#include "game/state/Lacquer_AppController.h"
#include "game/state/Lacquer_GameManager.h"
#include "game/state/Progress.h"
#include "game/state/SavedKeys.h"
#include "monetization/monetization_services.h"
#include "platform/drawing.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/resources.h"
#include "platform/ui.h"

namespace {

constexpr float kPulseScale = 1.05f;
constexpr float kPulseSeconds = 0.5f;
constexpr float kLockedAlpha = 0.4f;
constexpr float kAfterVideoSeconds = 0.5f;
constexpr int kLastVideoBadgeProgress = 26;

void setActive(lq::GameObject object, bool active) {
    if (object) object.setActive(active);
}

int savedInt(std::string_view key) { return lq::PlayerPrefs::getInt(key); }

}  // namespace

void Lacquer_CasualSelect::describe(lq::TypeBuilder<Lacquer_CasualSelect>& t) {
    t.field("levelCall", &Lacquer_CasualSelect::levelCall)
        .field("Special", &Lacquer_CasualSelect::Special)
        .field("isSpecial", &Lacquer_CasualSelect::isSpecial)
        .field("hand", &Lacquer_CasualSelect::hand)
        .field("parent", &Lacquer_CasualSelect::parent)
        .field("g", &Lacquer_CasualSelect::g)
        .field("buyBtn", &Lacquer_CasualSelect::buyBtn)
        .field("specialUnlockSound", &Lacquer_CasualSelect::specialUnlockSound)
        .handler("LevelClick", &Lacquer_CasualSelect::LevelClick)
        .handler("SpecialLevelClick", &Lacquer_CasualSelect::SpecialLevelClick)
        .handler("BuyDesign", &Lacquer_CasualSelect::BuyDesign)
        .handler("SpecailAfterVideoCall", &Lacquer_CasualSelect::SpecailAfterVideoCall)
        .handler("LoadLevel", &Lacquer_CasualSelect::LoadLevel)
        .handler("PanelPosition", &Lacquer_CasualSelect::PanelPosition);
}

void Lacquer_CasualSelect::start() {
    // The flag is static and outlives the scene, so without this reset the buttons of a newly
    // opened screen would ignore taps.
    starting = false;
    if (!parent) setUp();
}

void Lacquer_CasualSelect::onDisable() {
    // The pulse loops without end, so it has to be killed here; clearing hasTween lets a later
    // setUp() begin a new one.
    pulse_.kill();
    hasTween = false;
}

int Lacquer_CasualSelect::levelNumber() const {
    int n = transform().siblingIndex() + 1;
    const lq::Transform page = transform().parent();
    const lq::Transform pages = page.parent();
    // Adds the buttons of the containers placed before this one. With 9 buttons in each of two
    // earlier containers, the third button of the next one is 3 + 9 + 9 = 21. Siblings that are
    // not marked as `parent` containers add nothing.
    for (int i = 0; pages && i < page.siblingIndex(); ++i) {
        const lq::Transform earlier = pages.child(i);
        const auto* container = earlier.gameObject().getComponent<Lacquer_CasualSelect>();
        if (container && container->parent) n += earlier.childCount();
    }
    return n;
}

lq::GameObject Lacquer_CasualSelect::part(int index) const { return transform().child(index).gameObject(); }

int Lacquer_CasualSelect::progress() const {
    return savedInt(isSpecial ? std::string_view(Special) : SavedKeys::kLevelName1);
}

Lacquer_CasualSelect::State Lacquer_CasualSelect::state() const {
    const int n = levelNumber();
    const int p = progress();
    const bool videoShown = isSpecial ? savedInt(SavedKeys::kCandy) != kSpecialLevelCount
                                      : p <= kLastVideoBadgeProgress;
    // The order of the tests matters: equality is taken first, so the next test means progress
    // beyond this level. With progress 5, level 3 is Open, 5 is Current, 6 is VideoUnlock if the
    // badge is still offered, and 7 is Locked.
    if (p == n) return State::Current;
    if (p >= n) return State::Open;
    if (p == n - 1 && videoShown) return State::VideoUnlock;
    return State::Locked;
}

void Lacquer_CasualSelect::setUp() {
    // Kept in the field because the tap handlers compare it with the saved progress later.
    childNumber = levelNumber();
    const int n = childNumber;
    const int p = progress();
    const State shown = state();
    setActive(part(0), false);
    if (hand) setActive(part(3), p == n && p != kMatchingLevelCount);
    // setUp() can run again on the same button after a purchase; hasTween keeps a second pulse
    // from being laid over the first.
    if (shown == State::Current && (hand || isSpecial) && !hasTween) {
        hasTween = true;
        lq::TweenSettings pulse;
        pulse.ease = lq::Ease::InOutQuad;
        pulse.loops = -1;
        pulse.loopKind = lq::LoopKind::Yoyo;
        pulse_ = lq::Tween::scale(gameObject(), lq::Vec3{kPulseScale, kPulseScale, 1}, kPulseSeconds, pulse);
    }
    const lq::GameObject badge = part(1);
    setActive(badge, shown == State::VideoUnlock);
    // The badge keeps its place among the parts (found by position); the scenes put it in a
    // corner clear of the thumbnail, so it still shows on top.
    if (badge && shown == State::VideoUnlock)
        if (auto* image = badge.getComponent<lq::Image>()) image->sprite = lq::Resources::load<lq::Sprite>("Lacquer/selection_Video");
    Matching = part(2);
    if (auto* thumbnail = Matching ? Matching.getComponent<lq::Image>() : nullptr) {
        const std::string path =
            std::string(isSpecial ? "Lacquer/Level Fingers/Special/" : "Lacquer/Level Fingers/Plain/") + std::to_string(n);
        if (lq::Resources::exists(path)) thumbnail->sprite = lq::Resources::load<lq::Sprite>(path);
        else lq::log::warning("Lacquer_CasualSelect: no thumbnail \"" + path + "\"; the placeholder stays");
        // The dimming follows the number alone, so a level that a video can open is as faint as a
        // fully locked one.
        thumbnail->color.a = p < n ? kLockedAlpha : 1;
    }
    // This badge is looked up by name, unlike the parts above, so a button that lacks one is
    // simply left as it is.
    for (int i = 0; i < transform().childCount(); ++i)
        if (part(i).name() == "LockBadge") setActive(part(i), shown == State::Locked);
}

void Lacquer_CasualSelect::LevelClick() {
    if (starting) return;
    Lacquer_AppController::specialLevel = false;
    const int p = savedInt(SavedKeys::kLevelName1);
    // With progress 5, button 5 starts, button 6 asks for a video and button 7 shows the locked
    // panel. Once progress reaches kMatchingLevelCount the second test fails and no button is held
    // back.
    if (p < childNumber && p < kMatchingLevelCount) {
        if (childNumber == p + 1) askForVideo("matching_lvl_reward", p + 1);
        else showLocked();
        return;
    }
    startLevel(true);
}

void Lacquer_CasualSelect::SpecialLevelClick(const std::string&) {
    if (starting) return;
    const int c = savedInt(SavedKeys::kCandy);
    if (c < childNumber) {
        const int next = savedInt(Special) + 1;
        if (childNumber == next) askForVideo("special_lvl_reward", next);
        else showLocked();
        return;
    }
    Lacquer_AppController::specialLevel = true;
    startLevel(true);
}

void Lacquer_CasualSelect::askForVideo(const char* placement, int level) {
    // The level is left on the game manager before the video is requested, since showRewarded() is
    // handed just the grant method and a placement name, not the level number.
    if (Lacquer_GameManager::Instance) Lacquer_GameManager::Instance->nextMatchThisLevel = level;
    monetization::MonetizationServices::Ads::showRewarded(Lacquer_GameManager::OnRewardGrantMethodForGlossbay,
                                                          placement + levelCall);
}

void Lacquer_CasualSelect::showLocked() {
    Lacquer_AppController::soundCheck(gameObject());
    setActive(g, true);
    setActive(buyBtn, true);
}

void Lacquer_CasualSelect::startLevel(bool tapped) {
    // Set first, so that a further tap or a pending LoadLevel() returns early. The name and mode
    // below are stored before the route is taken, which has them ready when the play scene loads.
    starting = true;
    Lacquer_AppController::soundCheck(gameObject());
    Lacquer_AppController::levelName = levelCall;
    Lacquer_AppController::specialLevel = isSpecial;
    GameplayEvents::design(GameplayEvents::levelStartDesign(isSpecial, levelCall));
    if (tapped)
        GameplayEvents::send(GameplayEvents::levelSelect(GameplayEvents::levelMode(isSpecial), levelCall));
    Lacquer_FadeSceneLoad::routeTo(SceneNames::kMatchingPlay);
}

void Lacquer_CasualSelect::LoadLevel() {
    // This call can arrive half a second after SpecailAfterVideoCall(), and a tap may have started
    // a level in the meantime.
    if (starting) return;
    startLevel(false);
}

void Lacquer_CasualSelect::SpecailAfterVideoCall() { invoke("LoadLevel", kAfterVideoSeconds); }

void Lacquer_CasualSelect::BuyDesign(lq::GameObject bg) {
    // The price is tested before the count of open designs, so a player short of coins sees the
    // panels even when nothing is left to buy. Exactly kDesignPrice coins are enough.
    if (savedInt(SavedKeys::kTotalCoin) < kDesignPrice) {
        setActive(bg, true);
        setActive(g, true);
        Lacquer_AppController::soundCheck(gameObject());
        return;
    }
    if (savedInt(Special) > kSpecialLevelCount - 1) return;
    lq::PrefsBatch batch;  // the design opened and the coins it cost: both or neither
    lq::PlayerPrefs::setInt(Special, savedInt(Special) + 1);
    for (int i = 0; i < transform().childCount(); ++i) {
        const lq::Transform button = transform().child(i);
        // The button being bought is recognised by its open locked panel, child 0. The first one
        // found is handled and the method returns, so the price is taken once.
        if (!button.child(0).gameObject().activeSelf()) continue;
        Lacquer_AppController::soundCheck(specialUnlockSound);
        setActive(button.child(3).gameObject(), true);
        // setUp() reads the saved progress, so it has to follow the increase above; it also closes
        // the locked panel.
        if (auto* select = button.gameObject().getComponent<Lacquer_CasualSelect>()) select->setUp();
        lq::PlayerPrefs::setInt(SavedKeys::kTotalCoin, savedInt(SavedKeys::kTotalCoin) - kDesignPrice);
        // CoinMinus() reads the saved balance again, so it comes after the price is taken off.
        if (Lacquer_CoinAdding::CoinAd) Lacquer_CoinAdding::CoinAd->CoinMinus();
        return;
    }
}

void Lacquer_CasualSelect::PanelPosition() {
    const int l = savedInt(SavedKeys::kLevelName);
    float y = 0;
    // The limits are tested from the highest down: 20 fails the first and stops at the second.
    // Below 9 the method returns before touching the panel. The x position is kept and z becomes
    // 0.
    if (l >= 27) y = 907.9244f;
    else if (l >= 18) y = 395.7678f;
    else if (l >= 9) y = -260.5663f;
    else return;
    lq::Transform panel = transform().parent();
    const lq::Vec3 p = panel.localPosition();
    panel.setLocalPosition({p.x, y, 0});
}
