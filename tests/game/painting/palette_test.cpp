// The palette and tool buttons on a small free-hand screen built in the test: a hand whose
// nail holds two colour surfaces, a sticker holder and a decoration holder, and rows of
// buttons under one parent each. Pictures come from the fixture content
// (tests/game/fixtures/content/resources/Lacquer/).
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../state/GameFixture.h"
#include "engine/device/DeviceSettings.h"
#include "engine/draw/Drawing.h"
#include "engine/particles/Particles.h"
#include "engine/tween/Tweens.h"
#include "game/adglue/Lacquer_GameEvents.h"
#include "game/levels/Lacquer_InilizationRewardedVideo.h"
#include "game/levels/Lacquer_RewardedVideoAdCaller.h"
#include "game/levels/StaticRef.h"
#include "game/manicure/Lacquer_Deco.h"
#include "game/manicure/Lacquer_NextFingerClick.h"
#include "game/painting/Lacquer_ColorAppear.h"
#include "game/painting/Lacquer_UiButtonClicks.h"
#include "game/painting/pixels.h"
#include "game/state/SavedKeys.h"
#include "platform/button.h"
#include "platform/log.h"
#include "platform/particles.h"
#include "platform/prefs.h"
#include "platform/resources.h"
#include "platform/ui.h"

namespace lq::test {
namespace {

using painting::test::Rgba;

// Relative to the "Lacquer/" folder that art() puts in front, so the same string serves as a
// button's path and as the start of an expected picture's name.
constexpr const char* kBrushPath = "GamePlay/nail paints/brush/simple/";
constexpr Color kGreen{0, 1, 0, 1};

// The tests compare these sprites by pointer, not by pixels, so they count on a second load of one
// name handing back the same object. Pass the part after "Lacquer/", for example
// "GamePlay/patterns/Stripes".
std::shared_ptr<Sprite> art(const std::string& subPath) {
    return Resources::load<Sprite>("Lacquer/" + subPath);
}

// Builds a new texture and sprite on each call. Two calls with the same colour still compare
// unequal, which lets a test tell a picture that was kept from one that was replaced.
std::shared_ptr<Sprite> solidSprite(int side, Rgba colour) {
    auto t = std::make_shared<Texture2D>(
        painting::test::texture(side, side, [colour](int, int) { return colour; }));
    return Sprite::create(t, {0, 0, side, side});
}

// Children are appended in the order of the calls, and both the tests and the code under test find
// them by index. Reordering calls to this helper changes which object child(0) means.
GameObject childOf(GameObject parent, const char* name) {
    GameObject o = GameObject::create(name);
    o.transform().setParent(parent.transform(), false);
    return o;
}

// An array has element-wise equality that EXPECT_EQ can use and print. Exact comparison of floats
// is fine here because the expected components are all 0 or 1.
std::array<float, 4> rgba(Color c) { return {c.r, c.g, c.b, c.a}; }
const std::array<float, 4> kRed{1, 0, 0, 1}, kGreenRgba{0, 1, 0, 1};

bool pressable(GameObject o) { return o.getComponent<Button>()->interactable; }

// Much of what the buttons change is static (the chosen colour, the current surface, the sorting
// order, the event list), so it outlives a scene. The fixture therefore resets it for each test
// and drives buttons by calling their handlers directly or through a Button click.
struct Palette : GameFixture {
    Palette() {
        engine::installDrawing(engine);
        engine::installTweens(engine);
        engine::installParticles(engine);
    }
    // Order matters: the scene opens first, the statics are reset next, then the hand is built,
    // and a single frame at the end starts all the new components together. Buttons are added
    // later by the tests, so they need a frame of their own to start.
    void SetUp() override {
        open("Lacquer_05 MatchingPlay");
        Lacquer_ColorAppear::ca = {};
        // Red stands for "nothing chosen yet". The test buttons carry green, so a C that is still
        // red after a press means the press selected no colour.
        Lacquer_ColorAppear::C = {1, 0, 0, 1};
        Lacquer_ColorAppear::pixSave = {};
        Lacquer_UiButtonClicks::freeBrush = false;
        // The first sticker takes this value as its sorting order and the next one takes 15; the
        // sticker test relies on that start.
        Lacquer_UiButtonClicks::sortId = 14;
        Lacquer_NextFingerClick::stickerUiObj.clear();
        Lacquer_AppController::myPath.clear();
        Lacquer_AppController::myName.clear();
        Lacquer_GameEvents::designEvents().clear();
        GameObject::create("Events").addComponent<Lacquer_GameEvents>();
        buildHand();
        brushes = GameObject::create("Brushes");
        patterns = GameObject::create("Patterns");
        engine.step();  // the surfaces and the event component start
    }
    // Instance is static and would still refer to this test's event component. The device reset is
    // needed because one test switches the network off.
    void TearDown() override {
        Lacquer_GameEvents::Instance = {};
        engine::resetDevice();
    }

