// The colour paint surfaces driven through the frame loop with queued touches.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../state/GameFixture.h"
#include "engine/draw/Drawing.h"
#include "engine/particles/Particles.h"
#include "engine/tween/Tweens.h"
#include "game/adglue/Lacquer_GameEvents.h"
#include "game/adglue/ShowAdsLoading.h"
#include "game/manicure/Lacquer_NextFingerClick.h"
#include "game/painting/Lacquer_ColorAppear.h"
#include "game/painting/Lacquer_ColorAppearBackUp.h"
#include "game/painting/pixels.h"
#include "platform/log.h"
#include "platform/particles.h"
#include "platform/ui.h"

namespace lq::test {
namespace {

using painting::test::Rgba;

constexpr int kSide = 40;  // nail pixels; the nail is centred on world (0, 0), screen (360, 640)

// A finger at `world` puts the grabbed brush 0.7 units left of and above it.
Vec2 fingerFor(Vec2 brush) { return {brush.x + 0.7f, brush.y - 0.7f}; }

std::shared_ptr<Sprite> picture(int w, int h, Rgba colour) {
    auto t =
        std::make_shared<Texture2D>(painting::test::texture(w, h, [colour](int, int) { return colour; }));
    return Sprite::create(t, {0, 0, w, h});
}

std::shared_ptr<Texture2D> footprint(int side, std::uint8_t alpha = 255) {
    return std::make_shared<Texture2D>(painting::test::texture(side, side, [alpha](int, int) {
        return Rgba{255, 255, 255, alpha};
    }));
}

// Pixels are four bytes each with alpha last, and any alpha other than 0 counts as visible.
int visiblePixels(const Texture2D& t) {
    int n = 0;
    for (int i = 0; i < t.width() * t.height(); ++i) n += t.rgba8()[i * 4 + 3] != 0;
    return n;
}

// The defaults describe a complete nail. A test switches off just the part whose absence it
// studies.
struct NailSetup {
    bool freePainting = false;
    bool withPicture = true;
    bool withFootprint = true;
    bool withBrush = true;
    bool brushCollider = true;
    bool labels = true;
};

NailSetup freePainting() {
    NailSetup s;
    s.freePainting = true;
    return s;
}

// Fixture for the paint surfaces: the constructor installs the engine parts they use, SetUp opens
// the scene, nail() builds a surface, and stroke() drives it with touches.
struct Surfaces : GameFixture {
    Surfaces() {
        engine::installDrawing(engine);
        engine::installTweens(engine);
        engine::installParticles(engine);
    }
    void SetUp() override {
        open("Lacquer_05 MatchingPlay");
        Lacquer_AppController::IsDialog = false;
        // The fields reset here are static and outlive a test, so a surface, colour or undo
        // history left by an earlier one would otherwise carry over.
        Lacquer_ColorAppear::ca = {};
        Lacquer_ColorAppear::C = {1, 0, 0, 1};
        Lacquer_ColorAppear::pixSave = {};
        Lacquer_ColorAppearBackUp::ca = {};
        Lacquer_ColorAppearBackUp::pixSave = {};
        Lacquer_GameEvents::Instance = {};
        Lacquer_GameEvents::designEvents().clear();
        ShowAdsLoading::instance = {};
    }
    // A test that stops between setting and clearing the flag would leave it on for whatever runs
    // next.
    void TearDown() override { Lacquer_AppController::IsDialog = false; }

