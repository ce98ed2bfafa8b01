#pragma once
// UI drawing: canvases, their scaler, images, raw images, text labels and group faders.
//
// Contract
// - Main thread only. UI draws after every sprite, canvas by canvas in scene order, each
//   element after its parent (children over parents, later siblings over earlier ones).
// - A UI element draws when its object is active in the hierarchy, it is enabled, and the
//   nearest Canvas above it (or on its object) is enabled. Elements outside any canvas draw
//   nothing.
// - Elements fill their rect transform's rectangle (platform/scene.h), in canvas units.
// - A root canvas (one with no canvas above it) lays itself out every frame (before the
//   frame's callbacks and again before drawing) and when enabled: its rectangle becomes the
//   screen in canvas units (screen pixels / scale factor), centred on the screen. It sets its
//   own transform (keep root canvases at the top of the scene): an overlay canvas's units
//   map to screen pixels times the scale factor; a camera canvas sits `planeDistance` in
//   front of its camera (the main camera when none is set; laid out as overlay when there is
//   no camera), scaled to cover the camera's view, so that sprites and UI under it share the
//   camera's world.
// - A canvas with `overrideSorting` (at the root or nested) draws its UI among the sprites
//   instead: as one batch at its sorting layer and order, after the sprites of the same
//   layer and order that come before it in scene order. So a backdrop image can lie under
//   the sprites of a scene. Its UI keeps the place and scale of the canvas above it, and its
//   elements take touches as any UI does (a backdrop wants raycastTarget off).
// - Colours multiply the picture (alpha included), and so do the alphas of the CanvasGroups
//   on the element's object and above it. Fades (platform/tween.h) drive the colour's alpha
//   of images, raw images and text, and a group's alpha.
// - UI hit tests (the pointer events of platform/event_system.h) take every Image, RawImage
//   and Text with raycastTarget on that would draw, over its whole rectangle: the alpha is
//   not tested, so a clear image still takes touches. CanvasGroups do not block them.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/component_type.h"
#include "platform/drawing.h"
#include "platform/math.h"
#include "platform/ref.h"
#include "platform/scene.h"
#include "platform/texture.h"
#include "platform/tween.h"

namespace lq {

enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1 };

class Canvas : public Component {
public:
    static void describe(TypeBuilder<Canvas>& t);
    void onEnable() override;

    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    Ref<Camera> worldCamera;
    float planeDistance = 100;
    bool overrideSorting = false;  // draw among the sprites, at the sorting layer and order below
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;

    // Screen pixels per canvas unit: the factor of an enabled CanvasScaler on its object, else 1.
    float scaleFactor() const;
    bool isRootCanvas() const;
};

// Scales the canvas on its object with the screen: factor = widthRatio^(1 - m) x
// heightRatio^m, where the ratios are screen size / reference resolution and m is
// matchWidthOrHeight (0: match the width, 1: the height).
class CanvasScaler : public Component {
public:
    static void describe(TypeBuilder<CanvasScaler>& t);

    Vec2 referenceResolution{720, 1280};
    float matchWidthOrHeight = 0;  // clamped to [0, 1]

    float scaleFactor() const;
};

// Multiplies the alpha of every UI element on its object and below it.
class CanvasGroup : public Component, public Fadeable {
public:
    static void describe(TypeBuilder<CanvasGroup>& t);
    // The group's alpha: clamped to [0, 1] when drawn; the scene field "alpha".
    float alpha() const override { return alpha_; }
    void setAlpha(float a) override { alpha_ = a; }

private:
    float alpha_ = 1;
};

enum class ImageType { Simple = 0, Filled = 3 };
enum class FillMethod { Horizontal = 0, Vertical = 1, Radial360 = 4 };

// A sprite stretched over the rectangle (a plain rectangle of `color` without a sprite).
// Filled: only `fillAmount` of it shows — from the left (Horizontal), the bottom (Vertical),
// or a sector from the top turning clockwise (Radial360).
class Image : public Component, public Fadeable {
public:
    static void describe(TypeBuilder<Image>& t);
    float alpha() const override { return color.a; }
    void setAlpha(float a) override { color.a = a; }
    Image();
    ~Image() override;

    std::shared_ptr<Sprite> sprite;
    Color color{1, 1, 1, 1};
    bool raycastTarget = true;  // read by UI hit tests, not by drawing
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    float fillAmount = 1;  // clamped to [0, 1]

    // Sizes the rectangle to the sprite's pixels (nothing without a sprite).
    void setNativeSize();

    struct FillCache;  // the drawing's own, rebuilt when the fill changes
    std::unique_ptr<FillCache> fillCache;
};

// A whole texture stretched over the rectangle (a plain rectangle without one).
class RawImage : public Component, public Fadeable {
public:
    static void describe(TypeBuilder<RawImage>& t);
    float alpha() const override { return color.a; }
    void setAlpha(float a) override { color.a = a; }

    std::shared_ptr<Texture2D> texture;
    Color color{1, 1, 1, 1};
    bool raycastTarget = true;
};

// Where text sits in its rectangle (rows top to bottom, left to right).
enum class TextAnchor {
    UpperLeft = 0,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

// A label in the project's font (Comfortaa), wrapped at the rectangle's width, lines broken
// at "\n". `fontSize` is in canvas units. The text is drawn into a texture again only when
// what it shows changes (text, size, colour without its alpha, alignment, rectangle width,
// scale on screen). A font that cannot be opened logs one error and draws nothing.
class Text : public Component, public Fadeable {
public:
    static void describe(TypeBuilder<Text>& t);
    float alpha() const override { return color.a; }
    void setAlpha(float a) override { color.a = a; }
    Text();
    ~Text() override;

    std::string text;
    int fontSize = 14;
    Color color{0.196f, 0.196f, 0.196f, 1};
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool bold = false;
    bool raycastTarget = true;

    struct Raster;  // the drawing's own: the rendered texture and what it shows
    std::unique_ptr<Raster> raster;
};

}  // namespace lq