    // Hand / Finger / {Colour, Pattern (both colour surfaces), Stickers, Decos}; the brush
    // tool (child 0 mirrors it, child 1 sparkles) is the colour surface's brush.
    void buildHand() {
        hand = GameObject::create("Hand");
        hand.addComponent<Image>();
        finger = childOf(hand, "Finger");
        brushTool = GameObject::create("BrushTool");
        brushTool.addComponent<SpriteRenderer>();
        childOf(brushTool, "Mirror").addComponent<SpriteRenderer>();
        childOf(brushTool, "Sparkle").addComponent<ParticleSystem>()->playOnAwake = false;
        // The order in which the finger's children are made fixes their indices: Colour 0, Pattern
        // 1, Stickers 2, Decos 3. EnableScript takes such an index, and the hand tone test adds
        // its shadow last, at index 4.
        colour = surface("Colour", brushTool);
        patternBrush = GameObject::create("PatternBrush");
        pattern = surface("Pattern", patternBrush);
        stickers = childOf(finger, "Stickers");
        decos = childOf(finger, "Decos");
        preview = GameObject::create("Preview");
        preview.addComponent<SpriteRenderer>();
        // Hidden at first, so finding it active later proves that a brush choice showed it. Every
        // button gets it as its ExternalSound.
        preview.setActive(false);
    }
    // The fields are filled in right after the component is added and before the frame at the end
    // of SetUp, so they are in place when the surface starts. Both surfaces begin with a 16 x 16
    // picture, and the missing-picture test uses the pattern's one as its "unchanged" value.
    Lacquer_ColorAppear* surface(const char* name, GameObject brush) {
        GameObject o = childOf(finger, name);
        o.addComponent<SpriteRenderer>()->sprite = solidSprite(16, {200, 40, 90, 255});
        auto* s = o.addComponent<Lacquer_ColorAppear>();
        s->burshDrag = brush;
        s->isFreeScene = true;
        s->dummyTexture = solidSprite(4, {255, 255, 255, 255})->texture();
        return s;
    }

    // A button under `row` (made on first use) with an Image, a lock badge as child 0, a
    // rewarded-video button and the palette component; it starts in the next frame.
    Lacquer_UiButtonClicks* button(GameObject row, const char* name,
                                   const std::function<void(Lacquer_UiButtonClicks&)>& set = {}) {
        GameObject o = childOf(row, name);
        o.addComponent<Image>();
        o.addComponent<Button>();
        o.addComponent<Lacquer_RewardedVideoAdCaller>();
        childOf(o, "Lock");
        auto* b = o.addComponent<Lacquer_UiButtonClicks>();
        b->commonObject = brushTool;
        b->AppearScript = hand;
        b->ExternalSound = preview;
        // Runs after the defaults so that a test can override any of them, and before the next
        // frame, because the start step already reads the path and the lock: an item whose key is
        // saved has lost its lock by the end of that frame.
        if (set) set(*b);
        return b;
    }
    // path1 selects the kind, "simple" or "glitter". The path stays on the simple folder for both,
    // yet the glitter button Gold is expected to show a picture from brush/glitter/, so for
    // glitter the folder does not come from path.
    Lacquer_UiButtonClicks* brushButton(const char* name, const char* path1, Color c = kGreen) {
        return button(brushes, name, [&](Lacquer_UiButtonClicks& b) {
            b.path = kBrushPath;
            b.path1 = path1;
            b.c = c;
        });
    }
    // Pattern buttons work on the hand and not on the brush tool, so the default commonObject is
    // replaced. The picture is path1 plus the button's name, for example
    // "GamePlay/patterns/Stripes".
    Lacquer_UiButtonClicks* patternButton(const char* name) {
        return button(patterns, name, [](Lacquer_UiButtonClicks& b) {
            b.commonObject = GameObject::find("Hand");
            b.path1 = "GamePlay/patterns/";
        });
    }
    // Presses `b` as a tap does: its Button runs `handler` on it.
    static void bind(Lacquer_UiButtonClicks* b, const char* handler) {
        // The handler is stored by name, so the string must match the method exactly. Binding is
        // needed where the code presses the button by itself, as happens after a granted reward; a
        // direct method call would not cover that second press.
        b->gameObject().getComponent<Button>()->onClick.push_back({b->gameObject(), handler, {}});
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine.step();
    }

