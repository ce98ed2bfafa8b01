// Step buttons, the free-hand done button and the level handle, through the frame loop.
#include "game/manicure/HandFixture.h"
#include "platform/animation.h"
#include "platform/physics2d.h"
#include "platform/resources.h"

namespace lq::test {
namespace {

// Wires a fresh step button to a next step, an indicator, a brush and the marker bar; message
// counters and active flags then show what the button did. The counter pointers follow the latest
// button and holder, so read them before making another.
struct Steps : HandFixture {
    void SetUp() override {
        build("Lacquer_05 MatchingPlay");
        indicator.addComponent<Animator>()->setController("Test/Indicator");
        brush = GameObject::create("Surface");
        brushMessages = brush.addComponent<MessageCounter>();
        next = GameObject::create("NextStep");
        next.setActive(false);
    }
    // A step button over world (0, 0) with its sound, drawing and handler component.
    Lacquer_NextFingerClick* button(bool endsFinger, bool stepAnimation) {
        GameObject b = box("nextStep", {0, 0, 0});
        b.addComponent<SpriteRenderer>();
        b.addComponent<AudioSource>();
        buttonMessages = b.addComponent<MessageCounter>();
        auto* step = b.addComponent<Lacquer_NextFingerClick>();
        step->nextFinger = endsFinger;
        step->nextStep = stepAnimation;
        // A step that ends the finger points at a new holder and counts its messages. Other steps
        // point at the shared next object and leave holderMessages as it was, null at first.
        step->nextSticker = endsFinger ? holderStandIn() : next;
        step->TopBar = bar;
        step->matchingHide = display;
        step->circleAnimate = indicator;
        step->burshFalse = brush;
        return step;
    }
    // A new holder each time means its counter starts from zero, which is why a table row can
    // expect exactly one finger completion however many rows ran before.
    GameObject holderStandIn() {
        GameObject h = GameObject::create("HolderStandIn");
        holderMessages = h.addComponent<MessageCounter>();
        return h;
    }
    void tapAt(Vec2 world) {
        input().fingerDown(1, screenOf(world));
        engine.step();
        input().fingerUp(1, screenOf(world));
        engine.step();
    }
    std::shared_ptr<Sprite> icon() const {
        return indicator.transform().child(2).child(0).gameObject().getComponent<Image>()->sprite;
    }