    // A nail with the surface T and a brush at rest; the surface starts in the next frame.
    template <class T = Lacquer_ColorAppear>
    T* nail(const NailSetup& s = {}) {
        // Stays an empty handle when the setup has no brush, and is assigned to the surface as
        // such.
        GameObject brushObject;
        if (s.withBrush) {
            brushObject = GameObject::create("Brush");
            brushObject.addComponent<SpriteRenderer>();
            if (s.brushCollider) brushObject.addComponent<BoxCollider2D>()->setSize({0.1f, 0.1f});
        }
        GameObject o = GameObject::create("Nail");
        // Kept inactive while it is put together, so that the surface does not start before its
        // picture, brush, footprint and labels are set. Activation and one frame then start it.
        o.setActive(false);
        auto* drawer = o.addComponent<SpriteRenderer>();
        if (s.withPicture) drawer->sprite = picture(kSide, kSide, {200, 40, 90, 255});
        // The collider matches the picture at 100 pixels per unit: 40 pixels are 0.4 units.
        o.addComponent<BoxCollider2D>()->setSize({kSide / 100.0f, kSide / 100.0f});
        auto* surface = o.addComponent<T>();
        surface->burshDrag = brushObject;
        surface->isFreeScene = s.freePainting;
        if (s.withFootprint) surface->dummyTexture = footprint(8);
        if (s.labels) {
            surface->counterUndo = GameObject::create("Count").addComponent<Text>();
            surface->counterUndo1 = GameObject::create("Count1").addComponent<Text>();
        }
        o.setActive(true);
        engine.step();
        return surface;
    }

    void frames(int n) {
        for (int i = 0; i < n; ++i) engine.step();
    }
    // One touch: down on the brush, then a move a frame that takes the brush through the
    // path, up at its end.
    void stroke(const std::vector<Vec2>& brushPath) {
        // The press goes wherever the brush rests now, since only a touch that grabs it paints.
        // The path is given in brush positions, and fingerFor turns each into a finger position:
        // brush (0, 0) needs the finger at (0.7, -0.7).
        const Vec3 brush = brushOf().transform().position();
        input().fingerDown(1, screenOf({brush.x, brush.y}));
        engine.step();
        frames(8);  // the grab movement
        for (const Vec2& p : brushPath) {
            input().fingerMove(1, screenOf(fingerFor(p)));
            engine.step();
        }
        input().fingerUp(1, screenOf(fingerFor(brushPath.back())));
        // Gives the surface frames in which to handle the release before the caller reads the
        // results.
        frames(2);
    }
    static GameObject brushOf() { return GameObject::find("Brush"); }
    static std::string labels(const painting::PaintSurface& s) {
        return s.counterUndo->text + "/" + s.counterUndo1->text;
    }

