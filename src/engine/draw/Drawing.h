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
#include <memory>
#include <span>
#include <vector>

#include "engine/render/compositor.h"
#include "engine/render/draw_list.h"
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

    std::span<const DrawItem> drawList() const { return items_; }
    Compositor& compositor() { return compositor_; }
    const FrameBuffer& frame() const { return compositor_.frame(); }

private:
    struct Walk;
    std::unique_ptr<Walk> walk_;
    std::unique_ptr<FontCache> fonts_;
    std::vector<DrawItem> items_;
    Compositor compositor_;
    Color clear_{-1, -1, -1, -1};  // none set yet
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

void registerDrawingLoaders();

}  // namespace lq::engine