    GameObject hand, finger, brushTool, patternBrush, stickers, decos, preview;
    GameObject brushes, patterns;
    Lacquer_ColorAppear *colour = nullptr, *pattern = nullptr;
    // As a member it is in place before the constructor body and SetUp run, so their log lines are
    // captured too. Tests that look for the line of one particular press call clear() first.
    log::Capture log_;
};

TEST_F(Palette, BrushesSetTheColourOrTheGlitterOfTheSurfaceTheyReach) {
    auto* red = brushButton("Red", "simple");
    auto* gold = brushButton("Gold", "glitter");
    // Surface and tool start switched off, so the press itself has to turn them on. The hidden
    // tool also matters for the event: it is sent when the brush comes out, and the later Gold
    // press, with the tool already visible, adds none.
    colour->setEnabled(false);
    brushTool.setActive(false);
    frames(1);
    Lacquer_GameEvents::designEvents().clear();  // the surface's own end event

    red->ColorSelection();
    // SetUp left ca empty, so this shows that the press found the colour surface, the first of the
    // two under the finger, and not the pattern.
    EXPECT_EQ(Lacquer_ColorAppear::ca.get(), colour);
    EXPECT_TRUE(colour->enabled());
    EXPECT_TRUE(brushTool.activeSelf());
    EXPECT_EQ(rgba(Lacquer_ColorAppear::C), kGreenRgba);
    EXPECT_FALSE(colour->isGlitter);
    const std::shared_ptr<Sprite> redBrush = art(std::string(kBrushPath) + "Red");
    EXPECT_EQ(brushTool.getComponent<SpriteRenderer>()->sprite, redBrush);
    EXPECT_EQ(brushTool.transform().child(0).gameObject().getComponent<SpriteRenderer>()->sprite, redBrush);
    EXPECT_TRUE(preview.activeSelf());  // the first brush of the screen shows its preview
    EXPECT_EQ(preview.getComponent<SpriteRenderer>()->sprite, redBrush);
    EXPECT_EQ(Lacquer_GameEvents::designEvents(), std::vector<std::string>{"freestyle__ClrBrushpaintst"});

    gold->ColorSelection();  // glitter keeps C and makes the patch the source
    EXPECT_EQ(rgba(Lacquer_ColorAppear::C), kGreenRgba);
    EXPECT_TRUE(colour->isGlitter);
    // The patch is looked up by the button's name in a folder separate from the brush picture. The
    // same texture must end up in both fields of the surface: glitter and the source that strokes
    // copy from.
    const std::shared_ptr<Texture2D> patch = art("GamePlay/nail paints/GlitterPatch/Gold")->texture();
    EXPECT_EQ(colour->glitter, patch);
    EXPECT_EQ(colour->originalSpriteTexture, patch);
    EXPECT_EQ(brushTool.getComponent<SpriteRenderer>()->sprite,
              art("GamePlay/nail paints/brush/glitter/Gold"));
    EXPECT_EQ(preview.getComponent<SpriteRenderer>()->sprite, redBrush);  // shown once only
    EXPECT_EQ(Lacquer_GameEvents::designEvents().size(), 1u);             // the brush was out already

    red->ColorSelection();  // plain again: no glitter, the patch stays the source
    EXPECT_FALSE(colour->isGlitter);
    EXPECT_EQ(colour->originalSpriteTexture, patch);
}

TEST_F(Palette, PatternButtonPutsItsPictureOnThePatternLayerAndNoPatternClearsIt) {
    auto* stripes = patternButton("Stripes");
    auto* none = button(GameObject::create("Other"), "None",
                        [](Lacquer_UiButtonClicks& b) { b.commonObject = GameObject::find("Hand"); });
    GameObject layer = pattern->gameObject();
    // The object and its renderer are two separate switches. Both are turned off here because a
    // pattern choice has to turn on both, or the layer would stay invisible.
    layer.setActive(false);
    layer.getComponent<SpriteRenderer>()->setEnabled(false);
    frames(1);

    stripes->TextureSelect();
    EXPECT_TRUE(layer.activeSelf());
    EXPECT_TRUE(layer.getComponent<SpriteRenderer>()->enabled());
    EXPECT_EQ(layer.getComponent<SpriteRenderer>()->sprite, art("GamePlay/patterns/Stripes"));
    EXPECT_FALSE(pressable(stripes->gameObject()));

    // The no-pattern button sits one level deeper: its grandparent holds the pattern rows.
    none->gameObject().transform().parent().setParent(patterns.transform(), false);
    // Clearing must also free the pattern buttons: Stripes became unpressable when it was chosen
    // and would otherwise stay locked with no pattern on the nail.
    none->TextureNull();
    EXPECT_EQ(layer.getComponent<SpriteRenderer>()->sprite, nullptr);
    EXPECT_TRUE(pressable(stripes->gameObject()));
}

TEST_F(Palette, ChoosingAnItemSelectsItAmongItsSiblings) {
    enum Target { Brush, Hand, Bar };
    const struct {
        const char* handler;
        std::function<void(Lacquer_UiButtonClicks&)> press;
        // The index has to point at a name with art, because a missing picture makes the handler
        // return without touching the buttons. Hence Red for brushes, Stripes for patterns and "1"
        // for the hand tone, whose picture is "hand1".
        int pressed;       // the button whose name has a picture for this handler
        Target target;     // what commonObject must be
        bool fourthFreed;  // skin tones free only the first three buttons
    } cases[] = {
        {"ColorSelection1", [](Lacquer_UiButtonClicks& b) { b.ColorSelection1(); }, 0, Brush, true},
        {"TextureSelect1", [](Lacquer_UiButtonClicks& b) { b.TextureSelect1(); }, 1, Hand, true},
        {"FreeMainBar", [](Lacquer_UiButtonClicks& b) { b.FreeMainBar({}); }, 0, Bar, true},
        {"ChoseHandColor", [](Lacquer_UiButtonClicks& b) { b.ChoseHandColor(GameObject::find("Hand")); }, 2,
         Hand, false},
    };
    const char* names[] = {"Red", "Stripes", "1", "Spare"};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.handler);
        GameObject row = GameObject::create("Row"), bars = GameObject::create("Bars");
        std::vector<Lacquer_UiButtonClicks*> four;
        for (const char* name : names)
            four.push_back(button(row, name, [&](Lacquer_UiButtonClicks& b) {
                b.path1 = c.target == Brush ? "simple" : "GamePlay/patterns/";
                // This lambda runs once per button, so in the Bar case the Bars object ends up
                // with four children in the same order as the buttons.
                b.commonObject = c.target == Brush ? brushTool
                                 : c.target == Bar ? childOf(bars, "Bar")
                                                   : hand;
            }));
        // All four start unpressable, so each one that is pressable afterwards was freed by the
        // press. For the hand tone, index 2 is pressed: 0 and 1 are freed, 2 stays off as the
        // chosen one, and 3 stays off because only the first three are handled.
        for (auto* b : four) b->gameObject().getComponent<Button>()->interactable = false;

