/*
 * Turns presses on palette and tool buttons into changes to the brush, the nail and the sibling
 * buttons. Handlers that work on the scene pass their body to run; the lookup helpers throw
 * through fail, and run turns the exception into one warning. Bodies therefore resolve their
 * pictures and main objects first and change things afterwards. Items that can be locked pass
 * askForUnlock before a second handler, named with a trailing 1, does the work. Buttons share
 * state only through statics: freeBrush, sortId, the tone event and the current colour surface.
 */
#include "game/painting/Lacquer_UiButtonClicks.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

#include "game/adglue/Lacquer_GameEvents.h"
#include "game/adglue/AdPlacements.h"
#include "game/adglue/ShowAdsLoading.h"
#include "game/levels/Lacquer_RewardedVideoAdCaller.h"
#include "game/manicure/Lacquer_Deco.h"
#include "game/manicure/Lacquer_NextFingerClick.h"
#include "game/painting/Lacquer_ColorAppear.h"
#include "game/state/Lacquer_AppController.h"
#include "game/state/Lacquer_GameManager.h"
#include "game/state/SavedKeys.h"
#include "platform/button.h"
#include "platform/log.h"
#include "platform/particles.h"
#include "platform/prefs.h"
#include "platform/resources.h"
#include "platform/ui.h"

namespace {

constexpr float kAdDelaySeconds = 1;
// FreeNailSelect visits children 0 to 4 of the hand, and the same indices under commonObject when
// that is set.
constexpr int kNails = 5;
// Limits the radio of ChoseHandColor to children 0 to 2; later children of the same parent keep
// whatever state they had.
constexpr int kToneButtons = 3;
constexpr float kStickerScale = 100;
// No real count is negative, so makeChildrenPressable can take this value to mean the parent's
// full childCount().
constexpr int kEveryChild = -1;

// Call this only from code running under run, which catches the exception. The noreturn mark lets
// shownBy and maskedPicture end on it without a return value.
[[noreturn]] void fail(const std::string& message) { throw std::runtime_error(message); }

// Every picture is looked up before anything changes, so a missing one leaves the screen as it was.
std::shared_ptr<lq::Sprite> picture(const std::string& subPath) {
    const std::string full = "Lacquer/" + subPath;
    // An absent path and a file that exists but does not load give different messages. For subPath
    // "GamePlay/nails/3n" the path tested is "Lacquer/GamePlay/nails/3n".
    if (!lq::Resources::exists(full)) fail("no picture \"" + full + "\"");
    std::shared_ptr<lq::Sprite> sprite = lq::Resources::load<lq::Sprite>(full);
    if (!sprite) fail("picture \"" + full + "\" cannot be read");
    return sprite;
}

// The message carries the role, the index and the parent's name, so a warning is enough to find
// the wrong place in the scene hierarchy.
lq::Transform child(lq::Transform t, int index, const std::string& what) {
    const lq::Transform c = t.child(index);
    if (!c)
        fail("no " + what + " (child " + std::to_string(index) + " of \"" +
             std::string(t.gameObject().name()) + "\")");
    return c;
}

// `field` serves only the message; pass the scene field's own name so that the warning says which
// one to fill in.
lq::Transform need(lq::GameObject o, const char* field) {
    if (!o) fail(std::string(field) + " is not set");
    return o.transform();
}

template <class T>
T& component(lq::GameObject o, const char* kind) {
    T* found = o.getComponent<T>();
    if (!found) fail("\"" + std::string(o.name()) + "\" has no " + kind);
    return *found;
}

// The object's UI Image, else its sprite drawer, shows `sprite`.
void show(lq::GameObject o, const std::shared_ptr<lq::Sprite>& sprite) {
    // The Image wins: on an object that has both components the SpriteRenderer keeps its old
    // picture.
    if (auto* image = o.getComponent<lq::Image>())
        image->sprite = sprite;
    else if (auto* drawer = o.getComponent<lq::SpriteRenderer>())
        drawer->sprite = sprite;
    else
        fail("\"" + std::string(o.name()) + "\" has no Image or SpriteRenderer");
}

// Tests the components in the same order as show, so it reads back what show has just set.
// ColorSelection1 depends on that to copy the brush picture to the preview.
std::shared_ptr<lq::Sprite> shownBy(lq::GameObject o) {
    if (auto* image = o.getComponent<lq::Image>()) return image->sprite;
    if (auto* drawer = o.getComponent<lq::SpriteRenderer>()) return drawer->sprite;
    fail("\"" + std::string(o.name()) + "\" has no Image or SpriteRenderer");
}

// Objects without a Button are passed over silently, which lets a row hold other children as well.
void setPressable(lq::GameObject o, bool pressable) {
    if (auto* button = o.getComponent<lq::Button>()) button->interactable = pressable;
}

void makeChildrenPressable(lq::Transform parent, int count = kEveryChild) {
    // Clamped to the real number of children: a count of 3 on a parent with 2 visits indices 0 and
    // 1. Grandchildren are not visited.
    const int n = count == kEveryChild ? parent.childCount() : std::min(count, parent.childCount());
    for (int i = 0; i < n; ++i) setPressable(parent.child(i).gameObject(), true);
}

void freeStyleEvent(const std::string& name) {
    // Without an events instance the event is dropped and the handler carries on.
    if (Lacquer_GameEvents* events = Lacquer_GameEvents::Instance.get()) events->SubmitEventsFreeStyle(name);
}

}  // namespace

