// Fingers and nail selection through the frame loop: registration, the first tap and the
// automatic fingers, the copy variant, the free-hand lock and the in-game interstitial.
#include <algorithm>

#include "game/adglue/AdsTimerAndCallBack.h"
#include "game/levels/SceneNames.h"
#include "game/manicure/HandFixture.h"
#include "game/painting/Lacquer_ColorAppear.h"
#include "game/state/SavedKeys.h"
#include "platform/random.h"

namespace lq::test {
namespace {

// Drives the hand and its nail selection frame by frame, checking each delayed step at a known
// time after a tap or a return. A tapped finger comes forward into the holder, is finished there
// and goes back to the hand; what follows depends on the scene and on the copy preference. In the
// play scene the first tap shuffles the waiting fingers and each return brings the next one, while
// the copy variant and free hand wait for another tap. The finger list, the first-tap flag, the
// animation name and the recorded events are static, so a case that builds twice in one test has
// to clear them between passes.
constexpr const char* kPlay = "Lacquer_05 MatchingPlay";
constexpr const char* kFree = "Lacquer_06 FreeHand";
// Waits for this step are written as 0.5 * 60 + 2 = 32 frames: at 60 frames a second that is the
// full half second plus two frames of slack.
constexpr float kForwardSeconds = 0.5f;
constexpr float kNextFingerSeconds = 1.5f;

using Fingers = HandFixture;

// Gives the animation state in which a finger comes forward, going from object name to enum value
// to text. The same text with "1" appended is the state of the return, so "RingFinger" is followed
// by "RingFinger1".
std::string forwardStateOf(GameObject f) {
    Lacquer_NailClick::FingerName finger;
    EXPECT_TRUE(Lacquer_NailClick::fingerOf(f.name(), finger));
    return std::string(Lacquer_NailClick::text(finger));
}

// Scale 1 and rotation 0 are checked with the position because the finger changes parent on its
// way to the holder and must not bring along a pose from the hand.
void expectPlaced(GameObject f, Vec2 anchored) {
    EXPECT_FLOAT_EQ(f.transform().anchoredPosition().x, anchored.x);
    EXPECT_FLOAT_EQ(f.transform().anchoredPosition().y, anchored.y);
    EXPECT_FLOAT_EQ(f.transform().localScale().x, 1);
    EXPECT_FLOAT_EQ(f.transform().localRotation(), 0);
}

// The list must equal the hand's own order before any tap; the free-hand test below covers the
// other half, where the list stays empty.
TEST_F(Fingers, RegisterInHandOrderOnlyInThePlayScene) {
    build(kPlay);
    EXPECT_EQ(fingerList(), fingers);
    EXPECT_FALSE(Lacquer_NailClick::fristTime);
}

TEST_F(Fingers, TheFirstTapDrawsTheOrderAndTheOthersComeOneAfterAnotherReturn) {
    build(kPlay);
    nail(display)->MatchingNail(finger("ring"));  // the display's scene event on the first nail
    // Seeding makes the draw repeatable, yet the test assumes no particular order: it reads the
    // drawn one back from the list.
    Random::seed(11);
    int selections = 0;
    Lacquer_NailClick::ClickedOnNail = [&selections] { ++selections; };

    tap("ring");
    // The number is the finger's index on the hand, counted from thumb 0, so ring is 3.
    EXPECT_EQ(Lacquer_NailClick::fingerNumber, 3);
    EXPECT_EQ(Lacquer_GameEvents::designEvents().back(), "match_L07_Ring");
    EXPECT_FALSE(finger("ring").transform().child(3).gameObject().activeSelf()) << "the hint hides";
    // A copy, because the real list shrinks as the fingers come forward. The tapped finger is
    // already out of it, which leaves four.
    std::vector<GameObject> upcoming = fingerList();
    ASSERT_EQ(upcoming.size(), 4u);
    EXPECT_TRUE(
        std::is_permutation(upcoming.begin(), upcoming.end(),
                            std::vector<GameObject>{fingers[0], fingers[1], fingers[2], fingers[4]}.begin()));

    std::vector<GameObject> order{finger("ring")};
    // The next finger is taken from the back of the list, so the expected order is the tapped
    // finger followed by the list read backwards.
    for (auto it = upcoming.rbegin(); it != upcoming.rend(); ++it) order.push_back(*it);
    for (size_t n = 0; n < order.size(); ++n) {
        const GameObject f = order[n];
        SCOPED_TRACE(std::string(f.name()));
        // The first finger came by the tap itself; each later one is due 1.5 s after the return
        // that ended the previous round of this loop.
        if (n > 0) {
            justBefore(kNextFingerSeconds);
            // Until the delay is over, the last state played is still the previous finger's
            // return.
            EXPECT_EQ(Lacquer_NailClick::AnimationName1, forwardStateOf(order[n - 1]) + "1") << "not yet";
            justPast();
            EXPECT_EQ(Lacquer_NailClick::AnimationName1, forwardStateOf(f));
            EXPECT_EQ(display.transform().child(1).gameObject().getComponent<SpriteRenderer>()->sprite,
                      f.transform().child(1).gameObject().getComponent<SpriteRenderer>()->sprite)
                << "the display shows the nail being worked";
        }
        frames(static_cast<int>(kForwardSeconds * 60) + 2);
        ASSERT_EQ(worked(), f) << "the finger arrives in the holder";
        EXPECT_FALSE(hand.activeSelf());
        EXPECT_TRUE(arrival.activeSelf());
        expectPlaced(f, {14, 320});

        finishFinger();
        EXPECT_FALSE(holder.activeSelf());
        EXPECT_TRUE(hand.activeSelf());
        EXPECT_EQ(f.transform().parent(), hand.transform());
        // The sibling index has to match the hand index, since being back under the hand is not
        // enough: a finger appended at the end would change the order of the children.
        EXPECT_EQ(f.transform().siblingIndex(),
                  static_cast<int>(std::find(fingers.begin(), fingers.end(), f) - fingers.begin()))
            << "back in its own place";
    }
    // One tap and four automatic arrivals: the automatic ones raise the selection callback as
    // well.
    EXPECT_EQ(selections, 5);
    EXPECT_TRUE(fingerList().empty());
    EXPECT_EQ(litMarkers(), 5);
    EXPECT_EQ(barMessages->matchingComplete, 1) << "the fifth marker completes the level";
    // 120 frames are 2 s, longer than the 1.5 s delay, so a sixth arrival would have shown by now.
    frames(120);
    EXPECT_EQ(Lacquer_NailClick::AnimationName1, forwardStateOf(order.back()) + "1")
        << "nothing comes after the fifth";
    for (size_t i = 0; i < fingers.size(); ++i) {
        EXPECT_FLOAT_EQ(fingers[i].transform().localPosition().x, static_cast<float>(i))
            << "its own place again";
        EXPECT_FLOAT_EQ(fingers[i].transform().localScale().x, 1);
    }
    EXPECT_FALSE(log_.contains("ClickNail Exception"));
}

TEST_F(Fingers, AnAutoClickTapsTheNailASecondLater) {
    build(kPlay);
    nail(finger("thumb"))->NailAutoClick();
    justBefore(1.0f);
    // All five are still listed just before the second is over, so the delayed click, not the
    // call, performs the selection and takes the thumb out.
    EXPECT_EQ(fingerList().size(), 5u);
    justPast();
    EXPECT_EQ(Lacquer_NailClick::AnimationName1, "Thumb");
    EXPECT_EQ(fingerList().size(), 4u);
}

TEST_F(Fingers, TheShuffleDependsOnlyOnTheSeed) {
    build(kPlay);
    Random::seed(5);
    tap("thumb");
    const std::vector<GameObject> first = fingerList();
    // Puts all five fingers back and clears the first-tap flag; otherwise the second tap would
    // work on the four already shuffled and draw nothing comparable.
    fingerList() = {fingers.begin(), fingers.end()};
    Lacquer_NailClick::fristTime = false;
    Random::seed(5);
    tap("thumb");
    EXPECT_EQ(fingerList(), first);
}

TEST_F(Fingers, FingersTakeNoTouchesWhileAToolIsDragged) {
    build(kPlay);
    Lacquer_NailClick* working = nail(finger("index"));
    // Marks the index finger as the one being worked, which exempts it when a picked tool turns
    // off touches on the others.
    working->isFreeWorkingFinger = true;
    working->setEnabled(false);  // subscriptions follow the flag from the next enable
    working->setEnabled(true);
    const auto touchable = [this](const char* name) {
        return finger(name).getComponent<Image>()->raycastTarget;
    };
    Lacquer_ColorAppear::toolPicked.raise();
    EXPECT_FALSE(touchable("thumb"));
    EXPECT_TRUE(touchable("index"));
    Lacquer_ColorAppear::toolDropped.raise();
    EXPECT_TRUE(touchable("thumb"));
}

TEST_F(Fingers, AnalyticsNamesDropTheWordFinger) {
    // The word is removed wherever it occurs and the rest is trimmed: " Ring Finger " gives
    // "Ring", and "FingerFinger" gives an empty name.
    const struct {
        const char* animation;
        const char* reported;
    } cases[] = {{"IndexFinger", "Index"},
                 {"Thumb", "Thumb"},
                 {"Finger", ""},
                 {" Ring Finger ", "Ring"},
                 {"FingerFinger", ""}};
    for (const auto& c : cases)
        EXPECT_EQ(Lacquer_NailClick::analyticsName(c.animation), c.reported) << c.animation;
}

TEST_F(Fingers, ACopyVariantFingerWaitsForTheNextTapAndTheFifthReturnBringsNothingBack) {
    // Set before the scene and the handle exist, so that they start in the copy variant.
    PlayerPrefs::setInt(SavedKeys::kABmatchPlayOrDefalut, 1);
    build(kPlay);
    nail(display)->MatchingNail(finger("ring"));
    GameObject camera = GameObject::create("Camera");
    layerObject(camera, "dot");
    layerObject(camera, "highlight").setActive(false);
    GameObject copyHolder = GameObject::create("CopyHolder");
    GameObject handleObject = GameObject::create("Handle");
    auto* handle = handleObject.addComponent<Lacquer_HendlePrefabfunction>();
    // Order matters: entry 0 is the camera, which stays hidden after the first tap, and entry 1 is
    // the copy object that returns between fingers.
    handle->CameraObject = {camera, copyHolder};
    frames(1);
    ASSERT_EQ(handle->isMachPlay, 1);
    EXPECT_TRUE(camera.transform().child(1).gameObject().activeSelf())
        << "the level start shows the highlight";
    EXPECT_EQ(PlayerPrefs::getInt(SavedKeys::kPlaySceneinGamePlay), 1);

    const char* taps[] = {"ring", "thumb", "index", "middle", "small"};
    for (size_t n = 0; n < std::size(taps); ++n) {
        SCOPED_TRACE(taps[n]);
        tap(taps[n]);
        EXPECT_FALSE(camera.activeSelf());
        EXPECT_FALSE(copyHolder.activeSelf()) << "a tap hides the camera and copy objects";
        frames(static_cast<int>(kForwardSeconds * 60) + 2);
        ASSERT_EQ(worked(), finger(taps[n]));
        finishFinger();
        // The first tap leaves four in the list and each return takes one more, giving 3, 2, 1, 0
        // and then 0 again. The fifth round is split off because n is unsigned and 3 - 4 would
        // wrap to a huge number.
        EXPECT_EQ(fingerList().size(), n < 4 ? 3 - n : 0u);
        frames(62);
        EXPECT_EQ(copyHolder.activeSelf(), n < 4)
            << "the copy objects come back 1 s after a return, not the fifth";
        EXPECT_FALSE(camera.activeSelf()) << "the camera itself never comes back this way";
        // With the 62 frames before, this makes 102 frames or 1.7 s since the return, past the 1.5
        // s at which an automatic finger would come.
        frames(40);
        EXPECT_EQ(Lacquer_NailClick::AnimationName1, forwardStateOf(finger(taps[n])) + "1")
            << "no automatic finger";
    }
    // Hand indexes in the order of the taps, not in the order drawn by the shuffle.
    EXPECT_EQ(Lacquer_GameManager::Instance->fingerListDone, (std::vector<int>{3, 0, 1, 2, 4}));
}

TEST_F(Fingers, FreeHandLocksEveryFingerWhileOneIsWorkedAndUnlocks1Point5sAfterItsReturn) {
    build(kFree, true);
    GameObject toolbar = GameObject::create("Toolbar");
    toolbar.addComponent<Lacquer_AnimationFunctionCalling>();
    layerObject(toolbar, "tabs");
    GameObject toolButton = layerObject(layerObject(layerObject(toolbar, "bars"), "first"), "brush");
    // The button starts unpressable and the bar hidden, so both checks after the arrival can only
    // pass if the arrival changed them.
    toolButton.addComponent<Button>()->interactable = false;
    toolbar.setActive(false);
    calls->particals = toolbar;
    auto* lock = GameObject::create("Lock").addComponent<Lacquer_FingersReference>();
    for (GameObject f : fingers) lock->Fingers.push_back(f.getComponent<Button>());
    GameObject place = GameObject::create("DonePlace");
    // Placed away from the origin so the check for local (0, 0) means something: a button parented
    // with its world position kept at the origin would read (-3, -4).
    place.transform().setPosition({3, 4, 0});
    GameObject done = GameObject::create("Done");
    nail(finger("ring"))->freeStyle = true;
    nail(finger("ring"))->doneBtn = done;
    nail(finger("ring"))->parent = place;
    frames(1);
    ASSERT_TRUE(fingerList().empty()) << "free-hand fingers do not register";

    tap("ring");
    frames(1);
    for (GameObject f : fingers) {
        EXPECT_FALSE(f.getComponent<Button>()->enabled()) << f.name();
        EXPECT_FALSE(f.getComponent<Button>()->interactable) << f.name();
    }
    EXPECT_EQ(Lacquer_GameEvents::designEvents().back(), "freestyle_Ring");
    frames(static_cast<int>(kForwardSeconds * 60) + 2);
    ASSERT_EQ(worked(), finger("ring"));
    expectPlaced(worked(), {5, 320});
    EXPECT_TRUE(toolbar.activeSelf());
    EXPECT_TRUE(toolButton.getComponent<Button>()->interactable) << "the tool bar becomes pressable";
    // 1 + 32 + 45 = 78 frames since the tap, or 1.3 s, just past the 1.2 s of the done button.
    frames(45);
    EXPECT_TRUE(done.activeSelf()) << "the done button 1.2 s after the tap";
    EXPECT_EQ(done.transform().parent(), place.transform());
    EXPECT_FLOAT_EQ(done.transform().localPosition().x, 0);
    EXPECT_FLOAT_EQ(done.transform().localPosition().y, 0);

    GameObject doneStep = GameObject::create("DoneStep");
    auto* step = doneStep.addComponent<Lacquer_NextFingerClick>();
    step->isFree = true;
    step->nextSticker = holder;
    step->NextFingerFree();
    EXPECT_EQ(finger("ring").transform().parent(), hand.transform());
    // The finger is back on the hand at once, but the lock outlasts it by 1.5 s, counted from this
    // return.
    justBefore(kNextFingerSeconds);
    EXPECT_FALSE(fingers[0].getComponent<Button>()->enabled()) << "still locked";
    justPast();
    for (GameObject f : fingers) {
        EXPECT_TRUE(f.getComponent<Button>()->enabled()) << f.name();
        EXPECT_TRUE(f.getComponent<Button>()->interactable) << f.name();
    }
    EXPECT_EQ(Lacquer_NailClick::AnimationName1, "RingFinger1") << "no automatic finger in free hand";
}

// Only a free-style finger gets its done button, 1.2 s after each tap and not a frame sooner;
// its tick sends the finger back and the button goes, and the next visit brings it again.
TEST_F(Fingers, TheDoneButtonComesToAFreeStyleFinger1Point2sAfterEachTap) {
    constexpr float kDoneSeconds = 1.2f;
    for (const bool freeStyle : {true, false}) {
        SCOPED_TRACE(freeStyle ? "free style" : "level finger");
        // The second pass builds a new hand, so the objects and static state of the first must go.
        fingers.clear();
        resetStatics();
        build(kFree, true);
        GameObject place = GameObject::create("DonePlace");
        GameObject done = GameObject::create("Done");
        done.setActive(false);
        auto* tick = done.addComponent<Lacquer_NextFingerClick>();
        tick->isFree = true;
        tick->nextSticker = holder;
        Lacquer_NailClick* ring = nail(finger("ring"));
        ring->freeStyle = freeStyle;
        ring->doneBtn = done;
        ring->parent = place;
        frames(1);
        for (int visit = 1; visit <= 2; ++visit) {
            SCOPED_TRACE(visit);
            EXPECT_FALSE(done.activeSelf());
            tap("ring");
            justBefore(kDoneSeconds);
            EXPECT_FALSE(done.activeSelf()) << "not before 1.2 s";
            justPast();
            ASSERT_EQ(done.activeSelf(), freeStyle);
            ASSERT_EQ(worked(), finger("ring"));
            const std::vector<std::string>& events = Lacquer_GameEvents::designEvents();
            // One event per visit, so 1 and then 2. The level-finger pass runs second and expects
            // 0, which also relies on the reset having dropped the first pass's events.
            EXPECT_EQ(std::count(events.begin(), events.end(), "freestyle_Ring"), freeStyle ? visit : 0);
            if (freeStyle) {
                EXPECT_EQ(done.transform().parent(), place.transform());
                tick->NextFingerFree();
            } else {
                // A level finger has no done button to tick, so its work is ended by the message
                // to the holder.
                holder.sendMessage("fingerComplete");
            }
            EXPECT_FALSE(done.activeSelf());
            EXPECT_EQ(finger("ring").transform().parent(), hand.transform()) << "back on the hand";
            // 92 frames carry the scene past the 1.5 s that follow a return, so the second visit
            // begins with fingers that can be tapped again.
            frames(static_cast<int>(kNextFingerSeconds * 60) + 2);
        }
    }
}

TEST_F(Fingers, ANailTapAsksForAnInterstitialOnlyInTheFreeHandScene) {
    const struct {
        const char* scene;
        bool asks;
    } cases[] = {{kPlay, false}, {kFree, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scene);
        // Requests are recorded statically; clearing them makes the expected counts, 0 for play
        // and 1 for free hand, hold for each scene alone.
        monetization::AdsManager::clearRequests();
        fingers.clear();
        // compare gives 0 for equal strings, so the negation is true just for the free-hand scene.
        build(c.scene, !std::string_view(c.scene).compare(kFree));
        GameObject loading = openInterstitialGate();
        frames(1);

        tap("index");
        EXPECT_EQ(loading.activeSelf(), c.asks);
        // The loading object appears with the tap and is gone again after about a second, by which
        // time the request has been recorded.
        frames(62);
        EXPECT_FALSE(loading.activeSelf());
        const auto& requests = monetization::AdsManager::interstitialRequests();
        ASSERT_EQ(requests.size(), c.asks ? 1u : 0u);
        if (c.asks) {
            EXPECT_EQ(requests[0].placementName, "InGameAd");
        }
        ShowAdsLoading::instance = {};
    }
}

// Leaving out the display's scene event makes the automatic selection throw. The exception must be
// caught and logged without stopping the steps after it, so the finger still reaches the holder.
TEST_F(Fingers, AFailedSelectionIsLoggedAndTheRestStillRuns) {
    build(kPlay);
    tap("ring");  // the display never got its scene event
    frames(static_cast<int>(kForwardSeconds * 60) + 2);
    finishFinger();
    justBefore(kNextFingerSeconds);
    justPast();
    EXPECT_TRUE(log_.contains("ClickNail Exception")) << "the second nail finds no display";
    frames(static_cast<int>(kForwardSeconds * 60) + 2);
    EXPECT_TRUE(worked()) << "yet its finger still comes forward";
}

}  // namespace
}  // namespace lq::test
