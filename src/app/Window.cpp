/*
 * Shows the engine's frame buffer in an SDL window and turns the window's mouse, finger and key
 * events into the engine's input events. runWindow opens the window, then either a ScriptRunner
 * drives frame() with the fixed step or a plain loop drives it with measured time. Each frame
 * handles the waiting events, holds while the window is away, sleeps until its turn, steps the
 * engine and draws. A closed window or a quitting game fills stopReason_, which makes frame()
 * return false. open() must succeed before the first frame().
 */
#include "app/Window.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <set>
#include <string>
#include <thread>

#include "app/App.h"
#include "app/Options.h"
#include "app/Prefs.h"
#include "app/Screenshot.h"
#include "app/ScriptRunner.h"
#include "engine/Engine.h"
#include "engine/core/World.h"
#include "engine/device/DeviceSettings.h"
#include "engine/draw/Drawing.h"
#include "engine/input/InputSystem.h"
#include "platform/drawing.h"
#include "platform/log.h"
#include "sdk/common/settings.h"

namespace lq::app {

namespace {

using WallClock = std::chrono::steady_clock;

// The SDL side: one window, its renderer, the frame buffer's texture, and what the window's
// events mean for the game.
class Frontend {
public:
    // Keeps only a reference, so the engine must outlive the front end. SDL work waits for open(),
    // which can report an error.
    Frontend(engine::Engine& engine, std::filesystem::path outDir)
        : engine_(engine), outDir_(std::move(outDir)) {}
    ~Frontend();
    // A copy would destroy the same SDL handles a second time.
    Frontend(const Frontend&) = delete;
    Frontend& operator=(const Frontend&) = delete;

    // On false, whatever was already created stays for the destructor to release.
    bool open(std::string& error);
    // One frame: the events (waiting here while the window is away), the wait for the frame's
    // turn, the step and the picture. `seconds`: the frame's length; nullopt: the wall-clock
    // time since the last frame, capped. False once the run must stop; stopReason() says why.
    bool frame(std::optional<double> seconds);
    const std::string& stopReason() const { return stopReason_; }

private:
    void handle(const SDL_Event& event);
    void handleWindow(const SDL_WindowEvent& event);
    void handleKey(const SDL_KeyboardEvent& event);
    void toggleOnline();
    void handleMouse(const SDL_Event& event);
    void handleFinger(const SDL_TouchFingerEvent& event);
    void setFocused(bool focused);
    void cancelTouches();
    void saveScreenshot();
    void push(const engine::RawEvent& event);
    ScreenHit toScreen(Vec2 windowPoint) const;
    double waitForTurn();  // returns the wall-clock seconds since the last frame
    void present();

    engine::Engine& engine_;
    std::filesystem::path outDir_;
    // Set only after SDL's video has started, so the destructor does not quit what never began.
    bool videoStarted_ = false;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    PixelSize textureSize_;
    bool pictureStale_ = true;  // the window must be drawn again even if the frame did not change

