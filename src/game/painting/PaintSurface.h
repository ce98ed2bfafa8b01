#pragma once
// The colour paint surface shared by Lacquer_ColorAppear and Lacquer_ColorAppearBackUp: a
// nail picture turned into a transparent working copy that a dragged brush paints.
//
// Contract
// - Design reveal (isFreeScene false): the brush reveals the picture's own pixels, each
//   counted once; more than (totalPixel / 100) * 80 revealed finishes the nail once: the
//   "EndP1" particles play, a step button (nextFinger, else next) takes over, or without one
//   the surface stops itself and asks for an in-game interstitial ("InGameAd").
// - Free painting: the brush writes the colour C, the glitter texture or (isTexture) the
//   picture's own pixels; after each plain or glitter stroke an undo snapshot is recorded
//   (at most six, labels counterUndo/counterUndo1 reading count - 1).
// - Pixels: the mapping and the footprint rules of BrushFootprint.h; the reference layout
//   is 720 x 1280 at one texture pixel per reference pixel, the copy's origin on screen taken
//   once at start. At most one reveal step and one upload per frame.
// - Failures (a missing brush, picture, drawer, camera, footprint or label) never leave a
//   callback: each step writes its variant's log line and leaves the state as far as it got.
// - Main thread only. The statics (ca, C, pixSave, the brush events) belong to each derived
//   class and are shared by all its surfaces.
//
// Scene fields: "counterUndo", "counterUndo1" (Text), "b1", "b2" (sprites), "burshDrag",
// "next", "nextFinger" (objects), "blush", "isFreeScene", "isTexture", "isGlitter" (bool),
// "dummyTexture", "glitter" (textures). Handlers: "CreateDummySprite", "doneWork",
// "changeTexture", "Undo", "NullWork", "BrushFalse", "BurshDelay", "ShowInterstitial_Coroutine".
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/painting/BrushFootprint.h"
#include "game/painting/UndoHistory.h"
#include "platform/component_type.h"
#include "platform/drawing.h"
#include "platform/input.h"
#include "platform/math.h"
#include "platform/physics2d.h"
#include "platform/ref.h"
#include "platform/texture.h"
#include "platform/tween.h"
#include "platform/ui.h"

namespace painting {

// What the two surface classes do differently.
struct SurfaceRules {
    bool mouse = true;                // mouse signals and the UI hit test on press (else touch only)
    bool soundOnlyWhenActive = true;  // reveal sound through soundCheckOnColorAppear (else soundCheck)
    bool footprintOptional = true;    // a missing footprint or copy only uploads (else fails the step)
    bool guardedCompletion = false;   // "EndP1" required; a failure is logged and doneWork still runs
    bool adAndNameOnStop = true;      // finishing without a step button logs the name and asks for an ad
    bool gameplayEvents = true;       // design events at start and disable
    bool logStartFailure = true;
    // Log line prefixes, followed directly by the failure's message.
    const char* createPrefix = "Exception in this scripts ColorAppear";
    const char* updatePrefix = "Exception in this scripts ColorAppear on Update Method";
    const char* eatPrefix = "Exception in this scripts ColorAppear on EatIt Method";
    const char* undoPrefix = "Undo Exception : ";
};

class PaintSurface : public lq::Component {
public:
    template <class T>
    static void describeSurface(lq::TypeBuilder<T>& t);

    void onEnable() override;
    void start() override;
    void update() override;
    void onDisable() override;

    // Builds the working copy from the drawer's picture and the copy's origin on screen.
    void CreateDummySprite();
    // One reveal step at screen point (X, Y), then one upload. At most once per frame.
    void EatIt(float X, float Y);
    // The finished design, opaque over the nail area.
    void doneWork();
    // The glitter texture becomes the source of painted pixels.
    void changeTexture();
    // Restores the working copy as it was before the last recorded stroke.
    void Undo();
    // Clears the working copy to fully transparent; snapshots and labels are kept.
    void NullWork();
    void BrushFalse();
    void BurshDelay();
    // The in-game interstitial's delayed half (ShowAdsLoading::finishInGameAd with AdPlacements::kInGameAd).
    void ShowInterstitial_Coroutine();