    GameObject brush, next;
    MessageCounter *brushMessages = nullptr, *buttonMessages = nullptr, *holderMessages = nullptr;
};

TEST_F(Steps, ATappedStepCompletesOnceAndItsButtonLeavesASecondLater) {
    Lacquer_NextFingerClick* step = button(false, true);
    frames(1);
    tapAt({0, 0});
    // The button object is due to leave later than this, so the second tap can still reach it and
    // must change nothing.
    tapAt({0, 0});
    EXPECT_TRUE(step->clickFalse);
    EXPECT_EQ(buttonMessages->sounds, 1) << "the step sound plays once";
    EXPECT_EQ(brushMessages->brushFalse, 1);
    EXPECT_TRUE(next.activeSelf()) << "the next step shows";
    EXPECT_FALSE(step->gameObject().getComponent<SpriteRenderer>()->enabled());
    // With the four frames of the two taps this makes 62 frames since the first press, by when the
    // button object must be inactive.
    frames(58);
    EXPECT_FALSE(step->gameObject().activeSelf());
}

TEST_F(Steps, EachKindOfStepEndsWithItsIndicator) {
    // Rows one and three start in a state they must leave, so a button that does nothing fails.
    // Row two starts in its final state; there the icon tells whether the step ran.
    const struct {
        bool endsFinger, stepAnimation;
        const char* before;
        const char* state;
        const char* iconPath;
    } cases[] = {{false, true, "New State", "CircleAniamtion1", nullptr},
                 {false, false, "CircleAniamtion1", "CircleAniamtion1", "Lacquer/GamePlay/nail slim brush/2"},
                 {true, false, "CircleAniamtion1", "New State", "Lacquer/GamePlay/nail slim brush/1"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state + std::string(c.endsFinger ? " ending the finger" : ""));
        // Clears the icon first, so one found afterwards was set by this row's button, and a null
        // one means that it set none.
        indicator.transform().child(2).child(0).gameObject().getComponent<Image>()->sprite = nullptr;
        // Gives the display a picture, so that an ending step has something to clear and the other
        // steps something to leave alone.
        nail(display)->MatchingNail(fingers[1]);
        auto* animator = indicator.getComponent<Animator>();
        animator->play(c.before);
        button(c.endsFinger, c.stepAnimation)->AutoCall();
        EXPECT_EQ(std::string(animator->currentState()), c.state);
        EXPECT_EQ(icon(), c.iconPath ? Resources::load<Sprite>(c.iconPath) : nullptr);
        EXPECT_EQ(buttonMessages->sounds, 0) << "AutoCall plays through the component, not a message";
        const bool displayCleared =
            !display.transform().child(0).gameObject().getComponent<SpriteRenderer>()->sprite;
        EXPECT_EQ(displayCleared, c.endsFinger);
        EXPECT_EQ(holderMessages ? holderMessages->fingerCompletes : 0, c.endsFinger ? 1 : 0);
        EXPECT_EQ(next.activeSelf(), !c.endsFinger);
        next.setActive(false);
    }
}

TEST_F(Steps, AFingerEndLightsOneMarkerAndTheFifthCompletesTheLevel) {
    const struct {
        int litBefore, litAfter, completions;
    } cases[] = {{0, 1, 0}, {3, 4, 0}, {4, 5, 1}, {5, 5, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.litBefore);
        for (int i = 0; i < 5; ++i) bar.transform().child(i).gameObject().setActive(i < c.litBefore);
        barMessages->matchingComplete = 0;
        button(true, false)->AutoCall();
        EXPECT_EQ(litMarkers(), c.litAfter);
        EXPECT_EQ(barMessages->matchingComplete, c.completions);
        EXPECT_EQ(holderMessages->fingerCompletes, 1) << "the finger ends either way";
    }
}

TEST_F(Steps, AFreeHandButtonIgnoresTapsAndEveryFifthDoneOpensTheSharePanel) {
    GameObject share = GameObject::create("Share");
    auto* shareAnimator = share.addComponent<Animator>();
    GameObject shown = GameObject::create("AfterFive");
    GameObject panel = GameObject::create("StickerPanel");
    Lacquer_NextFingerClick::stickerUiObj = {panel, GameObject{}};
    Lacquer_NextFingerClick* done = button(true, false);
    done->isFree = true;
    done->share = share;
    done->TopBar = shown;
    frames(1);
    tapAt({0, 0});
    done->AutoCall();
    EXPECT_FALSE(done->clickFalse);
    EXPECT_EQ(holderMessages->fingerCompletes, 0) << "taps and AutoCall do nothing on a free-hand button";

    const auto& sent = monetization::MonetizationServices::Analytics::sent();
    for (int n = 1; n <= 10; ++n) {
        SCOPED_TRACE(n);
        // Puts back what the previous round changed. Otherwise round 6 would still find the share
        // animator enabled and the shown object active from round 5, and the done button would
        // still be inactive from its own last call.
        shareAnimator->setEnabled(false);
        shown.setActive(false);
        done->gameObject().setActive(true);
        panel.setActive(true);
        done->NextFingerFree();
        const bool fifth = n % 5 == 0;
        EXPECT_EQ(shareAnimator->enabled(), fifth);
        EXPECT_EQ(shown.activeSelf(), fifth);
        // Integer division gives the events so far: 0 up to round 4, 1 from round 5 to 9, 2 at
        // round 10.
        EXPECT_EQ(sent.size(), static_cast<size_t>(n / 5));
        EXPECT_EQ(holderMessages->fingerCompletes, n);
        EXPECT_FALSE(done->gameObject().activeSelf());
        frames(4);
        EXPECT_FALSE(panel.activeSelf()) << "the sticker panels close 0.05 s later";
    }
    EXPECT_EQ(sent[0].type, monetization::MonetizationServices::AnalyticsType::GameDataProduction);
    EXPECT_EQ(sent[0].parameters, (std::vector<std::string>{"Modes", "Free_Mode", "Gameplay", "Complete"}));
    // The counter is static and outlives the button. Ten calls are two full rounds of five, so it
    // ends back at zero.
    EXPECT_EQ(Lacquer_NextFingerClick::freeShare, 0);
}

// Gives the handle component a camera object, a copy holder and a copy button. The highlight is
// the camera's child 1 and starts hidden, so the copy test can tell that it was switched on.
struct Handle : HandFixture {
    void SetUp() override {
        build("Lacquer_05 MatchingPlay");
        camera = GameObject::create("Camera");
        layerObject(camera, "dot");
        layerObject(camera, "highlight").setActive(false);
        copyHolder = GameObject::create("CopyHolder");
        copyButton = GameObject::create("Copy");
        handle = GameObject::create("Handle").addComponent<Lacquer_HendlePrefabfunction>();
        handle->CameraObject = {camera, copyHolder};
        handle->CopyBtn = {copyButton};
        frames(1);
    }
    GameObject camera, copyHolder, copyButton;
    Lacquer_HendlePrefabfunction* handle = nullptr;
};

TEST_F(Handle, CameraAndCopyObjectsComeAndGo) {
    // The delay matters just when activating; switching off acts at once with or without it. An
    // undelayed activation shows both objects within the call. A delayed one shows nothing at
    // first and later the holder alone, the camera staying hidden.
    const struct {
        bool canActive, candelay, cameraAtOnce, holderAtOnce, cameraLater, holderLater;
    } cases[] = {{false, false, false, false, false, false},
                 {false, true, false, false, false, false},
                 {true, false, true, true, true, true},
                 {true, true, false, false, false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.canActive) + std::to_string(c.candelay));
        camera.setActive(!c.canActive);
        copyHolder.setActive(!c.canActive);
        handle->CameraAndCopyBtnActive(c.canActive, c.candelay);
        EXPECT_EQ(camera.activeSelf(), c.cameraAtOnce);
        EXPECT_EQ(copyHolder.activeSelf(), c.holderAtOnce);
        frames(62);
        EXPECT_EQ(camera.activeSelf(), c.cameraLater);
        EXPECT_EQ(copyHolder.activeSelf(), c.holderLater);
    }
}

TEST_F(Handle, TheCopyButtonFinishesEveryEnabledCopyFinger) {
    // Prepares a finger as the reverse of a finished copy: button on, first child's drawing off,
    // second child hidden. The click has to flip each of these.
    const auto copyFinger = [this](GameObject f) {
        Lacquer_NailClick* n = nail(f);
        n->IsCopay = true;
        // Emptied first so that position i in the list is child i of the finger, which the check
        // on position 3 relies on.
        n->childHold.clear();
        for (int i = 0; i < 4; ++i) n->childHold.push_back(f.transform().child(i).gameObject());
        f.getComponent<Button>()->setEnabled(true);
        f.transform().child(0).gameObject().getComponent<SpriteRenderer>()->setEnabled(false);
        f.transform().child(1).gameObject().setActive(false);
        // Subscriptions are taken when the component is enabled.
        n->setEnabled(false);
        n->setEnabled(true);
    };
    copyFinger(fingers[0]);
    copyFinger(fingers[1]);
    nail(fingers[1])->setEnabled(false);  // a disabled copy finger does not listen

    handle->OnCopyBtnClicked();
    EXPECT_TRUE(handle->CanCopyDone);
    EXPECT_FALSE(copyButton.activeSelf());
    EXPECT_TRUE(camera.activeSelf());
    EXPECT_TRUE(camera.transform().child(1).gameObject().activeSelf());

    const GameObject done = fingers[0];
    EXPECT_TRUE(done.transform().child(0).gameObject().getComponent<SpriteRenderer>()->enabled());
    EXPECT_TRUE(done.transform().child(1).gameObject().activeSelf());
    EXPECT_FALSE(done.transform().child(3).gameObject().activeSelf()) << "position 3 hides";
    EXPECT_FALSE(done.getComponent<Button>()->enabled());
    EXPECT_FALSE(fingers[1].transform().child(1).gameObject().activeSelf()) << "the disabled one stays";
    for (GameObject untouched : {fingers[1], fingers[2]})
        EXPECT_TRUE(untouched.getComponent<Button>()->enabled()) << untouched.name();
}

}  // namespace
}  // namespace lq::test
