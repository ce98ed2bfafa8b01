/*
 * Builds a complete hand scene in code and plays through it frame by frame, so that tests can
 * follow a finger from the tap to its return. build() opens the scene and wires the objects
 * together, tap() clicks a finger's button, frames() lets the animation carry the finger into the
 * holder, and finishFinger() completes the step that sends it back. The components communicate
 * through static fields, which is why these are cleared before and after each test. build() has to
 * run before the other helpers, since they rely on the objects it creates.
 */
#pragma once
// A level hand built in code: five fingers "thumb" ... "small" under a hand whose animator
// (Test/FingerHand) brings a finger forward in 0.5 s and fires HandAnimation, a work holder,
// a reference display, an arrival object, a progress bar of five markers and a step
// indicator. Frames are 1/60 s. The play statics are reset around each test.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Animators.h"
#include "engine/tween/Tweens.h"
#include "game/adglue/Lacquer_GameEvents.h"
#include "game/adglue/ShowAdsLoading.h"
#include "game/manicure/Lacquer_AnimationFunctionCalling.h"
#include "game/manicure/Lacquer_FingersReference.h"
#include "game/manicure/Lacquer_HendlePrefabfunction.h"
#include "game/manicure/Lacquer_NailClick.h"
#include "game/manicure/Lacquer_NextFingerClick.h"
#include "game/state/GameFixture.h"
#include "monetization/monetization_services.h"
#include "platform/button.h"
#include "platform/drawing.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/ui.h"

namespace lq::test {

// Counts the messages the play components send by name.
class MessageCounter : public Component {
public:
    static void describe(TypeBuilder<MessageCounter>& t) {
        // Messages are matched by these strings, so a renamed method must keep its string or its
        // counter stays at zero.
        t.handler("MatchingComplete", &MessageCounter::MatchingComplete)
            .handler("fingerComplete", &MessageCounter::fingerComplete)
            .handler("BrushFalse", &MessageCounter::BrushFalse)
            .handler("SoundChanger", &MessageCounter::SoundChanger);
    }
    void MatchingComplete() { ++matchingComplete; }
    void fingerComplete() { ++fingerCompletes; }
    void BrushFalse() { ++brushFalse; }
    void SoundChanger(std::shared_ptr<AudioClip>) { ++sounds; }
    int matchingComplete = 0, fingerCompletes = 0, brushFalse = 0, sounds = 0;
};

// The two arrays are paired by index: entry 3 is the object "ring" with the state "RingFinger".
// The index also becomes the finger's order under the hand and its local x.
inline constexpr std::array<const char*, 5> kFingerObjects{"thumb", "index", "middle", "ring", "small"};
inline constexpr std::array<const char*, 5> kForwardStates{"Thumb", "IndexFinger", "MiddleFinger",
                                                           "RingFinger", "SmallFinger"};

struct HandFixture : GameFixture {
    // Tweens, animators and the counter type are installed before build() opens a scene and
    // creates objects that use them.
    HandFixture() {
        engine::installTweens(engine);
        engine::installAnimators(engine);
        engine.registry().add<MessageCounter>("MessageCounter");
        resetStatics();
    }
    ~HandFixture() override { resetStatics(); }

    // ClickedOnNail may hold a lambda that refers to a test's local variable, so it must not
    // survive into the next test. The Instance fields likewise refer to objects of a scene that is
    // gone.
    static void resetStatics() {
        Lacquer_NailClick::fingerNumber = 0;
        Lacquer_NailClick::AnimationName1.clear();
        Lacquer_NailClick::fristTime = false;
        Lacquer_NailClick::matchingObject = {};
        Lacquer_NailClick::ClickedOnNail = nullptr;
        Lacquer_FingersReference::Instance = {};
        Lacquer_HendlePrefabfunction::Instance = {};
        Lacquer_NextFingerClick::freeShare = 0;
        Lacquer_NextFingerClick::stickerUiObj.clear();
        Lacquer_GameEvents::Instance = {};
        Lacquer_GameEvents::designEvents().clear();
        Lacquer_AppController::levelName.clear();
        ShowAdsLoading::instance = {};
        monetization::MonetizationServices::Analytics::sent().clear();
    }