    bool focused_ = true;
    // What the game has been told is down, not what the hardware says. Releases with no matching
    // press are dropped by these flags.
    bool mouseHeld_ = false, backHeld_ = false;
    // Fingers whose Down was sent to the game; moves and ups of others are ignored.
    std::set<SDL_FingerID> fingers_;
    // Empty while running. Once set it stays, so a further frame() returns false without stepping.
    std::string stopReason_;
    WallClock::time_point lastFrame_;
};

// Releases in the reverse order of creation, and copes with an open() that stopped halfway because
// each handle is tested.
Frontend::~Frontend() {
    if (texture_) SDL_DestroyTexture(texture_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool Frontend::open(std::string& error) {
    // SDL reads this hint when a texture is created, so it must be set before present() makes one.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");  // a shrunk phone screen stays smooth
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("cannot start the video: ") + SDL_GetError();
        return false;
    }
    videoStarted_ = true;
    SDL_Rect usable{};
    const PixelSize display =
        SDL_GetDisplayUsableBounds(0, &usable) == 0 ? PixelSize{usable.w, usable.h} : PixelSize{};
    const PixelSize size = initialWindowSize({Screen::width(), Screen::height()}, display);
    window_ = SDL_CreateWindow("Lacquer", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                               size.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    // The renderer is tried only with a window, so the one null check below catches both failures
    // while SDL's error text is still the right one.
    if (window_) renderer_ = SDL_CreateRenderer(window_, -1, 0);
    if (!renderer_) {
        error = std::string("cannot open the window: ") + SDL_GetError();
        return false;
    }
    // Starts the clock for the first frame, which would otherwise measure from the clock's own
    // zero point.
    lastFrame_ = WallClock::now();
    log::info("window: " + std::to_string(size.width) + "x" + std::to_string(size.height) + " showing the " +
              std::to_string(Screen::width()) + "x" + std::to_string(Screen::height()) + " screen");
    return true;
}

bool Frontend::frame(std::optional<double> seconds) {
    SDL_Event event;
    while (stopReason_.empty() && SDL_PollEvent(&event)) handle(event);
    // While the window is away this loop takes the place of frames. The 100 ms limit only bounds
    // each wait; a focus or close event ends the loop.
    while (stopReason_.empty() && !focused_)
        if (SDL_WaitEventTimeout(&event, 100)) handle(event);
    if (!stopReason_.empty()) return false;

    // Called even when `seconds` is given: a script's frames have a fixed length but are still
    // paced by the wall clock.
    const double measured = waitForTurn();
    // The cap keeps a long stall, such as a dragged window, from reaching the game as one huge
    // step.
    engine_.step(seconds.value_or(std::min(measured, kMaxFrameSeconds)));
    present();
    // Looked at after present(), so the game's last picture still reaches the window.
    if (engine::quitRequested()) stopReason_ = "window: the game quit";
    return stopReason_.empty();
}

// Frames come at the fixed step's rate: the rest of a quick frame's turn is slept away.
double Frontend::waitForTurn() {
    const auto turn = std::chrono::duration_cast<WallClock::duration>(
        std::chrono::duration<double>(engine_.config().fixedStep));
    // Returns at once when the frame has overrun its turn. With a 1/60 s step, a frame that took
    // 30 ms is not delayed and measures about 0.03 s.
    std::this_thread::sleep_until(lastFrame_ + turn);
    const WallClock::time_point now = WallClock::now();
    const double measured = std::chrono::duration<double>(now - lastFrame_).count();
    // Counts from the actual time rather than the planned one, so a late frame is not made up for
    // by a burst of quick ones.
    lastFrame_ = now;
    return measured;
}

void Frontend::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            stopReason_ = "window: closed";
            break;
        case SDL_WINDOWEVENT:
            handleWindow(event.window);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            handleKey(event.key);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION:
            handleMouse(event);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            handleFinger(event.tfinger);
            break;
        default:
            break;
    }
}

void Frontend::handleWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_CLOSE:
            stopReason_ = "window: closed";
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            setFocused(false);
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            setFocused(true);
            break;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            // The window's content may be lost or out of place although the game drew nothing new,
            // so present() must not skip the next drawing.
            pictureStale_ = true;
            break;
        default:
            break;
    }
}

void Frontend::handleKey(const SDL_KeyboardEvent& event) {
    using Kind = engine::RawEvent::Kind;
    const bool down = event.type == SDL_KEYDOWN;
    // A held key is one press to the game, so the system's key repeats are dropped.
    if (event.repeat) return;
    const SDL_Keycode key = event.keysym.sym;
    if (key == SDLK_F12 && down) {
        saveScreenshot();
    } else if (key == SDLK_F9 && down) {
        toggleOnline();
    } else if ((key == SDLK_ESCAPE || key == SDLK_AC_BACK) && down != backHeld_) {
        backHeld_ = down;
        push({down ? Kind::KeyDown : Kind::KeyUp, {}, {}, KeyCode::Escape});
    }
}

