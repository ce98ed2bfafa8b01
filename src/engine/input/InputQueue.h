#pragma once
// The engine's side of lq::Input. Front ends (the window, the headless script, tests) feed
// raw events into an InputQueue at any time; at the start of each frame's input phase the
// InputFrame takes them and becomes that frame's state, which lq::Input reads.
//
// Contract
// - InputQueue may be fed from any thread; InputFrame is main thread only.
// - Positions are screen pixels from the lower-left corner.
// - Pointer events name their source: the mouse, or one finger of a touch screen by the
//   front end's own id (any value; the touch gets its own small finger id). The mouse is
//   a touch like a finger while its button is down; moving it with the button up only
//   moves mousePosition, and only while no touch is listed.
// - A down for a source that already has a touch is taken as a move; a move, up or cancel
//   for a source with no touch is ignored (a hover move of the mouse excepted), and so are
//   a second key down and a key up of a key not down.
// - A frame applies the events in order until one would change a touch or a key a second
//   time in that frame (an up for a touch that began in it, a down again for a source whose
//   touch ended in it, a key up after its down, a key down after its up); that event and all
//   after it wait for the next frame, so a tap quicker than a frame is still seen.
#include <array>
#include <cstdint>
#include <mutex>
#include <vector>

#include "platform/input.h"

namespace lq::engine {

struct PointerSource {
    bool mouse = false;
    int64_t finger = 0;  // the front end's id; unused for the mouse
    bool operator==(const PointerSource&) const = default;
};
constexpr PointerSource kMouse{true, 0};
constexpr PointerSource finger(int64_t id) { return {false, id}; }

struct RawEvent {
    enum class Kind { Down, Move, Up, Cancel, KeyDown, KeyUp };
    Kind kind = Kind::Move;
    PointerSource source;
    Vec2 position;                  // Down, Move, Up
    KeyCode key = KeyCode::Escape;  // KeyDown, KeyUp
};

class InputQueue {
public:
    void fingerDown(int64_t id, Vec2 position) { push({RawEvent::Kind::Down, finger(id), position}); }
    void fingerMove(int64_t id, Vec2 position) { push({RawEvent::Kind::Move, finger(id), position}); }
    void fingerUp(int64_t id, Vec2 position) { push({RawEvent::Kind::Up, finger(id), position}); }
    void fingerCancel(int64_t id) { push({RawEvent::Kind::Cancel, finger(id), {}}); }
    void mouseDown(Vec2 position) { push({RawEvent::Kind::Down, kMouse, position}); }
    void mouseMove(Vec2 position) { push({RawEvent::Kind::Move, kMouse, position}); }
    void mouseUp(Vec2 position) { push({RawEvent::Kind::Up, kMouse, position}); }
    void keyDown(KeyCode key) { push({RawEvent::Kind::KeyDown, {}, {}, key}); }
    void keyUp(KeyCode key) { push({RawEvent::Kind::KeyUp, {}, {}, key}); }

    void push(RawEvent event);
    // Every event so far, oldest first; the queue is left empty.
    std::vector<RawEvent> take();
    // Puts `events` back ahead of any that arrived since.
    void putBack(std::vector<RawEvent> events);

private:
    std::mutex mutex_;
    std::vector<RawEvent> events_;
};

class InputFrame {
public:
    // Starts a new frame: drops the touches that ended in the last one, then applies
    // `events`. Returns those that wait for the next frame (see the contract above).
    std::vector<RawEvent> advance(std::vector<RawEvent> events);

    const std::vector<Touch>& touches() const { return touches_; }
    bool mouseDown() const { return mouseDown_; }
    bool mouseHeld() const { return mouseHeld_; }
    bool mouseUp() const { return mouseUp_; }
    Vec2 mousePosition() const { return mousePosition_; }
    bool keyDown(KeyCode key) const { return keys_[index(key)].down; }
    bool keyHeld(KeyCode key) const { return keys_[index(key)].held; }
    bool keyUp(KeyCode key) const { return keys_[index(key)].up; }

private:
    struct Tracked {  // beside touches_, same order
        PointerSource source;
        Vec2 lastFrame;  // position at the end of the last frame
        bool primary = false;
    };
    struct KeyState {
        bool held = false, down = false, up = false;
    };
    static constexpr size_t kKeys = 1;
    static size_t index(KeyCode key) { return static_cast<size_t>(key); }

    void startFrame();
    // False when the event must wait for the next frame.
    bool apply(const RawEvent& event);
    bool applyPointer(const RawEvent& event);
    bool applyKey(const RawEvent& event);
    void finishFrame();
    int live(PointerSource source) const;  // index of the source's touch still down, or -1
    int freeFingerId() const;

    std::vector<Touch> touches_;
    std::vector<Tracked> tracked_;
    std::vector<PointerSource> endedThisFrame_;
    std::array<KeyState, kKeys> keys_{};
    bool mouseDown_ = false, mouseHeld_ = false, mouseUp_ = false;
    Vec2 mousePosition_;
};

}  // namespace lq::engine