    // Opens `scene` and builds the hand in it; the fingers register within the frames run.
    void build(const char* scene, bool freeHand = false) {
        open(scene);
        // The level number ends up in the analytics events: with "07 pattern", a tap on the ring
        // finger reports "match_L07_Ring".
        Lacquer_AppController::levelName = "07 pattern";
        GameObject::create("Events").addComponent<Lacquer_GameEvents>();
        holder = GameObject::create("Holder");
        // The holder stays inactive until a finger arrives, and goes back to inactive when the
        // finger returns.
        holder.setActive(false);
        arrival = GameObject::create("Arrival");
        arrival.setActive(false);
        hand = GameObject::create("Hand");
        auto* animator = hand.addComponent<Animator>();
        animator->setController("Test/FingerHand");
        calls = hand.addComponent<Lacquer_AnimationFunctionCalling>();
        calls->freeHand = freeHand;
        calls->finger = holder;
        calls->share = arrival;
        // The hand must already exist, because makeFinger parents to it. Fingers are appended, so
        // a test that calls build() twice has to clear the vector in between.
        for (size_t i = 0; i < kFingerObjects.size(); ++i) fingers.push_back(makeFinger(i));
        holder.addComponent<Lacquer_NailClick>()->hand = hand;
        display = GameObject::create("Display");
        display.addComponent<Lacquer_NailClick>();
        // The display has the same three sprite layers as a finger, at the same child indexes, so
        // that the sprites can be copied and compared layer by layer.
        for (int i = 0; i < 3; ++i) layerObject(display, "layer").addComponent<SpriteRenderer>();
        bar = GameObject::create("TopBar");
        barMessages = bar.addComponent<MessageCounter>();
        for (int i = 0; i < 5; ++i) layerObject(bar, "marker").setActive(false);
        indicator = GameObject::create("Indicator");
        for (int i = 0; i < 3; ++i) layerObject(indicator, "part");
        layerObject(indicator.transform().child(2).gameObject(), "icon").addComponent<Image>();
        // Ten frames give the components time to start and the fingers time to register before a
        // test taps one.
        frames(10);
    }

    GameObject makeFinger(size_t i) {
        GameObject f = GameObject::create(kFingerObjects[i]);
        f.transform().setParent(hand.transform(), false);
        // A different x for each finger lets a test see that a finger came back to its own place
        // and not merely to the hand.
        f.transform().setLocalPosition({static_cast<float>(i), 0, 0});
        f.addComponent<Image>();
        auto* button = f.addComponent<Button>();
        // The click calls ClickNail on the finger itself with the forward state as its argument;
        // finger 0 passes "Thumb".
        button->onClick.push_back({f, "ClickNail", std::string(kForwardStates[i])});
        f.addComponent<Lacquer_NailClick>()->hand = hand;
        for (int layer = 0; layer < 3; ++layer) {
            // Each layer gets a texture and sprite of its own, so equal sprite pointers prove
            // which finger the display is showing.
            auto pixel = std::make_shared<Texture2D>(1, 1);
            layerObject(f, "layer").addComponent<SpriteRenderer>()->sprite =
                Sprite::create(pixel, {0, 0, 1, 1});
        }
        // Created after the three layers, the hint is child 3, the index by which the tests look
        // it up.
        layerObject(f, "hint");
        return f;
    }
    static GameObject layerObject(GameObject parent, const char* name) {
        GameObject o = GameObject::create(name);
        o.transform().setParent(parent.transform(), false);
        return o;
    }

    // An unknown name gives an empty GameObject, so tap() needs one of the names in
    // kFingerObjects.
    GameObject finger(const char* name) const {
        for (GameObject f : fingers)
            if (f.name() == name) return f;
        return {};
    }
    static Lacquer_NailClick* nail(GameObject o) { return o.getComponent<Lacquer_NailClick>(); }
    // The player's tap on a finger button.
    void tap(const char* name) { finger(name).getComponent<Button>()->click(); }
    // Returned by reference, so a test can also refill the list.
    std::vector<GameObject>& fingerList() { return Lacquer_GameManager::Instance->fingerList; }
    // Valid once a finger has arrived, since it reads the holder's first child.
    GameObject worked() const { return holder.transform().child(0).gameObject(); }

    // The finger-ending step button completing, as the paint surface's AutoCall does.
    Lacquer_NextFingerClick* finishFinger() {
        GameObject b = GameObject::create("nextFinger");
        b.addComponent<Lacquer_AnimationFunctionCalling>();
        auto* step = b.addComponent<Lacquer_NextFingerClick>();
        step->nextFinger = true;
        // The step object is new on each call, and its references have to be set before AutoCall
        // uses them.
        step->nextSticker = holder;
        step->TopBar = bar;
        step->matchingHide = display;
        step->circleAnimate = indicator;
        step->AutoCall();
        return step;
    }

    void frames(int n) {
        for (int i = 0; i < n; ++i) engine.step();
    }
    // Frames of roughly `seconds`, a frame short of them and a frame past them.
    void justBefore(float seconds) { frames(static_cast<int>(seconds * 60) - 1); }
    void justPast() { frames(2); }

    int litMarkers() const {
        int lit = 0;
        for (int i = 0; i < bar.transform().childCount(); ++i)
            lit += bar.transform().child(i).gameObject().activeSelf();
        return lit;
    }

    GameObject hand, holder, arrival, display, bar, indicator;
    std::vector<GameObject> fingers;
    Lacquer_AnimationFunctionCalling* calls = nullptr;
    MessageCounter* barMessages = nullptr;
    // Captures from construction on, so it also holds what is logged while build() runs.
    log::Capture log_;
};

}  // namespace lq::test