// The stand-in phone goes offline or back online, as the script line `sdk device.online`.
void Frontend::toggleOnline() {
    // `online` is the state to switch to: true when the phone is unreachable now.
    const bool online = engine::deviceSettings().reachability == NetworkReachability::NotReachable;
    std::string error;
    if (!sdk::StandInSettings::set("device.online", online ? "true" : "false", error)) log::error(error);
    log::info(online ? "window: F9, the phone is online" : "window: F9, the phone is offline");
}

// The left button is the one touch. Mouse events SDL makes from touches are skipped: the
// fingers come as themselves.
void Frontend::handleMouse(const SDL_Event& event) {
    using Kind = engine::RawEvent::Kind;
    if (event.type == SDL_MOUSEMOTION) {
        if (event.motion.which == SDL_TOUCH_MOUSEID) return;
        // The half moves from the pixel's corner to its middle, so scaling to the game's screen
        // does not lean to one side.
        const ScreenHit hit = toScreen({event.motion.x + 0.5f, event.motion.y + 0.5f});
        // A drag goes on when the pointer leaves the picture, while plain hovering counts only
        // inside it.
        if (mouseHeld_ || hit.inside) push({Kind::Move, engine::kMouse, hit.point});
        return;
    }
    const SDL_MouseButtonEvent& button = event.button;
    if (button.which == SDL_TOUCH_MOUSEID || button.button != SDL_BUTTON_LEFT) return;
    const ScreenHit hit = toScreen({button.x + 0.5f, button.y + 0.5f});
    // A touch must begin on the picture but may end anywhere; if the release also had to be
    // inside, a drag off the edge would leave the button down.
    if (event.type == SDL_MOUSEBUTTONDOWN && hit.inside && !mouseHeld_) {
        mouseHeld_ = true;
        push({Kind::Down, engine::kMouse, hit.point});
    } else if (event.type == SDL_MOUSEBUTTONUP && mouseHeld_) {
        mouseHeld_ = false;
        push({Kind::Up, engine::kMouse, hit.point});
    }
}

// Finger positions come normalised to the window.
void Frontend::handleFinger(const SDL_TouchFingerEvent& event) {
    using Kind = engine::RawEvent::Kind;
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    // For example, x = 0.5 in a window 800 wide becomes 400, the window coordinates toScreen()
    // expects.
    const ScreenHit hit = toScreen({event.x * static_cast<float>(w), event.y * static_cast<float>(h)});
    const bool known = fingers_.count(event.fingerId) > 0;
    if (event.type == SDL_FINGERDOWN && hit.inside && !known) {
        fingers_.insert(event.fingerId);
        push({Kind::Down, engine::finger(event.fingerId), hit.point});
    } else if (event.type == SDL_FINGERMOTION && known) {
        push({Kind::Move, engine::finger(event.fingerId), hit.point});
    } else if (event.type == SDL_FINGERUP && known) {
        fingers_.erase(event.fingerId);
        push({Kind::Up, engine::finger(event.fingerId), hit.point});
    }
}

// Away from the window the game holds still, as a phone app in the background: no frames,
// no sound, no touch left down; the components hear of it both ways.
void Frontend::setFocused(bool focused) {
    // Repeated events for the same state stop here, so the components hear of each change once.
    if (focused == focused_) return;
    focused_ = focused;
    // Runs before the broadcasts, so the releases are queued before the components hear of the
    // lost focus.
    if (!focused) cancelTouches();
    SDL_PauseAudio(focused ? 0 : 1);
    engine_.world().broadcastFocus(focused);
    engine_.world().broadcastPause(!focused);
    // The time away is no frame time.
    if (focused) lastFrame_ = WallClock::now();
    log::info(focused ? "window: focus back, running" : "window: lost focus, paused");
}

void Frontend::cancelTouches() {
    using Kind = engine::RawEvent::Kind;
    // Only what the game believes is held gets a Cancel. The point is empty because no position
    // goes with it.
    if (mouseHeld_) push({Kind::Cancel, engine::kMouse, {}});
    for (SDL_FingerID id : fingers_) push({Kind::Cancel, engine::finger(id), {}});
    if (backHeld_) push({Kind::KeyUp, {}, {}, KeyCode::Escape});
    // Forgetting the held state makes the real releases, should they come later, count as unknown
    // and be dropped.
    mouseHeld_ = backHeld_ = false;
    fingers_.clear();
}