void Lacquer_UiButtonClicks::describe(lq::TypeBuilder<Lacquer_UiButtonClicks>& t) {
    using B = Lacquer_UiButtonClicks;
    // adRequest schedules ShowInterstitial_Coroutine by its text name, so renaming that handler
    // means changing both strings together.
    t.field("isLock", &B::isLock)
        .field("PathAllow", &B::PathAllow)
        .field("Parent", &B::Parent)
        .field("path", &B::path)
        .field("path1", &B::path1)
        .field("commonObject", &B::commonObject)
        .field("AppearScript", &B::AppearScript)
        .field("ExternalSound", &B::ExternalSound)
        .field("CoinPanel", &B::CoinPanel)
        .field("c", &B::c)
        .handler("ColorSelection", &B::ColorSelection)
        .handler("ColorSelection1", &B::ColorSelection1)
        .handler("ChoseHandColor", &B::ChoseHandColor)
        .handler("FreeNailSelect", &B::FreeNailSelect)
        .handler("TextureSelect", &B::TextureSelect)
        .handler("TextureSelect1", &B::TextureSelect1)
        .handler("TextureNull", &B::TextureNull)
        .handler("DiamondSticker", &B::DiamondSticker)
        .handler("DiamondSticker1", &B::DiamondSticker1)
        .handler("StickerEnableScript", &B::StickerEnableScript)
        .handler("DecoDisAble", &B::DecoDisAble)
        .handler("FreeMainBar", &B::FreeMainBar)
        .handler("EnableScript", &B::EnableScript)
        .handler("Undo", &B::Undo)
        .handler("NullWork", &B::NullWork)
        .handler("ShowInterstitial_Coroutine", &B::ShowInterstitial_Coroutine);
}

template <class Body>
void Lacquer_UiButtonClicks::run(std::string_view failPrefix, Body body) {
    // Nothing is rolled back: changes made before the throw stay, which is why lookups belong at
    // the top of a body. The prefix is joined as it stands, so "Undo: " and "commonObject is not
    // set" give "Undo: commonObject is not set".
    try {
        body();
    } catch (const std::exception& e) {
        lq::log::warning(std::string(failPrefix) + e.what());
    }
}

void Lacquer_UiButtonClicks::onEnable() {
    // Parent is a flag, not a reference: it marks a component placed on the container, whose own
    // children are the buttons.
    if (Parent) makeChildrenPressable(transform());
}

void Lacquer_UiButtonClicks::start() {
    if (!PathAllow) return;
    // Clearing isLock here also makes later locked() calls return false without reading the
    // preferences, and lets ColorSelection play its effect.
    if (!locked()) {
        transform().child(0).gameObject().setActive(false);
        isLock = false;
    }
    // No separator is inserted, so path must bring its own: "tones/" and the name "4" give
    // "Lacquer/tones/4".
    const std::string resource = "Lacquer/" + path + std::string(gameObject().name());
    if (!lq::Resources::exists(resource)) return;  // buttons without their own art keep the scene's
    auto* image = gameObject().getComponent<lq::Image>();
    std::shared_ptr<lq::Sprite> sprite = lq::Resources::load<lq::Sprite>(resource);
    if (image && sprite) image->sprite = sprite;
}