        c.press(*four[c.pressed]);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(pressable(four[i]->gameObject()), i != c.pressed && (i != 3 || c.fourthFreed))
                << names[i];
        // The next case makes objects with the same names, and the extra frame lets the
        // destruction finish before that.
        GameObject::destroy(row);
        GameObject::destroy(bars);
        frames(1);
    }
}

TEST_F(Palette, AParentButtonMakesEveryChildPressableWhenEnabled) {
    GameObject row = GameObject::create("Row");
    // The row must be inactive while the component is added. On an active object the component
    // would be enabled at once, before Parent is set, and the children would stay unpressable. No
    // frame runs after setActive(true), so the work has to happen in the enabling itself.
    row.setActive(false);
    for (const char* name : {"A", "B"}) childOf(row, name).addComponent<Button>()->interactable = false;
    row.addComponent<Lacquer_UiButtonClicks>()->Parent = true;
    row.setActive(true);
    EXPECT_TRUE(pressable(row.transform().child(0).gameObject()));
    EXPECT_TRUE(pressable(row.transform().child(1).gameObject()));
}

// The three locked kinds ask for their own placement; the grant opens the item for good.
TEST_F(Palette, ALockedItemShowsItsLockAsksForAVideoAndOpensOnTheReward) {
    const struct {
        const char* handler;
        // Placement names are compared exactly, and the sticker's has a small "s" in
        // "Diamondsticker" although the handler is DiamondSticker.
        const char* placement;
    } cases[] = {
        {"ColorSelection", "ColorSelection_reward"},
        {"TextureSelect", "TextureSelect_reward"},
        {"DiamondSticker", "Diamondsticker_reward"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.handler);
        monetization::AdsManager::clearRequests();
        Lacquer_ColorAppear::C = {1, 0, 0, 1};
        auto* item = button(GameObject::create("Row"), "Red", [&](Lacquer_UiButtonClicks& b) {
            b.isLock = true;
            b.PathAllow = true;
            // The saved key is made from path and name, and all three items are called Red. A path
            // per handler keeps the reward granted in one case from opening the item of the next.
            b.path = std::string("locked/") + c.handler + "/";
            b.path1 = "simple";
            b.c = kGreen;
            if (std::string(c.handler) != "ColorSelection") b.commonObject = hand;
            // For stickers AppearScript is the object to be copied onto the nail, so it gets a
            // throwaway template. The other two handlers are given the hand there.
            b.AppearScript =
                std::string(c.handler) == "DiamondSticker" ? GameObject::create("Template") : hand;
        });
        bind(item, c.handler);
        frames(1);
        const GameObject badge = item->gameObject().transform().child(0).gameObject();
        EXPECT_TRUE(badge.activeSelf());

        item->gameObject().getComponent<Button>()->click();
        const auto& asked = monetization::AdsManager::rewardedRequests();
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_EQ(asked[0].placementName, c.placement);
        // Path and name of the waiting item are kept in static fields, from which the reward later
        // knows what to open. Together they must spell the item that was pressed.
        EXPECT_EQ(Lacquer_AppController::myPath + Lacquer_AppController::myName, item->path + "Red");
        EXPECT_EQ(rgba(Lacquer_ColorAppear::C), kRed);  // nothing chosen yet
        EXPECT_EQ(stickers.transform().childCount(), 0);
        EXPECT_TRUE(badge.activeSelf());

        asked[0].onRewarded();  // the network grants the reward
        EXPECT_EQ(PlayerPrefs::getInt(SavedKeys::itemKey(item->path, "Red")), 1);
        // No frame has run since the reward, so the badge is hidden by the callback itself, while
        // the actual choice waits for the delayed second press.
        EXPECT_FALSE(badge.activeSelf());
        frames(15);  // the button is pressed again 0.2 s later and now passes the check
        // The count must still be one: the second press finds the item open and goes on to the
        // choice, instead of asking for another video.
        EXPECT_EQ(monetization::AdsManager::rewardedRequests().size(), 1u);
        if (std::string(c.handler) == "ColorSelection") {
            EXPECT_EQ(rgba(Lacquer_ColorAppear::C), kGreenRgba);
        }
        if (std::string(c.handler) == "DiamondSticker") {
            EXPECT_EQ(stickers.transform().childCount(), 1);
        }
    }
}