void Frontend::saveScreenshot() {
    const std::filesystem::path path = nextScreenshotPath(outDir_);
    std::string error;
    if (writeScreenshot(path, error)) {
        log::info("window: screenshot " + path.string());
    } else {
        log::error("window: " + error);
    }
}

void Frontend::push(const engine::RawEvent& event) {
    // Without an installed input system the event is dropped.
    if (engine::InputSystem* input = engine::InputSystem::current()) input->queue().push(event);
}

ScreenHit Frontend::toScreen(Vec2 windowPoint) const {
    // Asked anew each time because the window can be resized between events.
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    return windowToScreen(windowPoint, {w, h}, {Screen::width(), Screen::height()});
}

// Uploads the frame buffer only when the compose changed it; draws the window only when the
// picture or the window changed.
void Frontend::present() {
    engine::DrawSystem* drawing = engine::currentDrawing();
    if (!drawing) return;
    const FrameBuffer& frame = drawing->frame();
    const PixelSize size{frame.width(), frame.height()};
    // No redrawn pixels in the last compose means the texture already holds this picture.
    bool changed = drawing->compositor().lastStats().pixelsRedrawn > 0;
    if (!texture_ || size != textureSize_) {
        if (texture_) SDL_DestroyTexture(texture_);
        texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                     size.width, size.height);
        textureSize_ = size;
        // A new texture has no picture yet, so it is filled even if the compose redrew nothing.
        changed = true;
        if (!texture_) {
            // texture_ stays null here, so the next frame tries again.
            log::error(std::string("window: cannot make the screen's texture: ") + SDL_GetError());
            return;
        }
    }
    // The pitch is the bytes in one row, at 4 bytes a pixel: 1080 pixels make 4320.
    if (changed) SDL_UpdateTexture(texture_, nullptr, frame.pixels(), size.width * 4);
    if (!changed && !pictureStale_) return;
    pictureStale_ = false;

    int w = 0, h = 0;
    // Asks for pixels, not window coordinates: on a high-DPI display the two differ, and
    // SDL_RenderCopy works in pixels.
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    const RectI picture = fitScreen({w, h}, size);
    const SDL_Rect target{picture.x, picture.y, picture.width, picture.height};
    // The whole window is cleared to black first, so the area around the fitted picture does not
    // keep old content.
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, texture_, nullptr, &target);
    SDL_RenderPresent(renderer_);
}

}  // namespace

int runWindow(engine::Engine& engine, const Options& options, const Script* script) {
    Frontend front(engine, options.outDir);
    std::string error;
    if (!front.open(error)) {
        log::error("window: " + error + " (--headless runs without a window)");
        return kExitNoStart;
    }
    int code = kExitOk;
    if (script) {
        const double step = engine.config().fixedStep;
        // Filled by position, so the order must follow the members of RunSettings. Giving an
        // output folder is what turns on the autoplay screenshots.
        RunSettings settings{options.outDir, savedPrefKeys, options.seconds,
                             [&front, step] { return front.frame(step); }, options.outGiven};
        // Closing the window makes front.frame() return false, which fails the script and so gives
        // kExitFailed. Without a script it is a normal end.
        code = ScriptRunner(engine, std::move(settings)).run(*script).ok ? kExitOk : kExitFailed;
    } else {
        // The limit is tested before each frame, so 0 seconds runs none. It uses the engine's
        // unscaled time, not the wall clock; with no limit the loop runs until frame() returns
        // false.
        while (!(options.seconds && engine.clock().unscaledTime >= *options.seconds) &&
               front.frame(std::nullopt)) {
        }
    }
    // Empty when the time limit or the script's own end stopped the run.
    if (!front.stopReason().empty()) log::info(front.stopReason());
    return code;
}

}  // namespace lq::app