bool Lacquer_UiButtonClicks::locked() const {
    // The saved key is read on each call while isLock is set, so an item unlocked after start
    // counts as open at the next press.
    return isLock && lq::PlayerPrefs::getInt(SavedKeys::itemKey(path, gameObject().name())) != 1;
}

// A true result tells the caller to stop, because the press was used up by the request. The sale
// panel is tried first, so an item with CoinPanel set never reaches the video.
bool Lacquer_UiButtonClicks::askForUnlock(const char* placement) {
    if (!locked()) return false;
    if (CoinPanel) {
        CoinPanel.setActive(true);
        return true;
    }
    // The item and the placement are recorded before the video is requested, so they are already
    // in place whenever the reward arrives.
    Lacquer_AppController::myPath = path;
    Lacquer_AppController::myName = gameObject().name();
    if (Lacquer_GameManager* manager = Lacquer_GameManager::Instance.get())
        manager->rewardPlacement = placement;
    if (auto* video = gameObject().getComponent<Lacquer_RewardedVideoAdCaller>())
        video->WatchRewardedVideo();
    else
        lq::log::warning("\"" + std::string(gameObject().name()) +
                         "\" is locked but has no rewarded-video button");
    // Also true when no video component was found: a locked item must not fall through and be
    // applied.
    return true;
}

void Lacquer_UiButtonClicks::radio(lq::Transform buttons, int count) const {
    // All buttons first, then this one: in the reverse order this button would be made pressable
    // again and the selection would not show.
    makeChildrenPressable(buttons, count);
    setPressable(gameObject(), false);
}

void Lacquer_UiButtonClicks::adRequest() {
    // The delayed half is scheduled only when beginInGameAd agrees; the log line is written either
    // way.
    if (ShowAdsLoading::beginInGameAd()) invoke("ShowInterstitial_Coroutine", kAdDelaySeconds);
    lq::log::info(gameObject().name());
}

void Lacquer_UiButtonClicks::ShowInterstitial_Coroutine() {
    ShowAdsLoading::finishInGameAd(AdPlacements::kInGameAd);
}

painting::PaintSurface& Lacquer_UiButtonClicks::surfaceOn(lq::Transform t, const char* what) const {
    auto* surface = t.gameObject().getComponent<painting::PaintSurface>();
    if (!surface)
        fail(std::string(what) + " \"" + std::string(t.gameObject().name()) + "\" has no paint surface");
    return *surface;
}

lq::Transform Lacquer_UiButtonClicks::nail() const {
    // Valid only for buttons whose commonObject is the hand. Brush buttons set commonObject to the
    // brush, where child 0 is the mirror picture.
    return child(need(commonObject, "commonObject"), 0, "nail");
}

// ---- Brushes ------------------------------------------------------------------------------

void Lacquer_UiButtonClicks::ColorSelection() {
    if (askForUnlock("ColorSelection_reward")) return;
    // The count guards child 1, since a brush may carry only its mirror at child 0.
    if (!isLock && commonObject.transform().childCount() > 1)
        if (auto* effect = commonObject.transform().child(1).gameObject().getComponent<lq::ParticleSystem>())
            effect->play();
    // Failures are caught inside this call, so the sound below plays even when the brush could not
    // be chosen.
    ColorSelection1();
    Lacquer_AppController::soundCheck(gameObject());
}

