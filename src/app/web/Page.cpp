// The page front end (docs/web.md): the game on a web page's canvas, built for the browser
// in place of the desktop window (Window.cpp). The page's script (page.js) hands the
// browser's touches, mouse, Escape key and visibility to the lq_page_* functions below, in
// CSS pixels of the canvas's box; the canvas shows the frame buffer scaled to fit with its
// aspect kept (the same fit as the window's), so points map as in the window.
//
// Frames come from the browser's animation frames, each the time since the last one,
// capped. Two runs for tests: a script (the bot's --autoplay) runs at the fixed step as
// fast as it can and hands the page every touch it made; a page opened with "lockstep"
// runs a frame only when the test calls lq_page_step.
#include <SDL.h>
#include <emscripten.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "app/App.h"
#include "app/Options.h"
#include "app/Prefs.h"
#include "app/ScriptRunner.h"
#include "app/Window.h"
#include "engine/Engine.h"
#include "engine/core/World.h"
#include "engine/device/DeviceSettings.h"
#include "engine/draw/Drawing.h"
#include "engine/input/InputSystem.h"
#include "platform/drawing.h"
#include "platform/log.h"

namespace lq::app {

namespace {

// The frame's words are 0xAARRGGBB; a canvas takes R, G, B, A bytes. `rgba` holds the
// whole frame; only the area (x, y, w, h) is copied to the canvas.
EM_JS(void, lq_page_present, (const uint8_t* rgba, int width, int height, int x, int y, int w, int h), {
    const canvas = Module.canvas;
    if (canvas.width !== width || canvas.height !== height) {
        canvas.width = width;
        canvas.height = height;
    }
    const bytes = new Uint8ClampedArray(HEAPU8.buffer, rgba, width * height * 4);
    canvas.getContext("2d").putImageData(new ImageData(bytes, width, height), 0, 0, x, y, w, h);
    if (Module.framePresented) Module.framePresented();
});

// Frames run, game seconds, and the milliseconds spent in them: in all, and on the picture.
EM_JS(void, lq_page_report, (double frames, double gameTime, double busyMs, double presentMs), {
    Module.stats = {frames : frames, gameTime : gameTime, busyMs : busyMs, presentMs : presentMs};
});

EM_JS(void, lq_page_recorded, (const char* json), { Module.recording = JSON.parse(UTF8ToString(json)); });

EM_JS(int, lq_page_lockstep, (), { return Module.lockstep ? 1 : 0; });

EM_JS(void, lq_page_screen, (int width, int height), { Module.screen = {width : width, height : height}; });

EM_JS(void, lq_page_stopped, (const char* why), {
    if (Module.showNotice) Module.showNotice(UTF8ToString(why), true);
});

class Page {
public:
    explicit Page(engine::Engine& engine) : engine_(engine), last_(emscripten_get_now()) {}

    // An animation frame: the time since the last one, capped; nothing while hidden.
    void animationFrame() {
        const double now = emscripten_get_now();
        const double seconds = std::min((now - last_) / 1000, kMaxFrameSeconds);
        last_ = now;
        if (visible_) frame(seconds);
    }

    // One frame of `seconds`, measured; false once the game has quit.
    bool frame(double seconds) {
        const double start = emscripten_get_now();
        engine_.step(seconds);
        const double stepped = emscripten_get_now();
        present();
        const double end = emscripten_get_now();
        busyMs_ += end - start;
        presentMs_ += end - stepped;
        lq_page_report(static_cast<double>(engine_.clock().frameCount), engine_.clock().time, busyMs_, presentMs_);
        if (!engine::quitRequested()) return true;
        log::info("page: the game quit");
        lq_page_stopped("The game has ended. Reload the page to play again.");
        emscripten_cancel_main_loop();
        return false;
    }

    // Lockstep: `frames` frames of the fixed step; returns the frame count.
    double stepFrames(int frames) {
        for (int i = 0; i < frames && frame(engine_.config().fixedStep); ++i) {
        }
        return static_cast<double>(engine_.clock().frameCount);
    }

    // kind: 0 down, 1 move, 2 up, 3 cancelled by the browser. id: the touch's identifier,
    // or -1 for the mouse. (x, y) in the canvas box of boxWidth x boxHeight CSS pixels.
    void pointer(int kind, double id, Vec2 css, PixelSize box) {
        using Kind = engine::RawEvent::Kind;
        const bool mouse = id < 0;
        const engine::PointerSource source = mouse ? engine::kMouse : engine::finger(static_cast<int64_t>(id));
        const ScreenHit hit = windowToScreen(css, box, {Screen::width(), Screen::height()});
        const bool known = mouse ? mouseHeld_ : fingers_.count(static_cast<int64_t>(id)) > 0;
        if (kind == 0 && hit.inside && !known) {
            hold(source, true);
            push({Kind::Down, source, hit.point});
        } else if (kind == 1 && (known || (mouse && hit.inside))) {
            push({Kind::Move, source, hit.point});
        } else if (kind >= 2 && known) {
            hold(source, false);
            push({kind == 2 ? Kind::Up : Kind::Cancel, source, hit.point});
        }
    }

    // The phone's back key is the browser's Escape.
    void key(bool down) {
        if (down == backHeld_) return;
        backHeld_ = down;
        push({down ? engine::RawEvent::Kind::KeyDown : engine::RawEvent::Kind::KeyUp, {}, {}, KeyCode::Escape});
    }

    // A hidden tab holds still as a phone app in the background: no touch left down, no
    // sound, and the components hear of it both ways, as on the window's focus.
    void setVisible(bool visible) {
        if (visible == visible_) return;
        visible_ = visible;
        if (!visible) cancelTouches();
        SDL_PauseAudio(visible ? 0 : 1);
        engine_.world().broadcastFocus(visible);
        engine_.world().broadcastPause(!visible);
        last_ = emscripten_get_now();  // the time away is no frame time
        log::info(visible ? "page: visible again, running" : "page: hidden, paused");
    }

