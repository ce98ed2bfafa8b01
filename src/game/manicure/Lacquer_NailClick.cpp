/*
 * Takes a finger from the press of its button to its return to the hand, then passes play to the
 * next one. The press records the finger's child number and animation name, which the return needs
 * to put it back in place and to play the closing animation. The fingers share the game manager's
 * list: in the matching scene they register after start, the first pick removes itself and
 * shuffles the rest, and later fingers are taken from the back. In the copy variant the next
 * finger is not clicked automatically; the remaining buttons are enabled instead.
 */
#include "game/manicure/Lacquer_NailClick.h"

#include <array>
#include <exception>
#include <stdexcept>
#include <utility>

#include "game/adglue/Lacquer_GameEvents.h"
#include "game/adglue/AdPlacements.h"
#include "game/adglue/ShowAdsLoading.h"
#include "game/levels/SceneNames.h"
#include "game/manicure/Lacquer_FingersReference.h"
#include "game/manicure/Lacquer_HendlePrefabfunction.h"
#include "game/manicure/Lacquer_NextFingerClick.h"
#include "game/painting/Lacquer_ColorAppear.h"
#include "game/state/Lacquer_AppController.h"
#include "game/state/Lacquer_GameManager.h"
#include "platform/animation.h"
#include "platform/button.h"
#include "platform/drawing.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/scenes.h"

namespace {

constexpr float kRegisterDelaySeconds = 0.1f;
constexpr float kResetScaleDelaySeconds = 0.01f;
constexpr float kDoneButtonDelaySeconds = 1.2f;
constexpr float kAdDelaySeconds = 1.0f;
constexpr float kNextFingerDelaySeconds = 1.5f;
constexpr float kAutoClickDelaySeconds = 1.0f;
constexpr int kLayerCount = 3;

struct FingerEntry {
    std::string_view objectName;
    std::string_view animation;
};
// The order must match FingerName: positions are cast to and from that enum, and fingerComplete
// stores them as numbers, so "ring" is 3.
constexpr std::array<FingerEntry, 5> kFingers{{{"thumb", "Thumb"},
                                               {"index", "IndexFinger"},
                                               {"middle", "MiddleFinger"},
                                               {"ring", "RingFinger"},
                                               {"small", "SmallFinger"}}};

bool inScene(std::string_view name) { return lq::SceneManager::activeSceneName() == name; }
bool inPlayScene() { return inScene(SceneNames::kMatchingPlay); }

// A true result also guarantees that the handle exists; select and handOver use Instance without a
// further test because of it.
bool copyVariant() {
    const Lacquer_HendlePrefabfunction* handle = Lacquer_HendlePrefabfunction::Instance.get();
    return handle && handle->isMachPlay == 1 && !inScene(SceneNames::kFreeHand);
}

// Points at the manager's own list, so an insert or erase through it is seen by every finger. Null
// while there is no manager.
std::vector<lq::GameObject>* fingerList() {
    Lacquer_GameManager* manager = Lacquer_GameManager::Instance.get();
    return manager ? &manager->fingerList : nullptr;
}

// An empty state name is turned away before the rebind, so the hand's present animation is left
// alone.
void playOn(lq::GameObject hand, const std::string& state) {
    lq::Animator* animator = hand.getComponent<lq::Animator>();
    if (!animator || state.empty()) return;
    animator->rebind();
    animator->play(state);
}

// Draws the order of the fingers still to come: each live entry swaps with one at or after it.
void shuffle(std::vector<lq::GameObject>& list) {
    // With four entries, entry 0 may trade with 0 to 3 and entry 3 only with itself. A gone entry
    // starts no swap but can still be moved by an earlier one.
    const int count = static_cast<int>(list.size());
    for (int i = 0; i < count; ++i)
        if (list[i]) std::swap(list[i], list[lq::Random::range(i, count)]);
}

}  // namespace

std::string_view Lacquer_NailClick::text(FingerName finger) {
    return kFingers[static_cast<size_t>(finger)].animation;
}

// The name must match exactly. On false, finger is left unset, so callers test the result before
// reading it.
bool Lacquer_NailClick::fingerOf(std::string_view objectName, FingerName& finger) {
    for (size_t i = 0; i < kFingers.size(); ++i) {
        if (kFingers[i].objectName != objectName) continue;
        finger = static_cast<FingerName>(i);
        return true;
    }
    return false;
}

// "IndexFinger" becomes "Index", while "Thumb" is returned as it came, untrimmed. The search
// restarts after each removal because joining the two ends can form the word again.
std::string Lacquer_NailClick::analyticsName(std::string animationName) {
    constexpr std::string_view kWord = "Finger";
    if (animationName.find(kWord) == std::string::npos) return animationName;
    for (size_t at; (at = animationName.find(kWord)) != std::string::npos;)
        animationName.erase(at, kWord.size());
    const size_t first = animationName.find_first_not_of(" \t\r\n");
    // Nothing but blanks was left, so there is no first character to cut from.
    if (first == std::string::npos) return {};
    return animationName.substr(first, animationName.find_last_not_of(" \t\r\n") - first + 1);
}