void Lacquer_UiButtonClicks::ColorSelection1() {
    run("Error ColorSelection1 ", [this] {
        // Any path1 other than exactly "simple" takes the glitter branch. Name "7" then needs two
        // pictures, brush/glitter/7 and GlitterPatch/7, while a plain colour needs only
        // brush/simple/7.
        const bool plain = path1 == "simple";
        const std::string name(gameObject().name());
        const std::shared_ptr<lq::Sprite> brush =
            picture("GamePlay/nail paints/brush/" + std::string(plain ? "simple/" : "glitter/") + name);
        const std::shared_ptr<lq::Sprite> patch =
            plain ? nullptr : picture("GamePlay/nail paints/GlitterPatch/" + name);
        const lq::Transform brushObject = need(commonObject, "commonObject");
        painting::PaintSurface& surface =
            surfaceOn(child(child(need(AppearScript, "AppearScript"), 0, "finger"), 0, "nail"), "nail");

        radio(transform().parent(), kEveryChild);
        // Read before the brush is activated on the next line, so the event marks the change from
        // hidden to shown. Choosing another colour while the brush is visible sends nothing.
        if (!surface.burshDrag.activeSelf()) freeStyleEvent(plain ? "ClrBrushpaintst" : "ClrBrushglittertst");
        surface.burshDrag.setActive(true);
        // Enabling the surface makes it the current one when it was off.
        if (auto* drawer = surface.gameObject().getComponent<lq::SpriteRenderer>()) drawer->setEnabled(true);
        surface.setEnabled(true);
        // Fetched after setEnabled, because enabling can change which surface is current; a
        // pointer taken earlier could belong to the previous nail.
        Lacquer_ColorAppear* current = Lacquer_ColorAppear::ca.get();
        if (!current) fail("no current colour surface");
        if (plain) {
            current->isGlitter = false;
            Lacquer_ColorAppear::C = c;
        } else {
            current->isGlitter = true;
            // patch is null for a plain colour, so it may be used only in this branch. The texture
            // is stored first because changeTexture receives no argument.
            current->glitter = patch->texture();
            current->changeTexture();
        }
        show(brushObject.gameObject(), brush);
        show(child(brushObject, 0, "brush mirror").gameObject(), brush);
        // The flag is static, so one press on any brush button uses up the preview for all of them
        // until it is cleared elsewhere.
        if (!freeBrush) {
            freeBrush = true;
            show(need(ExternalSound, "ExternalSound").gameObject(), shownBy(brushObject.gameObject()));
            ExternalSound.setActive(true);
        }
    });
    // Placed outside run so that the request is made even when the body above threw.
    adRequest();
}

// ---- Hand tones and nail shapes -----------------------------------------------------------

void Lacquer_UiButtonClicks::ChoseHandColor(lq::GameObject g) {
    run("ChoseHandColor: ", [&] {
        const std::string name(gameObject().name());
        // One name selects both pictures: "4" gives hand4 for the hand and 4 for the swatch.
        const std::shared_ptr<lq::Sprite> hand = picture("level/hand colors/hand" + name);
        const std::shared_ptr<lq::Sprite> swatch = picture("level/hand colors/" + name);
        const lq::Transform fingers = need(g, "the hand");
        for (int i = 0; i < fingers.childCount(); ++i) {
            const lq::Transform finger = fingers.child(i);
            // The last child is found by count: with 4 children index 3 is activated. Each finger
            // needs at least one child.
            finger.child(finger.childCount() - 1).gameObject().setActive(true);
        }
        radio(transform().parent(), kToneButtons);
        IsColorToneSelected.raise();
        Lacquer_AppController::soundCheck(gameObject());
        component<lq::Image>(g, "Image").sprite = hand;
        component<lq::Image>(need(commonObject, "commonObject").gameObject(), "Image").sprite = swatch;
        if (Lacquer_GameEvents* events = Lacquer_GameEvents::Instance.get())
            events->SubmitEventsWitoutFinger("choosehandcolor_" + name);
    });
}

namespace {

// A free-hand finger keeps its paint surfaces first; its picture with the mask comes after them.
lq::Transform maskedPicture(lq::Transform nail) {
    // The picture is recognised by structure, not by index, because the number of layers before it
    // varies. The first match wins, and childCount() is tested before child(0) is touched.
    for (int i = 0; i < nail.childCount(); ++i) {
        const lq::Transform c = nail.child(i);
        if (c.childCount() > 0 && c.child(0).gameObject().getComponent<lq::SpriteMask>()) return c;
    }
    fail("\"" + std::string(nail.gameObject().name()) + "\" has no picture with a mask");
}

void shapeNailButton(lq::Transform button, const std::shared_ptr<lq::Sprite>& shape, const std::shared_ptr<lq::Sprite>& shade) {
    const lq::Transform picture = child(button, 0, "nail picture");
    component<lq::Image>(button.gameObject(), "Image").sprite = shape;
    show(picture.gameObject(), shape);
    // Counted from the end: with 5 children the shade is at index 3.
    show(child(button, button.childCount() - 2, "shade").gameObject(), shade);
    component<lq::SpriteMask>(child(picture, 0, "mask").gameObject(), "SpriteMask").sprite = shape;
}

// Unlike the button version, the picture here takes the shade, while the shape goes to the Image
// and the mask. The effect is still found at the fixed index 1.
void shapeNailOnHand(lq::Transform nail, const std::shared_ptr<lq::Sprite>& shape, const std::shared_ptr<lq::Sprite>& shade) {
    const lq::Transform picture = maskedPicture(nail);
    component<lq::Image>(nail.gameObject(), "Image").sprite = shape;
    show(picture.gameObject(), shade);
    component<lq::SpriteMask>(picture.child(0).gameObject(), "SpriteMask").sprite = shape;
    component<lq::ParticleSystem>(child(nail, 1, "effect").gameObject(), "ParticleSystem").play();
}

}  // namespace

