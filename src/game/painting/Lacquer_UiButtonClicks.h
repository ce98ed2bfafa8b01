#pragma once
// The palette and tool buttons of the painting screens: colour and glitter brushes, hand
// tones, nail shapes, patterns, diamond stickers, tool bars, the working surface, undo and
// clear. Each button carries its own copy; its handler is bound to the button's press.
//
// Contract
// - Main thread only. Handlers change objects reached through commonObject, AppearScript
//   and ExternalSound (what each must be is listed per handler below) and the current colour
//   surface (Lacquer_ColorAppear::ca).
// - Pictures are resource paths under "Lacquer/"; the button object's name is the item's
//   resource name. A handler looks up all of its pictures before it changes anything: a
//   missing picture logs one warning naming the path, and the handler changes nothing.
// - Locks: an item with isLock is open once SavedKeys::itemKey(path, name) holds 1 (written
//   by the rewarded video or the coin sale). Pressing a locked item (ColorSelection,
//   TextureSelect, DiamondSticker) only asks for a rewarded video through the
//   Lacquer_RewardedVideoAdCaller on the same object; its grant opens the item and presses
//   the button again. An item sold for coins names its sale panel (CoinPanel, a
//   Lacquer_CoinSalePurchase): pressing it while locked shows that panel and asks for no video.
// - Radio over a set of buttons: every Button among them becomes interactable, then this
//   one not, so that the chosen item shows as selected.
// - Ad request: the in-game interstitial pattern (ShowAdsLoading), placement "InGameAd",
//   then a log line with the button's name.
// - Failures: a missing object or component ends the handler there with one warning
//   "<handler>: <what is missing>"; ColorSelection1, StickerEnableScript and EnableScript
//   log "Error ColorSelection1", "Error StickerEnableScript", "Error EnableScript(int child)"
//   followed by the message (ColorSelection1 still makes its ad request).
//
// Scene fields: "isLock", "PathAllow", "Parent" (bool), "path", "path1" (text),
// "commonObject", "AppearScript", "ExternalSound", "CoinPanel" (objects), "c" (colour).
// Handlers: "ColorSelection", "ColorSelection1", "ChoseHandColor" (object), "FreeNailSelect"
// (text), "TextureSelect", "TextureSelect1", "TextureNull", "DiamondSticker",
// "DiamondSticker1", "StickerEnableScript", "DecoDisAble", "FreeMainBar" (object),
// "EnableScript" (int), "Undo", "NullWork", "ShowInterstitial_Coroutine".
#include <memory>
#include <string>
#include <string_view>

#include "game/painting/ToolEvent.h"
#include "platform/component_type.h"
#include "platform/drawing.h"
#include "platform/math.h"
#include "platform/scene.h"

namespace painting {
class PaintSurface;
}

class Lacquer_UiButtonClicks : public lq::Component {
public:
    static void describe(lq::TypeBuilder<Lacquer_UiButtonClicks>& t);
    // With Parent: every child's Button becomes interactable.
    void onEnable() override;
    // With PathAllow: an open item (not isLock, or its key at 1) hides its first child (the
    // lock badge) and clears isLock; then "Lacquer/" + path + name, if it exists, becomes the
    // picture of this object's Image.
    void start() override;

