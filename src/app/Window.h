#pragma once
// The window front end (docs/scripts.md, "The window"): the game in a resizable desktop
// window, played with the mouse (and a touch screen where the device reports one), frames
// paced by the wall clock. It presents the frame buffer the Draw phase composes, unchanged.
//
// The picture's place in the window is worked out by the pure functions below, apart from
// SDL, so they can be tested. Window points are pixels from the window's upper-left corner,
// y down, as window systems give them; screen points are the system's, pixels from the
// screen's lower-left corner, y up.
#include <optional>

#include "platform/math.h"

namespace lq::engine {
class Engine;
}

namespace lq::app {

struct Options;
struct Script;

// Opens the window and runs frames until the window is closed, the game calls
// Application::quit(), `options.seconds` of frame time have passed (without a script), or
// the script ends. With a script, frames keep the fixed step (script time as headless) and
// are paced to the wall clock; without, each frame is the time since the last one, capped
// at kMaxFrameSeconds. Returns the program's exit code (App.h): kExitNoStart when no window
// can be opened. Main thread only; the engine must be current.
int runWindow(engine::Engine& engine, const Options& options, const Script* script);

inline constexpr double kMaxFrameSeconds = 1.0 / 20;  // a stall is not a leap in game time
inline constexpr int kDesktopPercent = 90;            // of the display a new window may take

struct PixelSize {
    int width = 0, height = 0;
    bool operator==(const PixelSize&) const = default;
};

// Where the screen's picture goes in an area of `area` pixels: as large as fits with the
// screen's aspect kept, centred, the rest left as bars. x, y are from the area's upper-left
// corner. An empty area or screen gives an empty rectangle.
RectI fitScreen(PixelSize area, PixelSize screen);

// The window a new run opens: the screen's size, shrunk (aspect kept) to fit within
// kDesktopPercent of the display's usable width and height; never below 1 x 1. An unknown
// (empty) display leaves the screen's size.
PixelSize initialWindowSize(PixelSize screen, PixelSize display);

// A window point seen on the screen. `windowPoint` is continuous: the mouse's pixel (i, j)
// is passed as its centre (i + 0.5, j + 0.5). `inside` tells whether it lies on the picture
// (not on a bar, not outside the window); `point` is clamped to the screen's edges, so a
// touch dragged off the picture stays on its border. An empty picture gives (0, 0) outside.
struct ScreenHit {
    Vec2 point;
    bool inside = false;
};
ScreenHit windowToScreen(Vec2 windowPoint, PixelSize window, PixelSize screen);

}  // namespace lq::app