void Lacquer_UiButtonClicks::FreeNailSelect(const std::string& n) {
    run("FreeNailSelect: ", [&] {
        const std::shared_ptr<lq::Sprite> shape = picture("GamePlay/nails/" + n + "n");
        const std::shared_ptr<lq::Sprite> shade = picture("GamePlay/nails/" + n + "shade");
        const lq::Transform hand = need(AppearScript, "AppearScript");
        adRequest();

        const lq::Transform siblings = transform().parent();
        for (int i = 0; i < siblings.childCount(); ++i) {
            lq::GameObject other = siblings.child(i).gameObject();
            // Alpha 0 hides the picture but leaves the object active. The loop covers this button
            // too, so its own look has to be restored after the loop.
            if (auto* image = other.getComponent<lq::Image>()) image->color = {1, 1, 1, 0};
            other.transform().child(0).gameObject().setActive(true);
        }
        component<lq::Image>(gameObject(), "Image").color = {1, 1, 1, 1};
        transform().child(0).gameObject().setActive(false);

        for (int k = 0; k < kNails; ++k) {
            // The nail buttons are optional, but the hand is not: need has already thrown if
            // AppearScript is unset.
            if (commonObject) shapeNailButton(child(commonObject.transform(), k, "nail button"), shape, shade);
            shapeNailOnHand(child(hand, k, "nail"), shape, shade);
        }
    });
}

// ---- Patterns and stickers ----------------------------------------------------------------

void Lacquer_UiButtonClicks::TextureSelect() {
    if (askForUnlock("TextureSelect_reward")) return;
    Lacquer_AppController::soundCheck(gameObject());
    TextureSelect1();
}

void Lacquer_UiButtonClicks::TextureSelect1() {
    run("TextureSelect1: ", [this] {
        // Here path1 is a path prefix with its own separator, not a mode as in ColorSelection1:
        // "p/" and the name "2" load "Lacquer/p/2".
        const std::shared_ptr<lq::Sprite> pattern = picture(path1 + std::string(gameObject().name()));
        lq::GameObject layer = child(nail(), 1, "pattern layer").gameObject();
        auto& drawer = component<lq::SpriteRenderer>(layer, "SpriteRenderer");
        radio(transform().parent(), kEveryChild);
        // Both switches are set because an inactive object or a disabled drawer would each keep
        // the pattern from showing.
        layer.setActive(true);
        drawer.setEnabled(true);
        drawer.sprite = pattern;
        adRequest();
    });
}

void Lacquer_UiButtonClicks::TextureNull() {
    run("TextureNull: ", [this] {
        // Reaches the grandparent's direct children only, that is, this button's parent and the
        // parent's siblings.
        makeChildrenPressable(transform().parent().parent());
        component<lq::SpriteRenderer>(child(nail(), 1, "pattern layer").gameObject(), "SpriteRenderer")
            .sprite = nullptr;
    });
}

void Lacquer_UiButtonClicks::DiamondSticker() {
    if (askForUnlock("Diamondsticker_reward")) return;
    Lacquer_AppController::soundCheck(gameObject());
    DiamondSticker1();
}

