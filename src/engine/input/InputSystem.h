#pragma once
// Input in the engine: the system that turns the queued raw events into each frame's state
// at the start of the frame's input phase, and the hooks other engine parts fill.
//
// Contract
// - installInput once per engine, before its first frame (the program does it in App.cpp).
//   The system lives as long as the engine; InputSystem::current() is the running engine's,
//   or nullptr. Without one, lq::Input reads no touches, no buttons and no keys.
// - queue() may be fed from any thread (see InputQueue.h); the rest is main thread only.
#include <functional>
#include <optional>

#include "engine/input/InputQueue.h"
#include "engine/input/PointerDispatcher.h"
#include "platform/scene.h"

namespace lq::engine {

class Engine;

class InputSystem {
public:
    InputSystem();
    ~InputSystem();
    InputSystem(const InputSystem&) = delete;
    InputSystem& operator=(const InputSystem&) = delete;

    static InputSystem* current();

    InputQueue& queue() { return queue_; }
    const InputFrame& frame() const { return frame_; }
    PointerDispatcher& pointers() { return pointers_; }
    // Applies the queued events as this frame's state, then sends the UI pointer events;
    // the engine calls it first thing in the input phase.
    void beginFrame();
    // Sees the queued events first each frame and returns those the game is to get (the
    // ads drawn over the game take the touches that land on them). Empty: all of them.
    using Interceptor = std::function<std::vector<RawEvent>(std::vector<RawEvent>)>;
    void setInterceptor(Interceptor interceptor) { interceptor_ = std::move(interceptor); }

private:
    InputQueue queue_;
    InputFrame frame_;
    PointerDispatcher pointers_;
    Interceptor interceptor_;
};

void installInput(Engine& engine);

// Where an object is on the screen, in pixels from the lower-left corner, or nullopt when
// it has none (gone, or not shown). Scripts tap and drag objects through it. The default
// reads the object's world position as pixels; the drawing code replaces it with its
// camera and canvas conversion. Main thread only.
using ScreenPositionFn = std::function<std::optional<Vec2>(GameObject)>;
extern ScreenPositionFn screenPositionOf;
std::optional<Vec2> worldPositionAsScreen(GameObject object);

}  // namespace lq::engine
