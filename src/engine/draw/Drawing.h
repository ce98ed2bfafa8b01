#pragma once
// The Draw phase: walks the scene, builds the frame's draw list in the engine's order and
// composes it into the screen-sized frame buffer (platform/drawing.h and platform/ui.h
// describe what is drawn).
//
// Contract
// - Main thread only. installDrawing adds the system to an engine once; the system lives as
//   long as the engine and is current (currentDrawing) while it does.
// - Each draw item is keyed by its component's id (a particle's by its system's and its own
//   serial), so a frame recomposes only what changed.
// - The draw list's pointers are valid until the scene or its assets change (the next
//   frame's update phases, as a rule).
// - Each Draw phase draws the frame buffer, unless composeEachFrame is off (headless runs,
//   where nobody looks at most frames): then the phase only builds the list, and frame()
//   composes it, whole, when a frame is read. The pixels read are the same either way.
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/compositor.h"
#include "engine/render/draw_list.h"
#include "platform/scene.h"
#include "platform/texture.h"

namespace lq {
class Camera;
class Canvas;
}  // namespace lq

namespace lq::engine {

class Engine;
class FontCache;

class DrawSystem {
public:
    DrawSystem();
    ~DrawSystem();
    DrawSystem(const DrawSystem&) = delete;
    DrawSystem& operator=(const DrawSystem&) = delete;

    // The Draw phase: lays out the root canvases, builds the list, composes it.
    void drawFrame();
    void buildDrawList();
    void compose();

    // Adds items drawn over everything else, after the scene's (keys at or above
    // kOverlayKeys); runs in every frame's Draw phase. Empty: none.
    static constexpr std::uint64_t kOverlayKeys = std::uint64_t(3) << 61;  // above particles' keys
    using Overlay = std::function<void(std::vector<DrawItem>& items)>;
    void setOverlay(Overlay overlay) { overlay_ = std::move(overlay); }
    FontCache& fonts() { return *fonts_; }

    std::span<const DrawItem> drawList() const { return items_; }
    Compositor& compositor() { return compositor_; }
    // The last Draw phase's picture (drawn now if that phase only recorded it): what the
    // player sees, the overlay included.
    const FrameBuffer& frame();
    // The game's own surface in that frame: the same picture without the overlay's items.
    // The SDKs' views sit over the game's surface, as on a phone, so a capture the game takes
    // (Screen::readPixels) never holds an ad.
    const FrameBuffer& surface();
    void setComposeEachFrame(bool each) { composeEachFrame_ = each; }

private:
    struct Walk;
    std::unique_ptr<Walk> walk_;
    std::unique_ptr<FontCache> fonts_;
    std::vector<DrawItem> items_;
    Compositor compositor_;
    std::unique_ptr<Compositor> surface_;  // made when the game first reads under an overlay
    std::vector<DrawItem> gameItems_;      // items_ below the overlay, for surface_
    Color clear_{-1, -1, -1, -1};  // none set yet
    Overlay overlay_;
    bool composeEachFrame_ = true;
    bool behind_ = false;  // the last list built is not composed yet
};

// Installs the Draw phase into `engine`, sets the screen's size and registers the sprite and
// texture loaders (PNG files under content/resources/). Returns the engine's system.
DrawSystem& installDrawing(Engine& engine, int screenWidth = 720, int screenHeight = 1280);
// The system of the current engine, or null when none is installed.
DrawSystem* currentDrawing();

// The screen's size in pixels (default 720 x 1280). A side below 1 or above
// Texture2D::kMaxSize logs one warning and changes nothing.
void setScreenSize(int width, int height);

// Sets the transform and rectangle of every root canvas from the screen and its camera
// (also done by the Draw phase and when a canvas is enabled).
void layoutCanvases();
void layoutCanvas(Canvas& canvas);

// World to screen pixels for `camera` (lower-left origin).
Affine2D worldToScreen(const Camera& camera);
// Screen pixels from the space a root canvas lays its UI in: its camera's world for a camera
// canvas, screen pixels themselves (identity) for an overlay.
Affine2D canvasToScreen(const Canvas& root);

// ---- UI hit tests and screen positions (installed as the input hooks while a DrawSystem
// lives: raycastTargets and screenPositionOf; the defaults come back when it goes)

// The objects of the UI elements under `screenPoint` that take touches (platform/ui.h),
// top-most first, each object once. Uses the canvases as last laid out.
std::vector<GameObject> raycastUi(Vec2 screenPoint);
// From the local units of a UI object (its rect) to screen pixels; nullopt when the object is
// gone or not under an enabled canvas.
std::optional<Affine2D> uiToScreen(GameObject object);
// A UI element's rectangle centre (nullopt under a disabled canvas), else the object's
// position through the main camera (nullopt with no camera); nullopt for an empty handle.
std::optional<Vec2> screenPosition(GameObject object);
// A UI element's rectangle on the screen, as last laid out: the bounds of its four corners,
// in screen pixels from the lower-left corner (x, y the bounds' lower-left); nullopt for an
// object that is no UI element or is under a disabled canvas.
std::optional<Transform::Rect> screenRect(GameObject object);

void registerDrawingLoaders();

}  // namespace lq::engine