    // Lives as long as the fixture, so it also holds lines logged while a nail starts. Tests that
    // count lines depend on that.
    log::Capture log_;
};

TEST_F(Surfaces, ADragRevealsTheDesignCountingEachPixelOnce) {
    auto* s = nail();
    frames(40);  // the brush slides in, then shows
    ASSERT_TRUE(s->burshDrag.activeSelf());
    EXPECT_EQ(s->totalPixel, kSide * kSide);
    EXPECT_EQ(visiblePixels(*s->maskedSpriteTexture), 0);

    stroke({{-0.1f, 0}, {0, 0}, {0.1f, 0}});
    const int revealed = s->pixelCount;
    // One footprint is at most 64 pixels, so a larger count shows that the moves painted and not
    // just the first contact.
    EXPECT_GT(revealed, 8 * 8);
    EXPECT_EQ(revealed, visiblePixels(*s->maskedSpriteTexture));
    // Pixel (20, 20) lies at the middle of the nail, world (0, 0), which the path crosses.
    EXPECT_EQ(Rgba(painting::test::at(*s->maskedSpriteTexture, 20, 20)), (Rgba{200, 40, 90, 255}));

    stroke({{-0.1f, 0}, {0, 0}, {0.1f, 0}});
    EXPECT_EQ(s->pixelCount, revealed) << "repainting adds nothing";
    EXPECT_FALSE(s->pixelCountStop);
}

TEST_F(Surfaces, CompletionPastEightyPercentFiresOnceWithItsEffects) {
    GameObject end = GameObject::create("EndP1");
    auto* particles = end.addComponent<ParticleSystem>();
    // Stopped and cleared first, so that isPlaying() turning true can only come from the
    // completion.
    particles->stop();
    particles->clear();
    GameObject loading = openInterstitialGate();

    auto* s = nail();  // 1,600 visible pixels: done above 1,280
    // The count is set directly instead of painting. 80 percent of 1,600 is 1,280, and the limit
    // itself does not complete the step; 1,281 does.
    s->pixelCount = 1280;
    frames(2);
    EXPECT_FALSE(s->pixelCountStop);
    EXPECT_FALSE(particles->isPlaying());

    s->pixelCount = 1281;
    engine.step();
    EXPECT_TRUE(s->pixelCountStop);
    EXPECT_TRUE(particles->isPlaying());
    EXPECT_EQ(visiblePixels(*s->maskedSpriteTexture), kSide * kSide) << "the whole design shows";
    EXPECT_TRUE(log_.contains("Nail"));
    EXPECT_TRUE(loading.activeSelf());
    EXPECT_TRUE(monetization::AdsManager::interstitialRequests().empty()) << "asked one second later";

    // 61 frames go just past the one-second delay, after which the loading object is hidden and
    // exactly one request exists.
    frames(61);
    EXPECT_FALSE(loading.activeSelf());
    ASSERT_EQ(monetization::AdsManager::interstitialRequests().size(), 1u);
    EXPECT_EQ(monetization::AdsManager::interstitialRequests()[0].placementName, "InGameAd");
    EXPECT_FALSE(log_.contains("on Update Method")) << "a finished surface does not finish again";
}

TEST_F(Surfaces, ACompletedStepHandsOverToItsStepButton) {
    auto* button = GameObject::create("Next").addComponent<Lacquer_NextFingerClick>();
    auto* s = nail();
    // Linked after the surface has started, so the button is looked up at completion.
    s->nextFinger = button->gameObject();
    frames(40);
    s->pixelCount = 1281;
    engine.step();
    EXPECT_EQ(button->burshFalse, s->gameObject());
    EXPECT_FALSE(s->enabled()) << "the button disables the current surface";
    EXPECT_FALSE(s->burshDrag.activeSelf()) << "and hides its brush through BrushFalse";
    EXPECT_TRUE(s->pixelCountStop);
    EXPECT_EQ(visiblePixels(*s->maskedSpriteTexture), kSide * kSide);
    EXPECT_FALSE(log_.contains("on Update Method"));
}

// A finger-ending step button that does not turn the surface off (it turns off only the
// newest Lacquer_ColorAppear) must still see the completion once: one marker, no error loop.
TEST_F(Surfaces, ASurfaceTheButtonLeavesRunningCompletesItsStepOnce) {
    struct Case {
        const char* name;
        bool olderVariant;
    };
    for (const Case c : {Case{"older variant", true}, Case{"not the newest surface", false}}) {
        SCOPED_TRACE(c.name);
        // Created again for each case, because opening the scene at the end of the loop clears the
        // objects of the case before.
        GameObject::create("EndP1").addComponent<ParticleSystem>();
        GameObject bar = GameObject::create("TopBar");
        // All markers start dark. A completion handled more than once would light more than one of
        // them during the 30 frames below.
        for (int i = 0; i < 5; ++i) {
            GameObject marker = GameObject::create("marker");
            marker.transform().setParent(bar.transform(), false);
            marker.setActive(false);
        }
        auto* button = GameObject::create("FingerDone").addComponent<Lacquer_NextFingerClick>();
        button->nextFinger = true;
        button->TopBar = bar;
        painting::PaintSurface* s = nullptr;
        if (c.olderVariant) {
            s = nail<Lacquer_ColorAppearBackUp>();
        } else {
            s = nail();
            NailSetup other;
            // The second nail gets no brush, so there is a single object called Brush. It is built
            // last because the newest surface is the one the button turns off, which leaves s
            // running.
            other.withBrush = false;
            nail(other);  // now Lacquer_ColorAppear::ca
        }
        s->nextFinger = button->gameObject();
        frames(40);
        s->pixelCount = 1281;
        frames(30);
        int lit = 0;
        for (int i = 0; i < 5; ++i) lit += bar.transform().child(i).gameObject().activeSelf();
        EXPECT_EQ(lit, 1);
        EXPECT_FALSE(log_.contains("the design cannot be shown over the working copy"));
        // Reopening the scene ends this case's objects, so s and button must not be used after
        // this.
        open("Lacquer_05 MatchingPlay");
    }
}

// The grab movement runs on the brush; its end must not reach a surface that is gone (the
// address sanitizer build catches a write after free here).
TEST_F(Surfaces, ASurfaceDestroyedDuringTheGrabLeavesItsBrushMoving) {
    auto* s = nail();
    frames(40);
    const GameObject brush = brushOf();
    const Vec3 at = brush.transform().position();
    input().fingerDown(1, screenOf({at.x, at.y}));
    engine.step();
    // Makes sure the movement is still running; otherwise destroying the nail would prove nothing.
    ASSERT_TRUE(s->tweendragingBegin.isActive());
    GameObject::destroy(s->gameObject());
    frames(10);
    // The brush is an object of its own, so it outlives the nail, and its movement ends within the
    // ten frames.
    EXPECT_TRUE(brush);
    EXPECT_FALSE(Tween::isTweening(brush));
    input().fingerUp(1, screenOf({at.x, at.y}));
    engine.step();
}

TEST_F(Surfaces, PressesOverTheUiOrUnderADialogAreIgnored) {
    int picked = 0, dropped = 0;
    // The handlers hold references to the local counters and the events are static, so both must
    // be unsubscribed before the test returns.
    const auto p = Lacquer_ColorAppear::toolPicked.subscribe([&] { ++picked; });
    const auto d = Lacquer_ColorAppear::toolDropped.subscribe([&] { ++dropped; });
    auto* s = nail();
    frames(40);

    stroke({{0, 0}, {0.02f, 0}});
    EXPECT_EQ(picked, 1);
    EXPECT_EQ(dropped, 1);
    const int revealed = s->pixelCount;
    EXPECT_GT(revealed, 0);

    // With the dialog flag set, the whole stroke is ignored: no pick-up and no new pixels,
    // although its path crosses unpainted corners.
    Lacquer_AppController::IsDialog = true;
    stroke({{0.1f, 0.1f}, {-0.1f, -0.1f}});
    EXPECT_EQ(picked, 1);
    EXPECT_EQ(s->pixelCount, revealed);
    Lacquer_AppController::IsDialog = false;

    GameObject canvas = GameObject::create("Canvas");
    engine::layoutCanvas(*canvas.addComponent<Canvas>());
    GameObject panel = GameObject::create("Panel");
    panel.transform().setParent(canvas.transform(), false);
    // Covers the whole 720 x 1280 screen, so any press lands on the panel.
    panel.transform().setSizeDelta({720, 1280});
    panel.addComponent<Image>();
    frames(1);
    input().fingerDown(1, screenOf(fingerFor({0.1f, 0.1f})));
    frames(3);
    EXPECT_FALSE(s->detected) << "a press over a UI element grabs nothing";
    EXPECT_EQ(picked, 1);
    input().fingerUp(1, screenOf(fingerFor({0.1f, 0.1f})));
    frames(2);
    EXPECT_EQ(s->pixelCount, revealed);

    Lacquer_ColorAppear::toolPicked.unsubscribe(p);
    Lacquer_ColorAppear::toolDropped.unsubscribe(d);
}

TEST_F(Surfaces, FreePaintingUndoesFiveStrokesDeepWithItsLabels) {
    auto* s = nail(freePainting());
    frames(10);
    // Holds the picture before the first stroke at index 0 and after stroke n at index n, which
    // the undo checks below index into.
    std::vector<std::vector<std::uint8_t>> states{painting::test::bytes(*s->maskedSpriteTexture)};
    for (int i = 0; i < 6; ++i) {
        // A new colour and a shifted line for each stroke make the saved states differ, so
        // restoring the wrong one is noticed.
        Lacquer_ColorAppear::C = {0.1f * i, 0.5f, 1, 1};
        stroke({{-0.15f + 0.06f * i, -0.1f}, {-0.15f + 0.06f * i, 0.1f}});
        states.push_back(painting::test::bytes(*s->maskedSpriteTexture));
        // The labels stop at 5: the sixth stroke pushes out the oldest state instead of raising
        // the number.
        EXPECT_EQ(labels(*s), std::to_string(std::min(i + 1, 5)) + "/" + std::to_string(std::min(i + 1, 5)));
    }
    EXPECT_EQ(s->pixelCount, 0) << "free painting counts nothing";
    EXPECT_NE(states[6], states[5]);

    for (int undo = 1; undo <= 5; ++undo) {
        s->Undo();
        // The first undo returns to states[5] and the fifth to states[1]. The blank states[0] can
        // no longer be reached.
        EXPECT_EQ(painting::test::bytes(*s->maskedSpriteTexture), states[6 - undo]) << undo;
        EXPECT_EQ(labels(*s), std::to_string(5 - undo) + "/" + std::to_string(5 - undo));
    }
    EXPECT_NE(painting::test::bytes(*s->maskedSpriteTexture), states[0]) << "the oldest state was dropped";
    // A sixth undo has nothing to restore: it logs its line and leaves the picture and the labels
    // as they were.
    s->Undo();
    EXPECT_TRUE(log_.contains("Undo Exception : no earlier stroke to restore"));
    EXPECT_EQ(painting::test::bytes(*s->maskedSpriteTexture), states[1]);
    EXPECT_EQ(labels(*s), "0/0");
}

// The free hand's nails share one undo history: back on a nail after painting another, undo
// takes nothing of the other nail's into it.
TEST_F(Surfaces, TheSharedUndoHistoryFollowsTheNailBeingPainted) {
    auto* first = nail(freePainting());
    frames(10);
    stroke({{-0.1f, 0}, {0.1f, 0}});
    const std::vector<std::uint8_t> firstPainted = painting::test::bytes(*first->maskedSpriteTexture);
    first->gameObject().setActive(false);
    // Both brushes are called Brush, the name stroke() looks up, so the first is put away before
    // the second nail is painted.
    first->burshDrag.setActive(false);

    auto* second = nail(freePainting());
    frames(10);
    Lacquer_ColorAppear::C = {0.2f, 0.9f, 0.4f, 1};
    stroke({{-0.1f, 0.1f}, {0.1f, 0.1f}});
    second->gameObject().setActive(false);
    second->burshDrag.setActive(false);

    first->gameObject().setActive(true);
    frames(2);
    // The last strokes in the shared history belong to the second nail. Restoring one here would
    // put its picture on the first nail, so undo must refuse and show 0.
    first->Undo();
    EXPECT_EQ(painting::test::bytes(*first->maskedSpriteTexture), firstPainted);
    EXPECT_TRUE(log_.contains("Undo Exception : no earlier stroke to restore"));
    EXPECT_EQ(labels(*first), "0/0");
}

TEST_F(Surfaces, NullWorkClearsButKeepsTheUndoStepsAndTapsOnTheUndoButtonAreNoStrokes) {
    auto* s = nail(freePainting());
    frames(10);
    stroke({{-0.1f, 0}});
    const auto afterFirst = painting::test::bytes(*s->maskedSpriteTexture);
    stroke({{0.1f, 0}});
    s->NullWork();
    // Clearing is not a stroke: the labels stay at 2, and the next undo goes to the state after
    // the first stroke, not to the picture as it was before clearing.
    EXPECT_EQ(visiblePixels(*s->maskedSpriteTexture), 0);
    EXPECT_EQ(labels(*s), "2/2");
    s->Undo();
    EXPECT_EQ(painting::test::bytes(*s->maskedSpriteTexture), afterFirst);
    EXPECT_EQ(labels(*s), "1/1");

    // A touch that never held the brush (the press landed on a button) records nothing.
    GameObject canvas = GameObject::create("Canvas");
    engine::layoutCanvas(*canvas.addComponent<Canvas>());
    GameObject button = GameObject::create("UndoButton");
    button.transform().setParent(canvas.transform(), false);
    // A UI element at the screen centre, where the touch below goes down and up.
    button.transform().setSizeDelta({100, 100});
    button.addComponent<Image>();
    frames(1);
    input().fingerDown(1, {360, 640});
    frames(1);
    input().fingerUp(1, {360, 640});
    frames(2);
    EXPECT_EQ(labels(*s), "1/1");
    // One undo step is left but two states are stored, the blank start and the first stroke: the
    // label shows one less than the history holds.
    EXPECT_EQ(Lacquer_ColorAppear::pixSave.count(), 2);
}

TEST_F(Surfaces, MissingPartsLogTheirLinesAndNeverCrash) {
    const struct {
        const char* name;
        void (*change)(NailSetup&);
        bool backUp;
        const char* line;  // "": nothing is logged, the stroke just paints nothing
    } cases[] = {
        {"no picture", [](NailSetup& s) { s.withPicture = false; }, false,
         "Exception in this scripts ColorAppearthe nail has no picture"},
        {"no footprint", [](NailSetup& s) { s.withFootprint = false; }, false, ""},
        {"no footprint, older variant", [](NailSetup& s) { s.withFootprint = false; }, true,
         "dummyTexture is not set"},
        {"no brush collider", [](NailSetup& s) { s.brushCollider = false; }, false, ""},
        {"no brush", [](NailSetup& s) { s.withBrush = false; }, false, "burshDrag is not set"},
        {"no labels",
         [](NailSetup& s) {
             s.freePainting = true;
             s.labels = false;
         },
         false, "Exception in this scripts ColorAppear on Update MethodcounterUndo is not set"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        log_.clear();
        NailSetup setup;
        c.change(setup);
        // The cast gives both branches one type, as pointers to two different surface classes do
        // not convert to each other.
        painting::PaintSurface* s =
            c.backUp ? static_cast<painting::PaintSurface*>(nail<Lacquer_ColorAppearBackUp>(setup))
                     : nail(setup);
        frames(40);
        stroke({{0, 0}, {0.05f, 0}});
        // An empty string asks for a silent log. The first line is read only when that check
        // fails, so front() is not called on an empty list.
        if (*c.line)
            EXPECT_TRUE(log_.contains(c.line));
        else
            EXPECT_TRUE(log_.lines().empty()) << log_.lines().front().text;
        EXPECT_EQ(s->pixelCount, 0);
        // Undo and clearing must also cope with the missing part, whether or not the surface
        // managed to start.
        s->Undo();
        s->NullWork();
        GameObject::destroy(s->gameObject());
        // The brush is not part of the nail and has to go too, or the next case's stroke could
        // find it by name.
        GameObject::destroy(s->burshDrag);
        frames(1);
    }
}

TEST_F(Surfaces, TheOlderVariantLogsAMissingEndEffectAndStillFinishesOnce) {
    auto* s = nail<Lacquer_ColorAppearBackUp>();
    frames(40);
    s->pixelCount = 1281;
    frames(3);
    EXPECT_TRUE(log_.contains("no object named EndP1"));
    // Three frames pass after the limit is crossed, so a single line shows that the failed effect
    // is neither retried nor logged again.
    EXPECT_EQ(log_.lines().size(), 1u);
    EXPECT_EQ(visiblePixels(*s->maskedSpriteTexture), kSide * kSide);
    EXPECT_TRUE(monetization::AdsManager::interstitialRequests().empty());
}

TEST_F(Surfaces, DesignEventsNameTheBrushAtStartAndDisable) {
    // The event names take the level number from the front of this text: "07 pattern" gives L07.
    Lacquer_AppController::levelName = "07 pattern";
    GameObject::create("Events").addComponent<Lacquer_GameEvents>();
    frames(1);
    auto* s = nail();
    s->setEnabled(false);
    auto* f = nail(freePainting());
    f->setEnabled(false);
    // The matching surface reports its start and its end; the free painting one adds only an entry
    // when it is disabled.
    EXPECT_EQ(Lacquer_GameEvents::designEvents(),
              (std::vector<std::string>{"match_L07__Brushst", "match_L07__Brushend",
                                        "freestyle__ClrBrushpaintend"}));
    // SetUp does not reset this static name, so the test clears it itself.
    Lacquer_AppController::levelName.clear();
}

}  // namespace
}  // namespace lq::test