void Lacquer_NailClick::describe(lq::TypeBuilder<Lacquer_NailClick>& t) {
    t.field("free", &Lacquer_NailClick::free)
        .field("hand", &Lacquer_NailClick::hand)
        .field("NailScale", &Lacquer_NailClick::NailScale)
        .field("InitialPos", &Lacquer_NailClick::InitialPos)
        .field("IsCopay", &Lacquer_NailClick::IsCopay)
        .field("childHold", &Lacquer_NailClick::childHold)
        .field("freeStyle", &Lacquer_NailClick::freeStyle)
        .field("myImg", &Lacquer_NailClick::myImg)
        .field("parent", &Lacquer_NailClick::parent)
        .field("doneBtn", &Lacquer_NailClick::doneBtn)
        .field("isFreeWorkingFinger", &Lacquer_NailClick::isFreeWorkingFinger)
        .handler("ClickNail", &Lacquer_NailClick::ClickNail)
        .handler("fingerComplete", &Lacquer_NailClick::fingerComplete)
        .handler("NextAutoCome", &Lacquer_NailClick::NextAutoCome)
        .handler("MatchingNail", &Lacquer_NailClick::MatchingNail)
        .handler("MatchingNailAfter", &Lacquer_NailClick::MatchingNailAfter)
        .handler("ResetScale", &Lacquer_NailClick::ResetScale)
        .handler("NailAutoClick", &Lacquer_NailClick::NailAutoClick)
        .handler("OnCopyState", &Lacquer_NailClick::OnCopyState)
        .handler("CheckNailSiblings", &Lacquer_NailClick::CheckNailSiblings)
        .handler("SetScaleToIntial", &Lacquer_NailClick::SetScaleToIntial)
        .handler("ShowDoneBtn", &Lacquer_NailClick::ShowDoneBtn)
        .handler("NailAutoClick1", &Lacquer_NailClick::NailAutoClick1)
        .handler("ShowInterstitial_Coroutine", &Lacquer_NailClick::ShowInterstitial_Coroutine);
}

void Lacquer_NailClick::onEnable() {
    if (!myImg) myImg = gameObject().getComponent<lq::Image>();
    // A dragged tool must never land on a finger button.
    if (!isFreeWorkingFinger) {
        picked_ = Lacquer_ColorAppear::toolPicked.subscribe([this] { takeTouches(false); });
        dropped_ = Lacquer_ColorAppear::toolDropped.subscribe([this] { takeTouches(true); });
    }
    if (IsCopay) copied_ = Lacquer_HendlePrefabfunction::OnCopyState.subscribe([this] { OnCopyState(); });
    doneBtn.setActive(false);
}

void Lacquer_NailClick::onDisable() { unsubscribe(); }

// The callbacks hold this component's pointer, so they must be gone before it is. Each token is
// reset to 0 as it is given up, so a repeated call does not hand over an old one.
void Lacquer_NailClick::unsubscribe() {
    Lacquer_ColorAppear::toolPicked.unsubscribe(std::exchange(picked_, 0));
    Lacquer_ColorAppear::toolDropped.unsubscribe(std::exchange(dropped_, 0));
    Lacquer_HendlePrefabfunction::OnCopyState.unsubscribe(std::exchange(copied_, 0));
}

// Records the resting scale and position, replacing scene values, before a pick can move the
// finger; SetScaleToIntial restores them.
void Lacquer_NailClick::start() {
    NailScale = transform().localScale();
    InitialPos = transform().localPosition();
    invoke("CheckNailSiblings", kRegisterDelaySeconds);
}

void Lacquer_NailClick::CheckNailSiblings() {
    FingerName finger;
    std::vector<lq::GameObject>* list = fingerList();
    if (!inPlayScene() || !fingerOf(gameObject().name(), finger) || !list) return;
    fristTime = false;
    // The clamp keeps the insert inside the list. Registering in ascending order gives fingers 0
    // to 4 places 0 to 4, and the first pick relies on place and child number being equal.
    const size_t at = std::min(static_cast<size_t>(transform().siblingIndex()), list->size());
    list->insert(list->begin() + static_cast<std::ptrdiff_t>(at), gameObject());
}

// Keeps a failed pick from reaching the button: it is logged, and steps already done are not
// undone. The matching scene makes no ad request here because NextAutoCome makes it there.
void Lacquer_NailClick::ClickNail(const std::string& AnimationName) {
    try {
        select(AnimationName);
    } catch (const std::exception& e) {
        lq::log::warning(std::string("ClickNail Exception ") + e.what());
    }
    if (!inPlayScene()) requestInGameAd();
}