void Lacquer_UiButtonClicks::DiamondSticker1() {
    run("DiamondSticker1: ", [this] {
        // The holder, the template and the picture are resolved before the surfaces are switched
        // off, so a missing one leaves painting as it was.
        const lq::Transform holder = child(nail(), 2, "sticker holder");
        const lq::GameObject templ = need(AppearScript, "AppearScript").gameObject();
        const std::shared_ptr<lq::Sprite> look = component<lq::Image>(gameObject(), "Image").sprite;
        // Both calls catch their own failures: a missing surface or decoration holder logs a
        // warning and the sticker is still placed.
        StickerEnableScript();
        DecoDisAble();

        const lq::GameObject sticker = lq::GameObject::instantiate(templ, holder);
        if (auto* deco = sticker.getComponent<Lacquer_Deco>()) deco->CommonSound = ExternalSound;
        if (auto* image = sticker.getComponent<lq::Image>()) image->sprite = look;
        if (auto* drawer = sticker.getComponent<lq::SpriteRenderer>()) {
            drawer->sprite = look;
            // The first sticker of a run gets 14, the next 15, so a later sticker draws above the
            // earlier ones.
            drawer->sortingOrder = sortId;
        }
        ++sortId;
        // Set after parenting, since local values are relative to the sticker holder.
        sticker.transform().setLocalPosition({0, 0, 0});
        sticker.transform().setLocalScale({kStickerScale, kStickerScale, kStickerScale});

        const lq::GameObject panel = sticker.transform().child(0).gameObject();
        auto& panels = Lacquer_NextFingerClick::stickerUiObj;
        // The list is shared by all sticker buttons; an empty panel or one already listed is not
        // added.
        if (panel && std::find(panels.begin(), panels.end(), panel) == panels.end()) panels.push_back(panel);
        adRequest();
    });
}

void Lacquer_UiButtonClicks::StickerEnableScript() {
    run("Error StickerEnableScript ", [this] {
        const lq::Transform onNail = nail();
        // Child 0 is fully switched off before child 1 is looked up, so a failure at child 1 still
        // leaves the first surface disabled.
        for (int i = 0; i < 2; ++i) {
            painting::PaintSurface& surface = surfaceOn(child(onNail, i, "surface"), "surface");
            surface.setEnabled(false);
            surface.burshDrag.setActive(false);
        }
    });
}

void Lacquer_UiButtonClicks::DecoDisAble() {
    run("DecoDisAble: ", [this] {
        const lq::Transform decorations = child(nail(), 3, "decoration holder");
        for (int i = 0; i < decorations.childCount(); ++i)
            decorations.child(i).gameObject().sendMessage("DeselectDeco");
    });
}

// ---- Tool bars, surfaces, undo and clear --------------------------------------------------

void Lacquer_UiButtonClicks::FreeMainBar(lq::GameObject) {
    run("FreeMainBar: ", [this] {
        const lq::Transform bar = need(commonObject, "commonObject");
        adRequest();
        const lq::Transform bars = bar.parent();
        // With 6 bars, indices 0 to 3 are hidden; with 2 or fewer, none. The chosen bar may be
        // among those hidden, so it is activated only after the loop.
        for (int i = 0; i < bars.childCount() - 2; ++i) bars.child(i).gameObject().setActive(false);
        commonObject.setActive(true);
        radio(transform().parent(), kEveryChild);
    });
}

void Lacquer_UiButtonClicks::EnableScript(int chosen) {
    run("Error EnableScript(int child) ", [&] {
        const lq::Transform finger = child(need(AppearScript, "AppearScript"), 0, "finger");
        // Resolved before anything is disabled, so a bad index leaves both surfaces as they were.
        painting::PaintSurface& keep = surfaceOn(child(finger, chosen, "surface"), "surface");
        // The chosen surface is switched off as well, so that setEnabled(true) below is a real
        // change from off to on, which is what makes a surface current.
        for (int i = 0; i < 2; ++i) surfaceOn(child(finger, i, "surface"), "surface").setEnabled(false);
        keep.burshDrag.setActive(false);
        keep.setEnabled(true);
    });
}

void Lacquer_UiButtonClicks::Undo() {
    // The surface is looked up afresh at each press, so no reference to it is held between
    // presses.
    run("Undo: ", [this] { surfaceOn(child(nail(), 0, "colour surface"), "colour surface").Undo(); });
}

void Lacquer_UiButtonClicks::NullWork() {
    run("NullWork: ", [this] { surfaceOn(child(nail(), 0, "colour surface"), "colour surface").NullWork(); });
}
