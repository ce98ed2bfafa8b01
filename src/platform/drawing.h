#pragma once
// 2D drawing: sprites, their drawers and masks, the camera, and the screen.
//
// Contract
// - Main thread only.
// - World units: a sprite of w x h pixels at `pixelsPerUnit` p is w/p x h/p units, its pivot
//   at its object's position. The main camera shows 2 x orthographicSize units of height;
//   the screen shows screen height / (2 x orthographicSize) pixels per unit.
// - Screen points are in pixels from the lower-left corner of the screen, y up.
// - Drawing order (each frame, after the late updates): sprite drawers of objects active in
//   the hierarchy and enabled, by sorting layer (kSortingLayers order), then sortingOrder,
//   then scene order; then the UI of the canvases (platform/ui.h).
// - Fields change what the next frame shows; nothing is drawn in between.
// - Assets (Sprite, Texture2D) are shared: a drawer keeps its sprite alive. Scene and prefab
//   fields name them by resource path ("Lacquer/03 Level/01 puppy") or null; a missing asset
//   logs one line and reads as null, a value of another kind fails the load.
// - A sprite loaded from "NAME.png" covers the whole picture, centred, 100 px per unit,
//   unless "NAME.sprite.json" beside it says {"pivot": [x, y], "pixelsPerUnit": p} (either
//   optional; a broken one logs one warning and keeps the defaults).
#include <array>
#include <cstdint>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "platform/component_type.h"
#include "platform/math.h"
#include "platform/scene.h"
#include "platform/texture.h"
#include "platform/tween.h"

namespace lq {

// ---- Sprite -------------------------------------------------------------------------------

class Sprite {
public:
    // A sprite over `rect` (texture pixels, lower-left origin; cut to the texture) with its
    // pivot normalised in the rectangle ((0.5, 0.5): the centre). A null or empty texture, or
    // a rectangle outside it, logs one warning and returns null; pixelsPerUnit <= 0 logs one
    // warning and uses 100.
    static std::shared_ptr<Sprite> create(std::shared_ptr<Texture2D> texture, RectI rect,
                                          Vec2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100);

    const std::shared_ptr<Texture2D>& texture() const { return texture_; }
    RectI rect() const { return rect_; }
    Vec2 pivot() const { return pivot_; }
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    Vec2 size() const;  // in world units

private:
    std::shared_ptr<Texture2D> texture_;
    RectI rect_{};
    Vec2 pivot_{0.5f, 0.5f};
    float pixelsPerUnit_ = 100;
};

template <>
struct FieldCodec<std::shared_ptr<Sprite>> {
    static void read(const nlohmann::json& j, std::shared_ptr<Sprite>& v, FieldContext& c);
    static void remap(std::shared_ptr<Sprite>&, const ObjectRemap&) {}
};
template <>
struct FieldCodec<std::shared_ptr<Texture2D>> {
    static void read(const nlohmann::json& j, std::shared_ptr<Texture2D>& v, FieldContext& c);
    static void remap(std::shared_ptr<Texture2D>&, const ObjectRemap&) {}
};

// ---- Sorting layers -----------------------------------------------------------------------

// Back to front. A name not in the table logs one warning and draws in "Default".
inline constexpr std::array<std::string_view, 4> kSortingLayers = {"Background", "Default", "Foreground",
                                                                   "Effects"};
inline constexpr int kDefaultSortingLayer = 1;
// The position of `name` in kSortingLayers; kDefaultSortingLayer (and, the first time, one
// warning) if unknown.
int sortingLayerIndex(std::string_view name);

// ---- Drawers ------------------------------------------------------------------------------

enum class MaskInteraction { None = 0, VisibleInsideMask = 1 };

// Draws `sprite` at its object, turned and scaled with it, tinted by `color` (alpha
// included). Flips mirror the sprite about its pivot. With VisibleInsideMask the drawer shows
// only where the alpha of its mask's sprite is: its mask is the first enabled SpriteMask (of
// an object active in the hierarchy) in its own object's tree, else in its parent's tree, its
// grandparent's and so on up; with none it shows nothing.
class SpriteRenderer : public Component, public Fadeable {
public:
    static void describe(TypeBuilder<SpriteRenderer>& t);
    float alpha() const override { return color.a; }
    void setAlpha(float a) override { color.a = a; }

    std::shared_ptr<Sprite> sprite;
    Color color{1, 1, 1, 1};
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;
    bool flipX = false, flipY = false;
    MaskInteraction maskInteraction = MaskInteraction::None;
};

// Clips the drawers that are visible inside it (see SpriteRenderer); draws nothing itself.
class SpriteMask : public Component {
public:
    static void describe(TypeBuilder<SpriteMask>& t);

    std::shared_ptr<Sprite> sprite;
};

// ---- Camera -------------------------------------------------------------------------------

// An orthographic 2D camera looking along +z, centred on its object's position; its
// rotation is ignored. Screen conversions use the screen's size (Screen) and hold for any
// camera, drawn or not.
class Camera : public Component {
public:
    static void describe(TypeBuilder<Camera>& t);

    // The first enabled camera, on an object active in the hierarchy and tagged
    // "MainCamera", in scene order; when none is tagged, the first enabled camera; null if
    // there is none.
    static Camera* main();

    float orthographicSize = 5;  // half the height shown, in world units
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1};

    float aspect() const;         // screen width / height
    float pixelsPerUnit() const;  // screen height / (2 x orthographicSize)
    // x, y in screen pixels; z = world z - camera z (the distance in front of it).
    Vec3 worldToScreenPoint(Vec3 world) const;
    // The inverse: z is the distance in front of the camera, giving world z = camera z + z.
    Vec3 screenToWorldPoint(Vec3 screen) const;
};

// ---- Screen -------------------------------------------------------------------------------

class FrameBuffer;

// A plain copy of the game's surface as Screen::grab() found it: what a photo costs the frame
// thread. Its reads give what Screen::readPixels and Screen::capture would have given at the
// grab, on any thread (copies share the pixels, which never change).
class ScreenGrab {
public:
    ScreenGrab() = default;  // nothing grabbed: 0 x 0
    int width() const { return width_; }  // the screen's size at the grab
    int height() const { return height_; }
    std::vector<std::uint8_t> readPixels(TextureFormat format) const;
    Texture2D toTexture(TextureFormat format) const;

private:
    friend class Screen;
    std::shared_ptr<const FrameBuffer> frame_;  // null before the first frame
    int width_ = 0, height_ = 0;
};

// The screen in pixels: set once at start (--screen WxH, default 720 x 1280).
class Screen {
public:
    static int width();
    static int height();

    // The game's surface as last drawn, bottom row first (views the SDKs lay over the game,
    // such as ads, are not part of it, as on a phone): RGB24 gives RGB8 bytes, RGBA32 RGBA8 bytes
    // (alpha 255). Read it after the frame is drawn (end-of-frame routines) to get that
    // frame; before the first frame, or with no drawing installed, it is transparent black of
    // the screen's size. `area` is in screen pixels; parts outside the screen read as 0.
    static std::vector<std::uint8_t> readPixels(TextureFormat format = TextureFormat::RGB24);
    static std::vector<std::uint8_t> readPixels(RectI area, TextureFormat format);
    // The same as a new screen-sized texture of that format, applied.
    static Texture2D capture(TextureFormat format = TextureFormat::RGB24);
    // The surface copied as it is, to be read later (on another thread, say).
    static ScreenGrab grab();
};

}  // namespace lq