void Lacquer_NailClick::select(const std::string& animationName) {
    takeTouches(false);
    if (Lacquer_FingersReference* lock = Lacquer_FingersReference::Instance.get()) lock->disbale = true;
    if (free) {
        rot = {0, 0, transform().rotation()};
        const lq::Vec2 anchored = transform().anchoredPosition();
        pos = {anchored.x, anchored.y, 0};
    }
    if (const int children = transform().childCount(); children > 0)
        transform().child(children - 1).gameObject().setActive(false);
    Lacquer_AppController::soundCheck(gameObject());
    AnimationName1 = animationName;
    // Must be read while the finger is still in the hand: HandAnimation fetches the child by this
    // number, and fingerComplete puts it back at the same place.
    fingerNumber = transform().siblingIndex();
    playOn(hand, animationName);

    std::vector<lq::GameObject>* list = fingerList();
    if (copyVariant()) {
        Lacquer_HendlePrefabfunction::Instance->CameraAndCopyBtnActive(false, false);
    } else if (list) {
        // Keeps a second listed finger from being pressed while this one is worked. The copy
        // variant hides the camera objects instead.
        for (lq::GameObject f : *list)
            if (auto* image = f.getComponent<lq::Image>()) image->raycastTarget = false;
    }

    if (inPlayScene()) {
        // Despite the name, this is false until the first pick. Later picks copy their layers to
        // the reference display that MatchingNail recorded.
        if (fristTime) {
            MatchingNailAfter(matchingObject);
        } else if (list) {
            if (fingerNumber >= static_cast<int>(list->size()))
                throw std::out_of_range("finger " + std::to_string(fingerNumber) +
                                        " is not in the finger list");
            // Erasing by child number is valid only before the shuffle, so it happens on the first
            // pick alone; later fingers leave the list from its back.
            list->erase(list->begin() + fingerNumber);
            shuffle(*list);
            fristTime = true;
        }
        if (ClickedOnNail) ClickedOnNail();
    }

    const std::string name = analyticsName(animationName);
    Lacquer_GameEvents* events = Lacquer_GameEvents::Instance.get();
    if (freeStyle) {
        if (events) events->SubmitEventsFingerFreeStlye(name);
        // The done button is scheduled even when there is no event object to report to.
        invoke("ShowDoneBtn", kDoneButtonDelaySeconds);
    } else if (events) {
        events->SubmitEventsFinger(name);
    }
}

void Lacquer_NailClick::requestInGameAd() {
    if (ShowAdsLoading::beginInGameAd()) invoke("ShowInterstitial_Coroutine", kAdDelaySeconds);
}

void Lacquer_NailClick::ShowInterstitial_Coroutine() {
    ShowAdsLoading::finishInGameAd(AdPlacements::kInGameAd);
}

void Lacquer_NailClick::ShowDoneBtn() {
    doneBtn.setActive(true);
    if (!parent) return;
    doneBtn.transform().setParent(parent.transform(), true);
    // Overrides the position kept by the reparenting, so the button sits at the parent's origin.
    doneBtn.transform().setLocalPosition({0, 0, 0});
}

// Runs on the holder, whose child 0 is the worked finger. The hand is shown first because it takes
// the finger back, plays the closing animation, and must be active for handOver to find an active
// finger in it.
void Lacquer_NailClick::fingerComplete() {
    hand.setActive(true);
    Lacquer_AppController::soundCheck(hand);
    lq::Transform worked = transform().child(0);
    FingerName finger;
    Lacquer_GameManager* manager = Lacquer_GameManager::Instance.get();
    if (copyVariant() && manager && fingerOf(worked.gameObject().name(), finger))
        manager->fingerListDone.push_back(static_cast<int>(finger));
    // Only a finger that came back is put in its place: an empty holder must not move one.
    if (worked) {
        if (auto* nail = worked.gameObject().getComponent<Lacquer_NailClick>()) nail->ResetScale();
        // The new parent comes first: keeping the world placement rewrites the local scale, and
        // the child number counts within the hand. Finger 2 thus returns to place 2.
        worked.setParent(hand.transform(), true);
        worked.setLocalScale(NailScale);
        worked.setSiblingIndex(fingerNumber);
    }
    // Forms the name of the closing state: "Thumb" is followed by "Thumb1".
    AnimationName1 += "1";
    if (free) {
        transform().setRotation(rot.z);
        transform().setAnchoredPosition({pos.x, pos.y});
    }
    if (Lacquer_FingersReference* lock = Lacquer_FingersReference::Instance.get();
        lock && inScene(SceneNames::kFreeHand))
        lock->ResetFingers_1();
    playOn(hand, AnimationName1);
    handOver();
    gameObject().setActive(false);
}