// An item sold for coins shows its sale panel, not a video, and changes nothing until bought.
TEST_F(Palette, ALockedItemForCoinsShowsItsSalePanel) {
    for (const char* handler : {"ColorSelection", "TextureSelect", "DiamondSticker"}) {
        SCOPED_TRACE(handler);
        monetization::AdsManager::clearRequests();
        Lacquer_ColorAppear::C = {1, 0, 0, 1};
        GameObject panel = GameObject::create("Sale");
        panel.setActive(false);
        auto* item = button(GameObject::create("Row"), "Red", [&](Lacquer_UiButtonClicks& b) {
            b.isLock = true;
            b.PathAllow = true;
            b.path = std::string("sold/") + handler + "/";
            b.path1 = "simple";
            b.c = kGreen;
            // The coin panel is the one setting that differs in kind from the video case above.
            // When it is set, the press opens the panel and no rewarded request is made.
            b.CoinPanel = panel;
            if (std::string(handler) != "ColorSelection") b.commonObject = hand;
            b.AppearScript = std::string(handler) == "DiamondSticker" ? GameObject::create("Template") : hand;
        });
        bind(item, handler);
        frames(1);
        item->gameObject().getComponent<Button>()->click();
        EXPECT_TRUE(panel.activeSelf());
        EXPECT_TRUE(monetization::AdsManager::rewardedRequests().empty());
        EXPECT_EQ(rgba(Lacquer_ColorAppear::C), kRed);
        EXPECT_EQ(stickers.transform().childCount(), 0);
    }
}

TEST_F(Palette, OfflineALockedItemAsksForNothing) {
    engine::deviceSettings().reachability = NetworkReachability::NotReachable;
    auto* item = button(brushes, "Red", [](Lacquer_UiButtonClicks& b) {
        b.isLock = true;
        b.path = kBrushPath;
        b.path1 = "simple";
    });
    frames(1);
    item->ColorSelection();
    EXPECT_TRUE(log_.contains("ShowNoInternet"));
    EXPECT_TRUE(monetization::AdsManager::rewardedRequests().empty());
    // An item left registered here could be opened by a reward that belongs to a later request, so
    // a refused press must register none.
    EXPECT_FALSE(Lacquer_InilizationRewardedVideo::callBackObject);
    EXPECT_EQ(rgba(Lacquer_ColorAppear::C), kRed);
}

TEST_F(Palette, AnItemWhoseKeyIsSetIsOpenAtOnce) {
    const struct {
        const char* when;
        bool beforeStart;
    } cases[] = {{"opened in an earlier run", true}, {"bought with coins on this screen", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.when);
        monetization::AdsManager::clearRequests();
        Lacquer_ColorAppear::C = {1, 0, 0, 1};
        // Separate paths keep the key saved by the first case from opening the second item as
        // well.
        const std::string path = std::string("opened/") + (c.beforeStart ? "a/" : "b/");
        if (c.beforeStart) PlayerPrefs::setInt(SavedKeys::itemKey(path, "Red"), 1);
        auto* item = button(GameObject::create("Row"), "Red", [&](Lacquer_UiButtonClicks& b) {
            b.isLock = true;
            b.PathAllow = true;
            b.path = path;
            b.path1 = "simple";
            b.c = kGreen;
        });
        frames(1);
        EXPECT_EQ(item->gameObject().transform().child(0).gameObject().activeSelf(), !c.beforeStart);
        EXPECT_EQ(item->isLock, !c.beforeStart);
        // The button has already started and still shows its lock, so only a fresh look at the
        // saved key during the press can open it. A handler that trusted isLock alone would ask
        // for a video for something already bought.
        if (!c.beforeStart) PlayerPrefs::setInt(SavedKeys::itemKey(path, "Red"), 1);

        item->ColorSelection();
        EXPECT_TRUE(monetization::AdsManager::rewardedRequests().empty());
        EXPECT_EQ(rgba(Lacquer_ColorAppear::C), kGreenRgba);
    }
}