    // Brush button. commonObject: the brush (child 0 mirrors its picture, child 1, if any,
    // holds a selection particle effect); AppearScript: the hand, whose child 0's child 0
    // carries the colour surface S; ExternalSound: the brush preview shown the first time.
    // Lock check; then the effect (open items only), ColorSelection1 and the button's sound.
    void ColorSelection();
    // Radio over this button's siblings; S's brush shown (with the free-style event
    // "ClrBrushpaintst" or "ClrBrushglittertst" when it was hidden), S and its drawer
    // enabled. path1 "simple": a plain colour, C = c, the current surface's isGlitter
    // cleared. Otherwise glitter: the current surface's isGlitter set, its glitter texture
    // from "GamePlay/nail paints/GlitterPatch/" + name, changeTexture. The brush and its
    // first child show "GamePlay/nail paints/brush/simple|glitter/" + name. The first brush
    // since freeBrush was cleared shows ExternalSound with that picture. Ad request.
    void ColorSelection1();
    // Skin tone. g: the hand (each child's last child is activated); commonObject: the
    // swatch Image. Radio over the first three siblings, IsColorToneSelected raised, the
    // button's sound; g shows "level/hand colors/hand" + name, the swatch "level/hand
    // colors/" + name; the event "choosehandcolor_" + name.
    void ChoseHandColor(lq::GameObject g);
    // Nail shape n. commonObject: the five nail buttons, or none; AppearScript: the five nails
    // of the hand. Ad request; every sibling fades to clear with its first child shown, this
    // one opaque with it hidden; each nail k = 0..4 takes "GamePlay/nails/" + n + "n" and the
    // shade "GamePlay/nails/" + n + "shade". A button: its Image, its child 0 and the mask at
    // child 0 of child 0 take the nail, the second-to-last child the shade. A nail of the hand:
    // its Image and its picture's mask take the nail, the picture the shade, and the effect on
    // its child 1 plays; its picture is its first child that holds a SpriteMask at child 0
    // (after the paint layers on a free-hand finger).
    void FreeNailSelect(const std::string& n);
    // Pattern button. commonObject: the hand, whose child 0 is the nail with children 0 the
    // colour surface, 1 the pattern layer, 2 the sticker holder, 3 the decoration holder.
    // Lock check; then the sound and TextureSelect1.
    void TextureSelect();
    // Radio over the siblings; the pattern layer shown with "Lacquer/" + path1 + name. Ad
    // request.
    void TextureSelect1();
    // Every Button under this button's grandparent interactable; the pattern layer cleared.
    void TextureNull();
    // Sticker button (nail as for TextureSelect). Lock check; then the sound and
    // DiamondSticker1.
    void DiamondSticker();
    // StickerEnableScript, DecoDisAble; a copy of AppearScript (the sticker template) under
    // the sticker holder at local (0, 0, 0), scale 100, drawing this button's picture at
    // sortingOrder sortId (then sortId + 1); its first child joins
    // Lacquer_NextFingerClick::stickerUiObj once. Ad request.
    void DiamondSticker1();
    // The nail's children 0 then 1: the paint surface disabled and its brush hidden.
    void StickerEnableScript();
    // "DeselectDeco" sent to every child of the nail's decoration holder.
    void DecoDisAble();
    // Tool-bar tab; commonObject: the bar to show. Ad request; every sibling of the bar but
    // the last two hidden, the bar shown; radio over this button's siblings. The argument is
    // not used.
    void FreeMainBar(lq::GameObject parent);
    // AppearScript: the hand, whose child 0's children 0 and 1 carry colour surfaces. Only
    // surface `child` (0 or 1) stays enabled, its brush hidden.
    void EnableScript(int child);
    // Undo / NullWork of the nail's colour surface (nail as for TextureSelect).
    void Undo();
    void NullWork();
    // The ad request's delayed half.
    void ShowInterstitial_Coroutine();

    bool isLock = false;
    bool PathAllow = false;
    bool Parent = false;
    std::string path;
    std::string path1;
    lq::GameObject commonObject;
    lq::GameObject AppearScript;
    lq::GameObject ExternalSound;
    lq::GameObject CoinPanel;
    lq::Color c{1, 1, 1, 1};

    // A brush was chosen since the free-hand screen was entered (that screen clears it).
    static inline bool freeBrush = false;
    // Raised when a hand skin tone is chosen.
    static inline painting::ToolEvent IsColorToneSelected;
    // Drawing order of the next placed sticker; only grows during a run.
    static inline int sortId = 14;

private:
    bool locked() const;
    // Records the item for the reward and asks for the video; true when the item is locked.
    bool askForUnlock(const char* placement);
    void radio(lq::Transform buttons, int count) const;
    void adRequest();
    painting::PaintSurface& surfaceOn(lq::Transform t, const char* what) const;
    lq::Transform nail() const;
    template <class Body>
    void run(std::string_view failPrefix, Body body);
};