    // Before a recorded frame: every touch queued for it, as the bot made it.
    void record() {
        engine::InputSystem* input = engine::InputSystem::current();
        if (!input) return;
        std::vector<engine::RawEvent> events = input->queue().take();
        for (const engine::RawEvent& e : events) {
            if (e.kind == engine::RawEvent::Kind::KeyDown || e.kind == engine::RawEvent::Kind::KeyUp) continue;
            recording_ += (recording_.size() > 1 ? "," : "") + std::string("[") +
                          std::to_string(engine_.clock().frameCount) + "," +
                          std::to_string(static_cast<int>(e.kind)) + "," + std::to_string(e.source.finger) + "," +
                          std::to_string(e.position.x) + "," + std::to_string(e.position.y) + "]";
        }
        input->queue().putBack(std::move(events));
    }
    void publishRecording() { lq_page_recorded((recording_ + "]").c_str()); }

private:
    void hold(engine::PointerSource source, bool held) {
        if (source.mouse) {
            mouseHeld_ = held;
        } else if (held) {
            fingers_.insert(source.finger);
        } else {
            fingers_.erase(source.finger);
        }
    }

    void cancelTouches() {
        using Kind = engine::RawEvent::Kind;
        if (mouseHeld_) push({Kind::Cancel, engine::kMouse, {}});
        for (int64_t id : fingers_) push({Kind::Cancel, engine::finger(id), {}});
        if (backHeld_) push({Kind::KeyUp, {}, {}, KeyCode::Escape});
        mouseHeld_ = backHeld_ = false;
        fingers_.clear();
    }

    void push(const engine::RawEvent& event) {
        if (engine::InputSystem* input = engine::InputSystem::current()) input->queue().push(event);
    }

    // Converts and hands over what the compose redrew (all of it after a resize).
    void present() {
        engine::DrawSystem* drawing = engine::currentDrawing();
        if (!drawing) return;
        const FrameBuffer& frame = drawing->frame();
        const int width = frame.width(), height = frame.height();
        RectI area = drawing->compositor().lastStats().redrawnBounds;
        if (rgba_.size() != static_cast<size_t>(width) * height * 4) {
            rgba_.assign(static_cast<size_t>(width) * height * 4, 0);
            area = {0, 0, width, height};
        }
        if (area.width <= 0 || area.height <= 0) return;
        for (int row = area.y; row < area.y + area.height; ++row) {
            const uint32_t* in = frame.pixels() + static_cast<size_t>(row) * width + area.x;
            uint8_t* out = rgba_.data() + (static_cast<size_t>(row) * width + area.x) * 4;
            for (int i = 0; i < area.width; ++i, out += 4) {
                out[0] = static_cast<uint8_t>(in[i] >> 16);
                out[1] = static_cast<uint8_t>(in[i] >> 8);
                out[2] = static_cast<uint8_t>(in[i]);
                out[3] = 255;  // a composed frame is opaque
            }
        }
        lq_page_present(rgba_.data(), width, height, area.x, area.y, area.width, area.height);
    }

    engine::Engine& engine_;
    double last_;
    double busyMs_ = 0, presentMs_ = 0;
    bool visible_ = true;
    bool mouseHeld_ = false, backHeld_ = false;
    std::set<int64_t> fingers_;
    std::vector<uint8_t> rgba_;
    std::string recording_ = "[";
};

Page* gPage = nullptr;

}  // namespace

int runWindow(engine::Engine& engine, const Options& options, const Script* script) {
    static Page page(engine);
    gPage = &page;
    log::info("page: showing the " + std::to_string(Screen::width()) + "x" + std::to_string(Screen::height()) +
              " screen");
    lq_page_screen(Screen::width(), Screen::height());
    if (script) {
        const double step = engine.config().fixedStep;
        RunSettings settings{options.outDir, savedPrefKeys, options.seconds, [step] {
                                 gPage->record();
                                 return gPage->frame(step);
                             },
                             options.outGiven};
        const bool ok = ScriptRunner(engine, std::move(settings)).run(*script).ok;
        page.publishRecording();
        return ok ? kExitOk : kExitFailed;
    }
    // The browser runs the loop: this returns to it for good, leaving the engine running.
    emscripten_set_main_loop([] { gPage->animationFrame(); }, 0, 0);
    if (lq_page_lockstep()) emscripten_pause_main_loop();
    emscripten_set_main_loop_timing(EM_TIMING_RAF, 1);
    emscripten_exit_with_live_runtime();
    return kExitOk;
}

}  // namespace lq::app

extern "C" {

EMSCRIPTEN_KEEPALIVE void lq_page_pointer(int kind, double id, double x, double y, int boxWidth, int boxHeight) {
    if (lq::app::gPage) lq::app::gPage->pointer(kind, id, {static_cast<float>(x), static_cast<float>(y)}, {boxWidth, boxHeight});
}

EMSCRIPTEN_KEEPALIVE void lq_page_key(int down) {
    if (lq::app::gPage) lq::app::gPage->key(down != 0);
}

EMSCRIPTEN_KEEPALIVE void lq_page_visible(int visible) {
    if (lq::app::gPage) lq::app::gPage->setVisible(visible != 0);
}

// Lockstep pages: runs `frames` frames of the fixed step; returns the frame count.
EMSCRIPTEN_KEEPALIVE double lq_page_step(int frames) { return lq::app::gPage ? lq::app::gPage->stepFrames(frames) : -1; }
}