TEST_F(Palette, StartShowsTheItemsOwnPictureWhenThereIsOne) {
    auto* withArt = brushButton("Red", "simple");
    auto* without = brushButton("Plum", "simple");
    // Set on both buttons before the frame in which they start, so the only difference left is the
    // art: the fixture content has a brush called Red but none called Plum.
    withArt->PathAllow = without->PathAllow = true;
    const std::shared_ptr<Sprite> scene = solidSprite(2, {1, 2, 3, 255});
    without->gameObject().getComponent<Image>()->sprite = scene;
    frames(1);
    EXPECT_EQ(withArt->gameObject().getComponent<Image>()->sprite, art(std::string(kBrushPath) + "Red"));
    EXPECT_EQ(without->gameObject().getComponent<Image>()->sprite, scene);
    EXPECT_FALSE(
        withArt->gameObject().transform().child(0).gameObject().activeSelf());  // not locked: no badge
}

TEST_F(Palette, ANailShapeGoesOnEveryNailButtonAndEveryNailOfTheHand) {
    // Five nail buttons and five hand nails, as the screen lays them out.
    GameObject nailButtons = GameObject::create("NailButtons"), handNails = GameObject::create("HandNails");
    for (int k = 0; k < 5; ++k) {
        GameObject b = childOf(nailButtons, "B");
        b.addComponent<Image>();
        GameObject pic = childOf(b, "Pic");
        pic.addComponent<SpriteRenderer>();
        childOf(pic, "Mask").addComponent<SpriteMask>();
        childOf(b, "Shade").addComponent<SpriteRenderer>();
        childOf(b, "Frame");
        GameObject n = childOf(handNails, "N");
        n.addComponent<Image>();
        GameObject nPic = childOf(n, "Pic");
        nPic.addComponent<SpriteRenderer>();
        childOf(nPic, "Mask").addComponent<SpriteMask>();
        // Kept silent at the start so that a playing system at the end can only come from choosing
        // the shape.
        childOf(n, "Sparkle").addComponent<ParticleSystem>()->playOnAwake = false;
    }
    GameObject shapes = GameObject::create("Shapes");
    auto* other = button(shapes, "1");
    auto* oval = button(shapes, "2", [&](Lacquer_UiButtonClicks& b) {
        b.commonObject = nailButtons;
        b.AppearScript = handNails;
    });
    // Hidden beforehand, because choosing the other shape must bring it back. An unchosen shape
    // button has a fully transparent image and shows its child 0; the chosen one is the reverse.
    other->gameObject().transform().child(0).gameObject().setActive(false);
    frames(1);

    // The argument, not the button, gives the file names: "2" leads to "2n" for the shape and
    // "2shade" for the shading. On a nail button the shading goes to child 1, while on the hand it
    // replaces the picture of child 0; the masks get the shape in both places.
    oval->FreeNailSelect("2");
    const std::shared_ptr<Sprite> shape = art("GamePlay/nails/2n"), shade = art("GamePlay/nails/2shade");
    EXPECT_EQ(rgba(other->gameObject().getComponent<Image>()->color), (std::array<float, 4>{1, 1, 1, 0}));
    EXPECT_TRUE(other->gameObject().transform().child(0).gameObject().activeSelf());
    EXPECT_EQ(rgba(oval->gameObject().getComponent<Image>()->color), (std::array<float, 4>{1, 1, 1, 1}));
    EXPECT_FALSE(oval->gameObject().transform().child(0).gameObject().activeSelf());
    for (int k = 0; k < 5; ++k) {
        SCOPED_TRACE(k);
        const Transform b = nailButtons.transform().child(k), n = handNails.transform().child(k);
        EXPECT_EQ(b.gameObject().getComponent<Image>()->sprite, shape);
        EXPECT_EQ(b.child(0).gameObject().getComponent<SpriteRenderer>()->sprite, shape);
        EXPECT_EQ(b.child(0).child(0).gameObject().getComponent<SpriteMask>()->sprite, shape);
        EXPECT_EQ(b.child(1).gameObject().getComponent<SpriteRenderer>()->sprite, shade);
        EXPECT_EQ(n.gameObject().getComponent<Image>()->sprite, shape);
        EXPECT_EQ(n.child(0).gameObject().getComponent<SpriteRenderer>()->sprite, shade);
        EXPECT_EQ(n.child(0).child(0).gameObject().getComponent<SpriteMask>()->sprite, shape);
        EXPECT_TRUE(n.child(1).gameObject().getComponent<ParticleSystem>()->isPlaying());
    }
}