void Lacquer_NailClick::handOver() {
    if (!copyVariant()) {
        // A named call still comes due after fingerComplete has deactivated this object.
        invoke("NextAutoCome", kNextFingerDelaySeconds);
        return;
    }
    std::vector<lq::GameObject>* list = fingerList();
    if (!list || list->empty() || !list->back().activeInHierarchy()) return;
    list->pop_back();
    Lacquer_HendlePrefabfunction::Instance->CameraAndCopyBtnActive(true, true);
    for (lq::GameObject f : *list)
        if (auto* button = f.getComponent<lq::Button>()) button->setEnabled(true);
}

// An inactive finger at the back stays listed and is not clicked.
void Lacquer_NailClick::NextAutoCome() {
    std::vector<lq::GameObject>* list = fingerList();
    if (!list || list->empty()) return;
    if (inPlayScene()) requestInGameAd();
    lq::GameObject next = list->back();
    if (!next.activeInHierarchy()) return;
    FingerName finger;
    if (auto* nail = next.getComponent<Lacquer_NailClick>(); nail && fingerOf(next.name(), finger))
        nail->ClickNail(std::string(text(finger)));
    // Tested again because the click can itself shorten the list: a first pick erases its own
    // entry.
    if (!list->empty()) list->pop_back();
}

// Here this object is the display and g the source; MatchingNailAfter reverses the roles, and its
// exception ends in ClickNail's catch when select made the call.
void Lacquer_NailClick::MatchingNail(lq::GameObject g) {
    matchingObject = gameObject();
    showLayers(gameObject(), g);
}

void Lacquer_NailClick::MatchingNailAfter(lq::GameObject g) {
    if (!g) throw std::runtime_error("no reference nail display");
    showLayers(g, gameObject());
}

// All three layers are cleared before copying, so a layer without a source sprite stays blank and
// does not keep the previous finger's picture. With sprites on layers 0 and 2, layer 1 ends empty.
void Lacquer_NailClick::showLayers(lq::GameObject display, lq::GameObject source) {
    for (int i = 0; i < kLayerCount; ++i)
        if (auto* shown = display.transform().child(i).gameObject().getComponent<lq::SpriteRenderer>())
            shown->sprite = nullptr;
    for (int i = 0; i < kLayerCount; ++i) {
        lq::GameObject layer = source.transform().child(i).gameObject();
        const auto* drawn = layer.getComponent<lq::SpriteRenderer>();
        if (!drawn || !drawn->sprite || layer.name() == "nextFinger" || layer.name() == "nextStep") continue;
        if (auto* shown = display.transform().child(i).gameObject().getComponent<lq::SpriteRenderer>())
            shown->sprite = drawn->sprite;
    }
}

// The delay lets fingerComplete finish moving the finger into the hand first, since the saved
// position is local to that parent.
void Lacquer_NailClick::ResetScale() { invoke("SetScaleToIntial", kResetScaleDelaySeconds); }

void Lacquer_NailClick::SetScaleToIntial() {
    transform().setLocalScale(NailScale);
    transform().setLocalPosition(InitialPos);
    // Hides the edit frames of all listed stickers, not just this finger's, and leaves the list as
    // it is.
    for (lq::GameObject panel : Lacquer_NextFingerClick::stickerUiObj) panel.setActive(false);
}

void Lacquer_NailClick::NailAutoClick() { invoke("NailAutoClick1", kAutoClickDelaySeconds); }

void Lacquer_NailClick::NailAutoClick1() {
    if (auto* button = gameObject().getComponent<lq::Button>()) button->click();
}

// Shows the finished design without painting: layer 0 is drawn, layers 1 and 2 appear with their
// paint surface off, 3 and 8 are hidden, and others keep their state. The button goes off last, so
// a copied finger cannot be picked.
void Lacquer_NailClick::OnCopyState() {
    if (!IsCopay) return;
    for (lq::GameObject layer : childHold) {
        switch (layer.transform().siblingIndex()) {
            case 0:
                if (auto* drawn = layer.getComponent<lq::SpriteRenderer>()) drawn->setEnabled(true);
                break;
            case 1:
            case 2:
                if (auto* surface = layer.getComponent<Lacquer_ColorAppear>()) surface->setEnabled(false);
                layer.setActive(true);
                break;
            case 3:
            case 8:
                layer.setActive(false);
                break;
            default:
                break;
        }
    }
    if (auto* button = gameObject().getComponent<lq::Button>()) button->setEnabled(false);
}

// Changes only whether the image catches touches; it remains visible.
void Lacquer_NailClick::takeTouches(bool on) const {
    if (lq::Image* image = myImg.get()) image->raycastTarget = on;
}