    // Scene.
    lq::Ref<lq::Text> counterUndo, counterUndo1;
    std::shared_ptr<lq::Sprite> b1, b2;
    lq::GameObject burshDrag;
    lq::GameObject next, nextFinger;
    bool blush = false;
    bool isFreeScene = false;
    std::shared_ptr<lq::Texture2D> dummyTexture;
    std::shared_ptr<lq::Texture2D> glitter;  // set by the palette
    bool isGlitter = false;                  // set by the palette
    bool isTexture = false;

    // Set by the code.
    std::vector<std::uint8_t> saveColoredArea;  // design reveal: 1 per visible picture pixel
    int pixelCount = 0;
    int totalPixel = 0;
    bool pixelCountStop = false;
    std::shared_ptr<lq::Texture2D> maskedSprite;  // the texture the drawer shows (the copy)
    std::shared_ptr<lq::Sprite> originalSprite;
    std::shared_ptr<lq::Texture2D> originalSpriteTexture;
    std::shared_ptr<lq::Texture2D> maskedSpriteTexture;
    lq::Vec2 rectPositionMin{};  // screen pixels of the copy's lower-left corner
    bool detected = false;       // the brush is held
    lq::Ref<lq::Collider2D> MyCollider2d, DragobjectCollider;
    lq::GameObject brushChild;
    lq::Ref<lq::SpriteRenderer> BrushSpriterendere, MySpriterendere;
    lq::Ref<lq::Image> myRenderer;
    lq::Ref<lq::SpriteRenderer> myRenderer1;
    lq::TweenHandle tweendragingBegin, tweendragingEnd;

protected:
    explicit PaintSurface(SurfaceRules rules) : rules_(rules) {}

    // The derived class's statics.
    virtual void becomeCurrent() = 0;           // ca = this
    virtual lq::Color paintColour() const = 0;  // C
    virtual UndoHistory& history() = 0;         // pixSave
    virtual void raiseToolPicked() {}
    virtual void raiseToolDropped() {}

private:
    struct Pointer {
        bool press = false, hold = false, release = false, mouseDown = false;
        lq::Vec2 screen{};
    };
    bool readPointer(Pointer& p) const;  // false: the gate is closed
    bool completionCheck();              // true: this frame ends here
    void finishOnStop();
    bool handToStepButton(lq::GameObject button);
    void playEndParticles() const;
    void press(const Pointer& p);
    void hold(const Pointer& p);
    void release();
    void grab(lq::Vec2 world);
    void recordStroke();
    bool brushOverNail() const;
    bool isColorBrush() const;
    void showBrushSprite(const std::shared_ptr<lq::Sprite>& sprite);
    void setLabels(int value);
    void sendEvent(const std::string& name) const;
    const BrushFootprint& footprint();
    float surfaceZ() const { return transform().position().z; }

    SurfaceRules rules_;
    bool copyMade_ = false;  // CreateDummySprite ran for the start (on enable or at start)
    BrushFootprint footprint_;
    std::shared_ptr<lq::Texture2D> footprintOf_;  // the dummyTexture footprint_ was built from
    std::int64_t revealFrame_ = -1;
    lq::TweenHandle slideIn_;
};

template <class T>
void PaintSurface::describeSurface(lq::TypeBuilder<T>& t) {
    t.field("counterUndo", &PaintSurface::counterUndo)
        .field("counterUndo1", &PaintSurface::counterUndo1)
        .field("b1", &PaintSurface::b1)
        .field("b2", &PaintSurface::b2)
        .field("burshDrag", &PaintSurface::burshDrag)
        .field("next", &PaintSurface::next)
        .field("nextFinger", &PaintSurface::nextFinger)
        .field("blush", &PaintSurface::blush)
        .field("isFreeScene", &PaintSurface::isFreeScene)
        .field("dummyTexture", &PaintSurface::dummyTexture)
        .field("glitter", &PaintSurface::glitter)
        .field("isGlitter", &PaintSurface::isGlitter)
        .field("isTexture", &PaintSurface::isTexture)
        .handler("CreateDummySprite", &PaintSurface::CreateDummySprite)
        .handler("doneWork", &PaintSurface::doneWork)
        .handler("changeTexture", &PaintSurface::changeTexture)
        .handler("Undo", &PaintSurface::Undo)
        .handler("NullWork", &PaintSurface::NullWork)
        .handler("BrushFalse", &PaintSurface::BrushFalse)
        .handler("BurshDelay", &PaintSurface::BurshDelay)
        .handler("ShowInterstitial_Coroutine", &PaintSurface::ShowInterstitial_Coroutine);
}

}  // namespace painting