TEST_F(Palette, AHandToneChangesTheHandAndTheSwatchAndTellsTheListeners) {
    GameObject swatch = GameObject::create("Swatch");
    swatch.addComponent<Image>();
    GameObject palm = childOf(finger, "Shadow");
    palm.setActive(false);
    auto* tone =
        button(GameObject::create("Tones"), "1", [&](Lacquer_UiButtonClicks& b) { b.commonObject = swatch; });
    int raised = 0;
    // The event is static and the listener holds a reference to a local variable. It has to be
    // unsubscribed before the test ends, or a later raise would write to a variable that no longer
    // exists.
    const auto token = Lacquer_UiButtonClicks::IsColorToneSelected.subscribe([&] { ++raised; });
    frames(1);

    tone->ChoseHandColor(hand);
    Lacquer_UiButtonClicks::IsColorToneSelected.unsubscribe(token);
    // One button name gives two pictures: "hand1" for the large hand and "1" for the swatch. The
    // name also ends the event text.
    EXPECT_EQ(hand.getComponent<Image>()->sprite, art("level/hand colors/hand1"));
    EXPECT_EQ(swatch.getComponent<Image>()->sprite, art("level/hand colors/1"));
    EXPECT_TRUE(palm.activeSelf());  // each finger's last child
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(Lacquer_GameEvents::designEvents(), std::vector<std::string>{"match_L_choosehandcolor_1"});
}

TEST_F(Palette, AMissingPictureIsLoggedAndChangesNothing) {
    GameObject swatch = GameObject::create("Swatch");
    swatch.addComponent<Image>();
    const struct {
        const char* handler;
        std::function<void(Lacquer_UiButtonClicks&)> press;
        const char* line;
    } cases[] = {
        {"ColorSelection1", [](Lacquer_UiButtonClicks& b) { b.ColorSelection1(); },
         "Error ColorSelection1 no picture \"Lacquer/GamePlay/nail paints/brush/simple/Plum\""},
        {"glitter ColorSelection1",
         [](Lacquer_UiButtonClicks& b) {
             // Changed only when the button is pressed, after its start, so the handler has to
             // read path1 at that moment.
             b.path1 = "glitter";
             b.ColorSelection1();
         },
         "no picture \"Lacquer/GamePlay/nail paints/brush/glitter/Plum\""},
        {"TextureSelect1", [](Lacquer_UiButtonClicks& b) { b.TextureSelect1(); },
         "TextureSelect1: no picture \"Lacquer/GamePlay/patterns/Plum\""},
        {"ChoseHandColor", [](Lacquer_UiButtonClicks& b) { b.ChoseHandColor(GameObject::find("Hand")); },
         "ChoseHandColor: no picture \"Lacquer/level/hand colors/handPlum\""},
        {"FreeNailSelect", [](Lacquer_UiButtonClicks& b) { b.FreeNailSelect("9"); },
         "FreeNailSelect: no picture \"Lacquer/GamePlay/nails/9n\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.handler);
        log_.clear();
        auto* plum = button(GameObject::create("Row"), "Plum", [&](Lacquer_UiButtonClicks& b) {
            b.path1 = std::string(c.handler) == "TextureSelect1" ? "GamePlay/patterns/" : "simple";
            b.commonObject = std::string(c.handler) == "TextureSelect1" ? hand : brushTool;
            if (std::string(c.handler) == "ChoseHandColor") b.commonObject = swatch;
            if (std::string(c.handler) == "FreeNailSelect")
                b.commonObject = b.AppearScript = GameObject::create("Nails");
        });
        GameObject sibling = childOf(plum->gameObject().transform().parent().gameObject(), "Sibling");
        // A successful choice frees the siblings. This one staying unpressable shows that the
        // handler gave up before it touched the row, and the pressed button stays pressable for
        // the same reason.
        sibling.addComponent<Button>()->interactable = false;
        frames(1);
        const std::shared_ptr<Sprite> patternBefore =
            pattern->gameObject().getComponent<SpriteRenderer>()->sprite;

        c.press(*plum);
        EXPECT_TRUE(log_.contains(c.line));
        EXPECT_EQ(rgba(Lacquer_ColorAppear::C), kRed);
        EXPECT_FALSE(colour->isGlitter);
        EXPECT_EQ(brushTool.getComponent<SpriteRenderer>()->sprite, nullptr);
        EXPECT_EQ(pattern->gameObject().getComponent<SpriteRenderer>()->sprite, patternBefore);
        EXPECT_EQ(hand.getComponent<Image>()->sprite, nullptr);
        EXPECT_EQ(swatch.getComponent<Image>()->sprite, nullptr);
        EXPECT_FALSE(preview.activeSelf());
        EXPECT_TRUE(pressable(plum->gameObject()));
        EXPECT_FALSE(pressable(sibling));
    }
}

TEST_F(Palette, TheWorkingSurfaceSwitchKeepsOnlyTheChosenSurfaceOnWithItsBrushHidden) {
    auto* tab = button(GameObject::create("Steps"), "Tab");
    frames(1);
    // Both surfaces are enabled at first. Taking 1 and then 0 makes the second pass switch the
    // colour surface back on after the first pass switched it off.
    for (int chosen : {1, 0}) {
        SCOPED_TRACE(chosen);
        // Both brushes are shown again before each switch. Only the chosen surface's brush gets
        // hidden; switching the other surface off leaves its brush as it was.
        brushTool.setActive(true);
        patternBrush.setActive(true);
        tab->EnableScript(chosen);
        Lacquer_ColorAppear* kept = chosen == 0 ? colour : pattern;
        Lacquer_ColorAppear* off = chosen == 0 ? pattern : colour;
        EXPECT_TRUE(kept->enabled());
        EXPECT_FALSE(kept->burshDrag.activeSelf());
        EXPECT_FALSE(off->enabled());
        EXPECT_TRUE(off->burshDrag.activeSelf());
    }
    log_.clear();
    // Index 2 is the sticker holder, which carries no paint surface, so the call must log the
    // child's name instead of using a missing component.
    tab->EnableScript(2);
    EXPECT_TRUE(log_.contains("Error EnableScript(int child) surface \"Stickers\" has no paint surface"));
}

TEST_F(Palette, StickersGoOnTheNailInDrawingOrderWithTheSurfacesAndDecorationsOff) {
    GameObject templ = GameObject::create("Sticker");
    templ.addComponent<Image>();
    templ.addComponent<SpriteRenderer>();
    templ.addComponent<Lacquer_Deco>();
    // Becomes child 0 of every copy; that child, not the sticker itself, is what gets recorded in
    // stickerUiObj.
    childOf(templ, "Panel");
    auto* gem = button(GameObject::create("Gems"), "Gem", [&](Lacquer_UiButtonClicks& b) {
        b.commonObject = hand;
        b.AppearScript = templ;
    });
    const std::shared_ptr<Sprite> look = solidSprite(2, {0, 200, 200, 255});
    gem->gameObject().getComponent<Image>()->sprite = look;
    frames(1);

    // Two presses show that the order counter moves on: the copies get 14 and 15, so the newer
    // sticker is drawn above the older one.
    gem->DiamondSticker();
    gem->DiamondSticker();
    ASSERT_EQ(stickers.transform().childCount(), 2);
    for (int i = 0; i < 2; ++i) {
        const GameObject s = stickers.transform().child(i).gameObject();
        EXPECT_EQ(s.getComponent<SpriteRenderer>()->sortingOrder, 14 + i);
        EXPECT_EQ(s.getComponent<SpriteRenderer>()->sprite, look);
        EXPECT_EQ(s.getComponent<Image>()->sprite, look);
        EXPECT_EQ(s.transform().localScale().x, 100);
        EXPECT_EQ(s.getComponent<Lacquer_Deco>()->CommonSound, preview);  // the button's ExternalSound
        EXPECT_EQ(Lacquer_NextFingerClick::stickerUiObj[i], s.transform().child(0).gameObject());
    }
    EXPECT_EQ(Lacquer_NextFingerClick::stickerUiObj.size(), 2u);
    EXPECT_FALSE(colour->enabled());
    EXPECT_FALSE(pattern->enabled());
    EXPECT_FALSE(brushTool.activeSelf());
    EXPECT_FALSE(patternBrush.activeSelf());
}

TEST_F(Palette, UndoAndClearReachTheNailsColourSurface) {
    auto* clear = button(GameObject::create("Tools"), "Clear",
                         [&](Lacquer_UiButtonClicks& b) { b.commonObject = hand; });
    frames(1);
    // The working copy exists because the surface started in the frame at the end of SetUp. It is
    // held by reference, so clearing has to change this texture in place for the check below to
    // see it.
    Texture2D& copy = *colour->maskedSpriteTexture;
    // Written straight into the copy, past the stroke code. It gives the clear an opaque pixel to
    // remove and leaves no stroke for Undo to restore.
    copy.setPixel(3, 3, {1, 1, 1, 1});
    clear->NullWork();
    EXPECT_EQ(copy.getPixel(3, 3).a, 0);
    log_.clear();
    clear->Undo();  // nothing recorded yet: the surface says so
    EXPECT_TRUE(log_.contains("Undo Exception : no earlier stroke to restore"));
}

}  // namespace
}  // namespace lq::test
